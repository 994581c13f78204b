// An exact decimal number of any size, for the roots and powers of the ascension and promotion arithmetic.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "util/HugeInt.h"

class HugeDecimal {
public:
    HugeDecimal() = default;
    HugeDecimal(HugeInt value);
    template <std::integral T>
    HugeDecimal(T value) : _digits(value) {}
    // Takes the value's text with 17 significant digits, so 1.15 is 1.1499999999999999. Not finite gives 0.
    explicit HugeDecimal(double value);

    // Reads an integer text; a malformed one is 0.
    static HugeDecimal Parse(std::string_view text);
    static HugeDecimal Pow(const HugeDecimal& base, unsigned exponent);
    // The n-th root, truncated to the given number of decimal places.
    static HugeDecimal NthRoot(const HugeDecimal& value, unsigned n, unsigned decimalPlaces);

    // The digits before the decimal point.
    HugeInt WholePart() const;
    // Plain notation without trailing zeros.
    std::string ToString() const;

    friend HugeDecimal operator*(const HugeDecimal& a, const HugeDecimal& b);

private:
    HugeDecimal(HugeInt digits, int64_t exponent);

    // The value is _digits × 10^_exponent.
    HugeInt _digits;
    int64_t _exponent = 0;
};
