/*
 * Scans a JSON text once, notes where each value begins and ends, and groups these spans by path.
 * One kind of damage draws spans from the groups, puts other values in their place and copies the
 * text between them; the other edits raw bytes and pays no heed to JSON. Both work on a copy, so
 * one object can serve many calls. The scan takes the text to be valid, and chance comes only from
 * the caller's generator.
 */
#include "Mutator.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kOddWholes = {"0",
                                   "1",
                                   "-1",
                                   "2",
                                   "3",
                                   "7",
                                   "16",
                                   "99",
                                   "1000",
                                   "-1000",
                                   "65536",
                                   "1000000",
                                   "2147483647",
                                   "-2147483648",
                                   "2147483648",
                                   "1000000000000",
                                   "640000000000000000",
                                   "3155378975999999999",
                                   "4611686018427387904",
                                   "9223372036854775807",
                                   "-9223372036854775808",
                                   "18446744073709551615"};
constexpr std::array kOddFractions = {"0.0", "-0.5", "0.001", "1e-300", "59.9", "1e9", "1e19", "-1e19", "3e38"};
constexpr std::array kOddNames = {
    R"("")",       R"("无此物")",  R"("{}{0}%s%n")", R"("<color=#")", R"("<size=1e9>大<sprite=99>")",
    R"("\u0000")", R"("../../x")", R"("🍜\n\n")"};
constexpr std::array kAnyValues = {"null",    "true",  "[]",          "{}",    "[null]",
                                   "[{}]",    "[[]]",  "1.5",         "1e999", "\"x\"",
                                   "\"1e9\"", "\"-\"", "\"\\ud800\"", "-7",    "{\"role\":{\"dataSave\":{}}}"};
constexpr std::array<size_t, 5> kOddLengths = {19, 60, 310, 1500, 4096};
constexpr size_t kLongestList = 200'000;  // bytes

template <class Choices>
const auto& oneOf(const Choices& choices, std::mt19937& random) {
    return choices[random() % choices.size()];
}

// Expects the quotes to be part of the value, so more than two characters means that something
// stands between them.
bool isNumberText(std::string_view value) {
    return value.size() > 2 && value.find_first_not_of("\"-0123456789") == value.npos;
}

std::string oddNumberText(std::mt19937& random) {
    if (random() % 2) return '"' + std::string(oneOf(kOddWholes, random)) + '"';
    // A run of nines, from 18 to 4095 digits long, negative one time in four.
    return (random() % 4 ? "\"" : "\"-") + std::string(oneOf(kOddLengths, random) - 1, '9') + '"';
}

// An empty list, or the rows many times over.
std::string oddList(std::string_view list, std::mt19937& random) {
    // Without its brackets "[1,2]" leaves "1,2", which three times over becomes "[1,2,1,2,1,2]".
    const std::string rows(list.substr(1, list.size() - 2));
    // There are no rows to repeat here, so the list gets two nulls instead.
    if (rows.empty()) return "[null,null]";
    std::string repeated;
    // The length is tested before each copy, so the result may exceed the limit by about one copy
    // of the rows.
    for (size_t times = oneOf(std::array{0, 2, 3, 100}, random); times > 0 && repeated.size() < kLongestList; --times) {
        repeated += (repeated.empty() ? "" : ",") + rows;
    }
    return '[' + repeated + ']';
}

}  // namespace

Mutator::Mutator(std::string text) : _text(std::move(text)) {
    std::map<std::string, std::vector<Span>> fields;
    scanValue(0, "", fields);
    // The root has the empty path. Without it, no draw can replace the whole text at once.
    fields.erase("");
    for (auto& [path, spans] : fields) _fields.push_back(std::move(spans));
}

// Returns the position just after the closing quote. A backslash takes the next character with it,
// so an escaped quote does not end the text. If the closing quote is missing, `at` throws.
size_t Mutator::endOfText(size_t quote) const {
    size_t at = quote + 1;
    while (_text.at(at) != '"') at += _text[at] == '\\' ? 2 : 1;
    return at + 1;
}

