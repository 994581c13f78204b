/*
 * Keeps a number as integer digits and a power of ten, so products and powers are exact: they work
 * on the digits and add or multiply the exponents. Digits can be lost in roots, whole parts and
 * the conversion from double.
 */
#include "util/HugeDecimal.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace {

// value × 10^exponent, truncated.
HugeInt scaled(const HugeInt& value, int64_t exponent) {
    const HugeInt power = HugeInt::Pow(10, static_cast<unsigned>(std::abs(exponent)));
    return exponent >= 0 ? value * power : value / power;
}

}  // namespace

HugeDecimal::HugeDecimal(HugeInt value) : _digits(std::move(value)) {}

HugeDecimal::HugeDecimal(HugeInt digits, int64_t exponent) : _digits(std::move(digits)), _exponent(exponent) {}

HugeDecimal::HugeDecimal(double value) {
    if (!std::isfinite(value) || value == 0) return;
    constexpr int FractionDigits = 16;
    const std::string text = fmt::format("{:.{}e}", value, FractionDigits);
    const size_t mark = text.find('e');
    std::string digits = text.substr(0, mark);
    std::erase(digits, '.');
    // 1.5 is written as 1.5000000000000000e+00, so its digits start with exponent -16; dropping 15
    // zeros leaves 15 and -1.
    _exponent = std::stoi(text.substr(mark + 1)) - FractionDigits;
    for (; digits.ends_with('0'); digits.pop_back()) ++_exponent;
    _digits = HugeInt::Parse(digits);
}

HugeDecimal HugeDecimal::Parse(std::string_view text) {
    return HugeInt::Parse(text);
}

HugeDecimal HugeDecimal::Pow(const HugeDecimal& base, unsigned exponent) {
    return {HugeInt::Pow(base._digits, exponent), base._exponent * exponent};
}

HugeDecimal HugeDecimal::NthRoot(const HugeDecimal& value, unsigned n, unsigned decimalPlaces) {
    const int64_t places = decimalPlaces;
    // Scaling by 10^(places × n) first puts the wanted decimals into the integer root: for the
    // square root of 2 to 3 places, 2000000 gives 1414, which is 1.414.
    return {scaled(value._digits, value._exponent + places * n).Root(n), -places};
}

HugeInt HugeDecimal::WholePart() const {
    return scaled(_digits, _exponent);
}

std::string HugeDecimal::ToString() const {
    if (_exponent >= 0) return WholePart().ToString();
    const auto places = static_cast<size_t>(-_exponent);
    // Padding ensures a digit before the point: 5 with exponent -2 becomes 005, then 0.05. The
    // sign is added last, so that it stands before the zeros.
    std::string text = fmt::format("{:0>{}}", _digits.Abs().ToString(), places + 1);
    text.insert(text.size() - places, 1, '.');
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return _digits.Sign() < 0 ? '-' + text : text;
}

HugeDecimal operator*(const HugeDecimal& a, const HugeDecimal& b) {
    return {a._digits * b._digits, a._exponent + b._exponent};
}
