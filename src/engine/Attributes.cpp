/*
 * Stores an element's attributes as text and converts them when they are asked for. Lookups go
 * through find, which marks the entry as read, and requireAllRead later reports an entry that was
 * left unmarked. Errors are thrown by fail with the element's place, and writtenAt adds the style
 * or template that supplied the value.
 */
#include "engine/Attributes.h"

#include <charconv>

#include "engine/Sprites.h"

// The word converters know the element's place but not the attribute's name, so the origin is
// added here. Code that appends writtenAt itself must stay outside this wrapper, or the origin
// would appear twice.
template <class Read>
auto Attributes::reading(std::string_view name, Read read) const {
    try {
        return read();
    } catch (const LayoutError& error) {
        throw LayoutError(error.what() + writtenAt(name));
    }
}

void Attributes::set(std::string_view name, std::string_view value, std::string_view origin) {
    // Removing the old entry first keeps names unique. The new entry goes to the end and starts
    // out unread.
    take(name);
    _entries.push_back({std::string(name), std::string(value), std::string(origin)});
}

std::optional<std::string> Attributes::take(std::string_view name) {
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    if (found == _entries.end()) return std::nullopt;
    std::string value = std::move(found->value);
    _entries.erase(found);
    return value;
}

const std::string* Attributes::find(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name != name) continue;
        // Happens in a const method, hence the mutable member. It means that even has() counts as
        // reading the attribute.
        entry.read = true;
        return &entry.value;
    }
    return nullptr;
}

std::string Attributes::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

std::string Attributes::required(std::string_view name) const {
    // An attribute that is present but empty passes this check.
    if (!has(name)) fail("the attribute \"" + std::string(name) + "\" is missing");
    return text(name);
}

std::vector<std::string> Attributes::words(std::string_view name) const {
    std::vector<std::string> words;
    const std::string* value = find(name);
    if (!value) return words;
    constexpr std::string_view kSeparators = " ,\n";
    for (size_t start = value->find_first_not_of(kSeparators); start != value->npos;) {
        // For the last word end is npos, so substr runs to the end of the text and the next search
        // ends the loop. Runs of separators yield no empty words: "1, 2" gives "1" and "2".
        const size_t end = value->find_first_of(kSeparators, start);
        words.push_back(value->substr(start, end - start));
        start = value->find_first_not_of(kSeparators, end);
    }
    return words;
}

bool Attributes::flag(std::string_view name, bool fallback) const {
    // The position in the list becomes the bool, so "false" must come first. Other words, such as
    // "yes", are errors.
    return choice(name, {"false", "true"}, fallback);
}

float Attributes::number(std::string_view name, float fallback) const {
    const std::string* value = find(name);
    return reading(name, [&] { return value ? toNumber(*value) : fallback; });
}

int Attributes::integer(std::string_view name, int fallback) const {
    // The clamp keeps the value within the range of int before the cast, which cuts off fractions:
    // 2.9 becomes 2 and -2.9 becomes -2.
    return has(name) ? static_cast<int>(std::clamp(number(name), -1e9f, 1e9f)) : fallback;
}

std::vector<float> Attributes::numbers(std::string_view name) const {
    std::vector<float> values;
    reading(name, [&] {
        for (const std::string& word : words(name)) values.push_back(toNumber(word));
    });
    return values;
}

Vec2 Attributes::pair(std::string_view name, Vec2 fallback) const {
    const std::vector<float> values = numbers(name);
    if (values.size() > 2) fail("\"" + std::string(name) + "\" takes one or two numbers" + writtenAt(name));
    // With a single number front and back are the same element, so "3" gives 3 twice.
    return values.empty() ? fallback : Vec2{values.front(), values.back()};
}

Insets Attributes::insets(std::string_view name) const {
    const std::vector<float> v = numbers(name);
    if (v.empty()) return {};
    // "4 8" becomes 4, 8, 4, 8, and a single "4" becomes four times 4. Three numbers are refused
    // below.
    if (v.size() <= 2) return {v.front(), v.back(), v.front(), v.back()};
    if (v.size() != 4) fail("\"" + std::string(name) + "\" takes one, two or four numbers" + writtenAt(name));
    return {v[0], v[1], v[2], v[3]};
}

Color Attributes::color(std::string_view name, Color fallback) const {
    const std::string* value = find(name);
    return reading(name, [&] { return value ? toColor(*value) : fallback; });
}

const Sprite* Attributes::sprite(std::string_view name) const {
    const std::string* value = find(name);
    return reading(name, [&] { return value && !value->empty() ? toSprite(*value) : nullptr; });
}

int Attributes::indexAmong(std::string_view name, std::initializer_list<std::string_view> options) const {
    // The attribute must exist, as the result of find is dereferenced unchecked. choice makes sure
    // of it with has().
    const auto found = std::ranges::find(options, *find(name));
    if (found != options.end()) return static_cast<int>(found - options.begin());
    std::string problem = "\"" + std::string(name) + "\" must be one of:";
    for (const std::string_view option : options) problem += " " + std::string(option);
    fail(problem + writtenAt(name));
}

float Attributes::toNumber(std::string_view word) const {
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be consumed, so "12px" fails, and so does an empty word. from_chars
    // accepts "inf" and "nan", which the last test rejects.
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
        fail("\"" + std::string(word) + "\" is not a number");
    }
    return value;
}

Color Attributes::toColor(std::string_view word) const {
    const auto color = Color::parse(word);
    if (!color) fail("\"" + std::string(word) + "\" is not a colour");
    return *color;
}

const Sprite* Attributes::toSprite(std::string_view word) const {
    const Sprite* sprite = Sprites::find(word);
    if (!sprite) fail("there is no sprite \"" + std::string(word) + "\"");
    return sprite;
}

// Meaningful only once everything that uses the element has read its attributes. It stops at the
// first unread entry.
void Attributes::requireAllRead() const {
    for (const Entry& entry : _entries) {
        if (!entry.read) fail("the attribute \"" + entry.name + "\" means nothing here" + writtenAt(entry.name));
    }
}

std::string Attributes::writtenAt(std::string_view name) const {
    // Searches by itself instead of calling find, so that composing an error does not mark the
    // entry as read.
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end() || entry->origin.empty() || entry->origin == place) return "";
    return " (written at " + entry->origin + ")";
}

void Attributes::fail(const std::string& problem) const {
    throw LayoutError(place + ": " + problem);
}
