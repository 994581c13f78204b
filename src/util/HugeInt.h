// A signed integer of any size, for money, income and percentage sums.
#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

class HugeInt {
public:
    HugeInt() noexcept { mpz_init(_value); }
    template <std::signed_integral T>
    HugeInt(T value) {
        mpz_init_set_si(_value, value);
    }
    template <std::unsigned_integral T>
    HugeInt(T value) {
        mpz_init_set_ui(_value, value);
    }
    HugeInt(const HugeInt& other) { mpz_init_set(_value, other._value); }
    HugeInt(HugeInt&& other) noexcept : HugeInt() { mpz_swap(_value, other._value); }
    HugeInt& operator=(const HugeInt& other);
    HugeInt& operator=(HugeInt&& other) noexcept;
    ~HugeInt() { mpz_clear(_value); }

    // Accepts decimal digits after an optional sign, and nothing else.
    static std::optional<HugeInt> TryParse(std::string_view text);
    // As TryParse, but a malformed text is 0.
    static HugeInt Parse(std::string_view text);
    static HugeInt Pow(const HugeInt& base, unsigned exponent);
    // Truncates toward zero; a value that is not finite is 0.
    static HugeInt FromDouble(double value);

    std::string ToString() const;
    // Infinite beyond the range of a double.
    double ToDouble() const;
    // Saturates at the ends of the range.
    int64_t ToInt64() const;
    int Sign() const { return mpz_sgn(_value); }
    bool IsZero() const { return Sign() == 0; }
    HugeInt Abs() const;
    // The number of binary digits of the magnitude; 0 for 0.
    size_t BitLength() const;
    // The n-th root, truncated toward zero; 0 where there is no real root.
    HugeInt Root(unsigned n) const;

    HugeInt& operator+=(const HugeInt& other);
    HugeInt& operator-=(const HugeInt& other);
    HugeInt& operator*=(const HugeInt& other);
    // Division truncates toward zero. Dividing by 0 gives 0, so that a bad figure cannot end the process.
    HugeInt& operator/=(const HugeInt& other);
    HugeInt& operator%=(const HugeInt& other);
    HugeInt& operator<<=(size_t bits);
    // Rounds down, as an arithmetic shift does.
    HugeInt& operator>>=(size_t bits);
    HugeInt& operator++() { return *this += 1; }
    HugeInt& operator--() { return *this -= 1; }
    HugeInt operator-() const;

    friend HugeInt operator+(const HugeInt& a, const HugeInt& b);
    friend HugeInt operator-(const HugeInt& a, const HugeInt& b);
    friend HugeInt operator*(const HugeInt& a, const HugeInt& b);
    friend HugeInt operator/(const HugeInt& a, const HugeInt& b);
    friend HugeInt operator%(const HugeInt& a, const HugeInt& b);
    friend HugeInt operator<<(const HugeInt& value, size_t bits);
    friend HugeInt operator>>(const HugeInt& value, size_t bits);
    friend bool operator==(const HugeInt& a, const HugeInt& b) { return mpz_cmp(a._value, b._value) == 0; }
    friend std::strong_ordering operator<=>(const HugeInt& a, const HugeInt& b) {
        return mpz_cmp(a._value, b._value) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& out, const HugeInt& value);

private:
    mpz_t _value;
};
