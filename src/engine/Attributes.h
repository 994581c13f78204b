// The attributes of one element of a layout file, read as typed values. A value of the wrong form, and an attribute
// that nothing reads, is a LayoutError that names the file and the line.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

struct Sprite;

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Attributes {
public:
    struct Entry {
        std::string name;
        std::string value;
        // "file:line" of the style or template that wrote the value; empty when the element itself did.
        std::string origin;
        mutable bool read = false;
    };

    // "file:line" of the element.
    std::string place;

    void set(std::string_view name, std::string_view value, std::string_view origin = {});
    // Removes the attribute and returns its value.
    std::optional<std::string> take(std::string_view name);
    const std::vector<Entry>& entries() const { return _entries; }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    std::string required(std::string_view name) const;
    std::vector<std::string> words(std::string_view name) const;
    bool flag(std::string_view name, bool fallback = false) const;
    float number(std::string_view name, float fallback = 0) const;
    int integer(std::string_view name, int fallback = 0) const;
    std::vector<float> numbers(std::string_view name) const;
    // One number serves for both halves.
    Vec2 pair(std::string_view name, Vec2 fallback = {}) const;
    // "all", "vertical horizontal" or "top right bottom left".
    Insets insets(std::string_view name) const;
    Color color(std::string_view name, Color fallback = {}) const;
    // Null when the attribute is missing or empty.
    const Sprite* sprite(std::string_view name) const;

    // The value's place among the options, as an enumeration whose members stand in the same order.
    template <class Enum>
    Enum choice(std::string_view name, std::initializer_list<std::string_view> options, Enum fallback) const {
        return has(name) ? static_cast<Enum>(indexAmong(name, options)) : fallback;
    }

    float toNumber(std::string_view word) const;
    Color toColor(std::string_view word) const;
    const Sprite* toSprite(std::string_view word) const;

    void requireAllRead() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    const std::string* find(std::string_view name) const;
    // Where a style or a template wrote the attribute's value, for an error that it causes here.
    std::string writtenAt(std::string_view name) const;
    // The result of `read`; a LayoutError that it throws names also where the value was written.
    template <class Read>
    auto reading(std::string_view name, Read read) const;
    int indexAmong(std::string_view name, std::initializer_list<std::string_view> options) const;

    std::vector<Entry> _entries;
};

// One element of a layout file, with its styles applied and the templates that it uses expanded.
struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
};
