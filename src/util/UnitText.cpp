/*
 * Turns big integers into text and back by cutting decimal digits instead of dividing. The
 * formatters wrap the value in Digits, which steps over a minus sign, and place the point, unit or
 * commas by digit count. Parsing looks its unit up in the same table of names.
 */
#include "util/UnitText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace UnitText {
namespace {

constexpr size_t digitsPerUnit = 4;
constexpr int prefixScale = 10000;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For blank text the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// A number's decimal text, which knows where its digits start.
struct Digits {
    explicit Digits(const HugeInt& value) : text(value.ToString()), start(value.Sign() < 0 ? 1 : 0) {}

    size_t count() const { return text.size() - start; }
    std::string withTwoDecimalsAfter(size_t lead) const {
        return text.substr(0, start + lead) + '.' + text.substr(start + lead, 2);
    }
    std::string scientific() const { return withTwoDecimalsAfter(1) + 'E' + std::to_string(count() - 1); }

    std::string text;
    size_t start;
};

}  // namespace

HugeInt parse(std::string_view text) {
    text = trimmed(text);
    const size_t prefixLength = text.find_last_of("0123456789") + 1;
    if (prefixLength == text.size()) return HugeInt::Parse(text);
    const auto unit = std::ranges::find(names, text.substr(prefixLength));
    const char* prefixEnd = text.data() + prefixLength;
    float prefix = 0;
    // The number must fill the whole prefix, so "1x2万" gives 0.
    if (unit == names.end() || std::from_chars(text.data(), prefixEnd, prefix).ptr != prefixEnd) return 0;
    const HugeInt scaled = HugeInt::FromDouble(std::nearbyint(prefix * prefixScale));
    // Multiplying before dividing keeps the decimals: "1.5万" is 10000 * 15000 / 10000 = 15000.
    return HugeInt::Pow(10, digitsPerUnit * (unit - names.begin())) * scaled / prefixScale;
}

std::string withUnit(const HugeInt& value) {
    const Digits digits(value);
    // 123456 has 6 digits: the unit is 5 / 4 = 1, and 6 - 4 = 2 digits stand before the point,
    // giving 12.34万.
    const size_t unit = (digits.count() - 1) / digitsPerUnit;
    if (unit == 0) return digits.text;
    if (unit >= names.size()) return digits.scientific();
    return digits.withTwoDecimalsAfter(digits.count() - unit * digitsPerUnit).append(names[unit]);
}

std::string scientific(const HugeInt& value) {
    const Digits digits(value);
    return digits.count() < 4 ? digits.text : digits.scientific();
}

std::string grouped(const HugeInt& value) {
    Digits digits(value);
    const size_t end = digits.text.size();
    const size_t separators = std::min((digits.count() - 1) / digitsPerUnit, names.size());
    // Working from the right leaves the earlier positions valid: 123456789 takes commas at 5, then
    // at 1.
    for (size_t group = 1; group <= separators; ++group) digits.text.insert(end - group * digitsPerUnit, 1, ',');
    return digits.text;
}

}  // namespace UnitText
