/*
 * Wraps a GMP integer and lets GMP write results into values that a constructor has initialised,
 * as its functions require. Compound operators write into their own left operand, which GMP allows
 * to be both source and result, while the binary ones fill a new value. Divisions share one helper
 * that handles a zero divisor.
 */
#include "util/HugeInt.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

// With a 32-bit long, the constructors and ToInt64 could not carry a full 64-bit value.
static_assert(sizeof(long) == sizeof(int64_t), "64-bit values reach GMP as long");

namespace {

using Operation = void (*)(mpz_ptr, mpz_srcptr, mpz_srcptr);

void divide(Operation operation, mpz_ptr result, mpz_srcptr dividend, mpz_srcptr divisor) {
    // GMP raises an arithmetic exception for a zero divisor. The test also covers remainders, so 7
    // % 0 is 0, not 7.
    if (mpz_sgn(divisor) == 0) {
        mpz_set_ui(result, 0);
    } else {
        operation(result, dividend, divisor);
    }
}

}  // namespace

HugeInt& HugeInt::operator=(const HugeInt& other) {
    mpz_set(_value, other._value);
    return *this;
}

HugeInt& HugeInt::operator=(HugeInt&& other) noexcept {
    // The swap hands the old value to the other object, so both stay initialised for their
    // destructors.
    mpz_swap(_value, other._value);
    return *this;
}

std::optional<HugeInt> HugeInt::TryParse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // GMP's own parser would skip white space inside the number, so the digits are checked here.
    // Just one sign has been removed, so "+-5" fails.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    HugeInt result;
    mpz_set_str(result._value, std::string(text).c_str(), 10);
    if (negative) mpz_neg(result._value, result._value);
    return result;
}

HugeInt HugeInt::Parse(std::string_view text) {
    return TryParse(text).value_or(HugeInt());
}

HugeInt HugeInt::Pow(const HugeInt& base, unsigned exponent) {
    HugeInt result;
    mpz_pow_ui(result._value, base._value, exponent);
    return result;
}

HugeInt HugeInt::FromDouble(double value) {
    HugeInt result;
    if (std::isfinite(value)) mpz_set_d(result._value, value);
    return result;
}

std::string HugeInt::ToString() const {
    // The size leaves out the sign and the terminator and may be one too large, hence the two
    // extra characters and the later cut at the null.
    std::string text(mpz_sizeinbase(_value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, _value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

double HugeInt::ToDouble() const {
    long exponent = 0;
    // GMP returns a fraction from 0.5 up to 1 and a power of two, so 8 comes as 0.5 and 4. Scaling
    // a huge value then overflows to infinity.
    const double fraction = mpz_get_d_2exp(&exponent, _value);
    return std::scalbln(fraction, exponent);
}

int64_t HugeInt::ToInt64() const {
    if (mpz_fits_slong_p(_value)) return mpz_get_si(_value);
    return Sign() > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

HugeInt HugeInt::Abs() const {
    return Sign() < 0 ? -*this : *this;
}

size_t HugeInt::BitLength() const {
    return IsZero() ? 0 : mpz_sizeinbase(_value, 2);
}

HugeInt HugeInt::Root(unsigned n) const {
    HugeInt result;
    // GMP raises an error for a zeroth root or an even root of a negative number, so these keep
    // the initial 0. The cube root of -30 is -3.
    if (n > 0 && (Sign() >= 0 || n % 2 == 1)) mpz_root(result._value, _value, n);
    return result;
}

HugeInt HugeInt::operator-() const {
    HugeInt result;
    mpz_neg(result._value, _value);
    return result;
}

HugeInt& HugeInt::operator+=(const HugeInt& other) {
    mpz_add(_value, _value, other._value);
    return *this;
}

HugeInt& HugeInt::operator-=(const HugeInt& other) {
    mpz_sub(_value, _value, other._value);
    return *this;
}

HugeInt& HugeInt::operator*=(const HugeInt& other) {
    mpz_mul(_value, _value, other._value);
    return *this;
}

HugeInt& HugeInt::operator/=(const HugeInt& other) {
    divide(mpz_tdiv_q, _value, _value, other._value);
    return *this;
}

HugeInt& HugeInt::operator%=(const HugeInt& other) {
    divide(mpz_tdiv_r, _value, _value, other._value);
    return *this;
}

HugeInt& HugeInt::operator<<=(size_t bits) {
    mpz_mul_2exp(_value, _value, bits);
    return *this;
}

HugeInt& HugeInt::operator>>=(size_t bits) {
    // -5 shifted by 1 is -3, whereas -5 / 2 is -2.
    mpz_fdiv_q_2exp(_value, _value, bits);
    return *this;
}

HugeInt operator+(const HugeInt& a, const HugeInt& b) {
    HugeInt result;
    mpz_add(result._value, a._value, b._value);
    return result;
}

HugeInt operator-(const HugeInt& a, const HugeInt& b) {
    HugeInt result;
    mpz_sub(result._value, a._value, b._value);
    return result;
}

HugeInt operator*(const HugeInt& a, const HugeInt& b) {
    HugeInt result;
    mpz_mul(result._value, a._value, b._value);
    return result;
}

HugeInt operator/(const HugeInt& a, const HugeInt& b) {
    HugeInt result;
    divide(mpz_tdiv_q, result._value, a._value, b._value);
    return result;
}

HugeInt operator%(const HugeInt& a, const HugeInt& b) {
    HugeInt result;
    // The remainder takes the sign of the dividend: -7 % 2 is -1, which goes with a quotient of
    // -3.
    divide(mpz_tdiv_r, result._value, a._value, b._value);
    return result;
}

HugeInt operator<<(const HugeInt& value, size_t bits) {
    HugeInt result;
    mpz_mul_2exp(result._value, value._value, bits);
    return result;
}

HugeInt operator>>(const HugeInt& value, size_t bits) {
    HugeInt result;
    mpz_fdiv_q_2exp(result._value, value._value, bits);
    return result;
}

std::ostream& operator<<(std::ostream& out, const HugeInt& value) {
    return out << value.ToString();
}
