/*
 * Finds the whole part of a square root in several ways, and times one of them. Sqrt and
 * SqrtPelmaro share a Newton loop and differ in the test that ends it; SqrtMax starts Newton from
 * a floating-point estimate. The others halve an interval, subtract odd numbers or settle one
 * binary digit at a time.
 */
#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "util/VKUtils.h"

namespace {

size_t ceilingLog2(const HugeInt& n) {
    return n > 0 ? (n - 1).BitLength() : 0;
}

HugeInt newtonStep(const HugeInt& n, const HugeInt& root) {
    return (n / root + root) >> 1;
}

HugeInt newtonRoot(const HugeInt& n, bool (*isRoot)(const HugeInt&, const HugeInt&)) {
    if (n.IsZero()) return 0;
    if (n < 0) throw std::domain_error("NaN");
    // Starts above zero, since the step divides by the root. For 10 it is 4, and one step gives
    // (10 / 4 + 4) / 2 = 3.
    HugeInt root = HugeInt(1) << (ceilingLog2(n) / 2);
    while (!isRoot(n, root)) root = newtonStep(n, root);
    return root;
}

// The square root in double precision of as many leading bytes as a double can hold.
HugeInt estimatedRoot(const HugeInt& value) {
    // 127 bytes are 1,016 bits, which stays below a double's limit of 1,024.
    constexpr size_t BytesInDoubleRange = 127;
    const size_t bytes = value.BitLength() / 8 + 1;
    const size_t dropped = bytes > BytesInDoubleRange ? bytes - BytesInDoubleRange : 0;
    // Dropping 8 bits of the value takes 4 from its root, and the last shift puts them back as
    // zeros.
    return HugeInt::FromDouble(std::sqrt((value >> (8 * dropped)).ToDouble())) << (4 * dropped);
}

// Two decimals, and a comma between groups of three digits.
std::string grouped(double value) {
    std::string text = fmt::format("{:.2f}", value);
    for (size_t end = text.find('.'); end > 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

}  // namespace

const HugeInt VKUtils::FastSqrtSmallNumber = 4'503'599'761'588'223;

bool VKUtils::isSqrtEx(const HugeInt& n, const HugeInt& root) {
    return root * root <= n && n < (root + 1) * (root + 1);
}

bool VKUtils::isSqrtPelmaro(const HugeInt& n, const HugeInt& root) {
    return IsSqrt(n, root);
}

bool VKUtils::IsSqrt(const HugeInt& value, const HugeInt& root) {
    const HugeInt square = root * root;
    // In whole numbers this equals value < (root + 1) squared, without a second product.
    return square <= value && value <= square + root + root;
}

HugeInt VKUtils::Sqrt(const HugeInt& n) {
    return newtonRoot(n, isSqrtEx);
}

HugeInt VKUtils::SqrtPelmaro(const HugeInt& n) {
    return newtonRoot(n, isSqrtPelmaro);
}

HugeInt VKUtils::SqrtMax(const HugeInt& value) {
    if (value < 0) throw std::invalid_argument("Negative argument.");
    HugeInt root = estimatedRoot(value);
    // Zero leaves here too, before anything is divided by the root.
    if (value <= FastSqrtSmallNumber) return root;
    while (true) {
        const HugeInt next = newtonStep(value, root);
        // Newton steps can swing between r and r + 1, as 2 and 3 do for 8, so waiting for next ==
        // root alone might never end.
        if ((next == root || next == root + 1) && IsSqrt(value, root)) return root;
        root = next;
    }
}

HugeInt VKUtils::SqrtVostrine(const HugeInt& n) {
    // The search needs n / 2 to lie above the root, which fails for 4 and 5, where both are 2.
    if (n < 9) return n.IsZero() ? 0 : n < 4 ? 1 : 2;
    HugeInt low = 0;
    HugeInt high = n >> 1;
    // Throughout, low * low <= n < high * high.
    while (high > low + 1) {
        const HugeInt middle = (high + low) >> 1;
        const auto order = n <=> middle * middle;
        if (order == 0) return middle;
        (order < 0 ? high : low) = middle;
    }
    return low;
}

HugeInt VKUtils::SqrtTirandel(HugeInt n) {
    HugeInt subtractions = 0;
    // The first k odd numbers add up to k * k: 10 loses 1, 3 and 5, the remaining 1 is below 7,
    // and the root is 3.
    for (HugeInt odd = 1; n >= odd; odd += 2) {
        n -= odd;
        ++subtractions;
    }
    return subtractions;
}

HugeInt VKUtils::SqrtUlbrask(const HugeInt& x) {
    const HugeInt one = 1;
    HugeInt result, square;
    for (size_t k = ceilingLog2(x) / 2 + 2; k >= 1; --k) {
        // square stays result * result, so this is (result + 2^(k-1)) squared. For 10 the digits
        // worth 2 and 1 are taken, with squares 4 and 9.
        const HugeInt candidate = square + (result << k) + (one << (2 * k - 2));
        if (candidate > x) continue;
        result += one << (k - 1);
        square = candidate;
    }
    return result;
}

void VKUtils::Main(const std::vector<std::string>&) {
    constexpr int Runs = 5;
    const HugeInt n = 2 * HugeInt::Pow(10, 10'000);
    // Two different methods must agree before the timing starts.
    if (SqrtMax(n) != SqrtVostrine(n)) throw std::logic_error("The square roots differ.");
    for (int run = 0; run < Runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        SqrtVostrine(n);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print("{} ms\n", grouped(elapsed.count()));
    }
}
