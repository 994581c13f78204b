/*
 * Builds errors that carry the path to a bad value, and reads the values that need no template. An
 * error starts without a path where a value fails; each list or record around it catches it and
 * throws a copy with its own step in front.
 */
#include "config/FieldsJson.h"

FieldError::FieldError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), _problem(problem), _path(path) {}

FieldError FieldError::insideField(std::string_view name) const {
    return inside(std::string(name));
}

FieldError FieldError::insideRow(size_t index) const {
    return inside('[' + std::to_string(index) + ']');
}

FieldError FieldError::inside(std::string step) const {
    // A dot separates two names but does not precede a row: "trees" before "[3].price" gives
    // "trees[3].price".
    if (!_path.empty() && _path.front() != '[') step += '.';
    return FieldError(_problem, step + _path);
}

std::string numberText(const HugeInt& number) {
    std::string text = number.ToString();
    if (text.size() <= kMaxNumberText) return text;
    const size_t sign = number < 0 ? 1 : 0;
    // The minus sign takes one of the 4096 characters, so a negative number gets 4095 nines.
    return text.substr(0, sign) + std::string(kMaxNumberText - sign, '9');
}

void JsonReader::expect(bool fits, const char* expected) {
    if (!fits) throw FieldError(std::string("expected ") + expected);
}

void JsonReader::readValue(const Json& json, bool& field) {
    expect(json.is_boolean(), "true or false");
    field = json.get<bool>();
}

void JsonReader::readValue(const Json& json, std::string& field) {
    expect(json.is_string(), "a text");
    field = json.get<std::string>();
}

void JsonReader::readValue(const Json& json, HugeInt& field) {
    expect(json.is_string(), "a number text");
    const std::string& text = json.get_ref<const std::string&>();
    // The length is tested before parsing, so an overlong text is never converted.
    expect(text.size() <= kMaxNumberText, "a shorter number");
    const std::optional<HugeInt> number = HugeInt::TryParse(text);
    expect(number.has_value(), "a whole number as text");
    field = *number;
}
