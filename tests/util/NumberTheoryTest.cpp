/*
 * Checks the prime test against known values and a count, then runs several square root methods
 * over the same inputs, so that they must agree with each other and with the exact floor.
 */
#include <gtest/gtest.h>

#include "util/VKUtils.h"

TEST(VKUtils, FindsPrimesInAnyOrder) {
    for (const int prime : {17, 2, 7919, 13}) EXPECT_TRUE(VKUtils::isPrimeNumber(prime)) << prime;
    // 169 and 101 * 101 are squares of primes: their only proper divisor above 1 is the root
    // itself, so a search that stops one short would call them prime.
    for (const int other : {-7, 0, 1, 15, 169, 101 * 101}) EXPECT_FALSE(VKUtils::isPrimeNumber(other)) << other;
    int count = 0;
    for (int value = 0; value < 1000; ++value) count += VKUtils::isPrimeNumber(value);
    EXPECT_EQ(count, 168);
}

TEST(VKUtils, SquareRootsAgreeAroundPerfectSquares) {
    // The larger roots are where SqrtMax leaves plain doubles, and where it leaves their range.
    const HugeInt roots[] = {1, 2, 3, 4, 5, 256, (1 << 26) + 1, HugeInt::Pow(7, 40), HugeInt::Pow(7, 400)};
    for (const HugeInt& root : roots) {
        for (const int offset : {-1, 0, 1}) {
            const HugeInt n = root * root + offset;
            // For a root of 5, the inputs 24, 25 and 26 must give 4, 5 and 5.
            const HugeInt expected = offset < 0 ? root - 1 : root;
            for (const auto method :
                 {VKUtils::Sqrt, VKUtils::SqrtPelmaro, VKUtils::SqrtMax, VKUtils::SqrtVostrine, VKUtils::SqrtUlbrask}) {
                EXPECT_EQ(method(n), expected) << n;
            }
            if (root < 1000) {
                EXPECT_EQ(VKUtils::SqrtTirandel(n), expected) << n;
            }
        }
    }
    EXPECT_THROW(VKUtils::Sqrt(-1), std::domain_error);
    EXPECT_THROW(VKUtils::SqrtMax(-1), std::invalid_argument);
}