// Returns the position just after the value and records the spans of everything inside it on the
// way. Keys become part of the path but list positions do not: in {"a":[{"b":1},{"b":2}]} both
// numbers share one path and so form one field.
size_t Mutator::scanValue(size_t at, const std::string& path, std::map<std::string, std::vector<Span>>& fields) const {
    const size_t begin = at;
    const char first = _text.at(at);
    if (first == '{' || first == '[') {
        for (++at; _text.at(at) != '}' && _text[at] != ']'; at += _text.at(at) == ',') {
            // In an object the key comes first, and the + 1 passes its colon. In a list the value
            // starts right here, and nothing but a slash is added to the path.
            const size_t value = first == '{' ? endOfText(at) + 1 : at;
            at = scanValue(value, path + '/' + _text.substr(at, value - at), fields);
        }
        ++at;
    } else {
        // Numbers, true, false and null have no end mark of their own and run up to the next
        // delimiter.
        at = first == '"' ? endOfText(at) : _text.find_first_of(",]}", at);
    }
    fields[path].push_back({begin, at});
    return at;
}

// Needs at least one value inside the root, as there is nothing to draw from otherwise.
Mutator::Span Mutator::anyValue(std::mt19937& random) const {
    return oneOf(oneOf(_fields, random), random);
}

// Often a name from elsewhere in the save: known to the tables, but to the wrong one.
std::string Mutator::oddText(std::string_view like, std::mt19937& random) const {
    if (isNumberText(like)) return oddNumberText(random);
    // The number of tries is limited because a save may hold few names or none; then a fixed one
    // is used.
    for (int tries = 0; tries < 8; ++tries) {
        const std::string_view other = textOf(anyValue(random));
        if (other[0] == '"' && !isNumberText(other)) return std::string(other);
    }
    return oneOf(kOddNames, random);
}

std::string Mutator::oddValue(std::string_view like, std::mt19937& random) const {
    switch (like[0]) {
        case '"': return oddText(like, random);
        case '[': return oddList(like, random);
        case '{': return "{}";
        case 't': return "false";
        case 'f': return "true";
        case 'n': return "null";
        // The decimal point decides: 12 is replaced by an odd whole number, 12.5 by an odd
        // fraction.
        default: return like.find('.') == like.npos ? oneOf(kOddWholes, random) : oneOf(kOddFractions, random);
    }
}

std::string Mutator::withOddValues(std::mt19937& random, int count, bool anyType) const {
    std::vector<Span> spans(count);
    std::ranges::generate(spans, [&] { return anyValue(random); });
    // In this order the result can be built in one pass, and a list or object comes before the
    // values inside it.
    std::ranges::sort(spans, {}, &Span::begin);
    std::string text;
    size_t copied = 0;
    for (const Span span : spans) {
        // This value lies inside one that was just replaced, or was drawn twice, so fewer than
        // `count` values may change.
        if (span.begin < copied) continue;
        text += textOf({copied, span.begin});
        if (!anyType) {
            text += oddValue(textOf(span), random);
        } else {
            text += random() % 2 ? oneOf(kAnyValues, random) : textOf(anyValue(random));
        }
        copied = span.end;
    }
    return text += textOf({copied, _text.size()});
}

std::string Mutator::withNoise(std::mt19937& random) const {
    std::string text = _text;
    // An emptied text ends the edits, since the remainder by its size would have no meaning.
    for (int edits = 1 + random() % 4; edits > 0 && !text.empty(); --edits) {
        const size_t at = random() % text.size();
        // The limit is a power of two up to 8192, which makes short lengths far more frequent than
        // long ones.
        const size_t length = 1 + random() % (size_t{1} << random() % 14);
        switch (random() % 6) {
            case 0: text[at] ^= 1 << random() % 8; break;
            case 1: text[at] = static_cast<char>(random()); break;
            case 2: text.resize(at); break;
            // Both erase and substr stop at the end of the text, so the length may reach beyond
            // it.
            case 3: text.erase(at, length); break;
            case 4: text.insert(random() % text.size(), text.substr(at, length)); break;
            // The length 9 is given because the choices include a zero byte, where the view would
            // otherwise end.
            default: text.insert(at, length, oneOf(std::string_view("[{\"\\9-e\0\xff", 9), random));
        }
    }
    return text;
}
