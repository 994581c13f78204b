// Lets a record list its fields, and an enumeration its members, once. FieldsJson.h reads and writes through these
// lists; this header stays cheap so that every record can include it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

// Walks a list of names as the preprocessor spells it: "first, second, third".
class NameList {
public:
    constexpr explicit NameList(std::string_view names) : _rest(names) {}

    constexpr bool done() const { return _rest.empty(); }

    constexpr std::string_view next() {
        const std::string_view name = _rest.substr(0, _rest.find_first_of(", "));
        _rest.remove_prefix(std::min(_rest.find_first_not_of(", ", name.size()), _rest.size()));
        return name;
    }

private:
    std::string_view _rest;
};

template <class Visitor, class... Field>
void visitFields(Visitor& visit, NameList names, Field&... field) {
    (visit(names.next(), field), ...);
}

// Inside a record: its stored fields, in file order. record.fields(visit) calls visit(name, field) for each.
#define RECORD_FIELDS(...)                                       \
    template <class Visitor>                                     \
    void fields(Visitor&& visit) {                               \
        visitFields(visit, NameList(#__VA_ARGS__), __VA_ARGS__); \
    }                                                            \
    template <class Visitor>                                     \
    void fields(Visitor&& visit) const {                         \
        visitFields(visit, NameList(#__VA_ARGS__), __VA_ARGS__); \
    }

// Inside a record: an enumeration, numbered from 0, whose members are stored by name.
#define NAMED_ENUM(Enum, ...)                     \
    enum Enum : int32_t { __VA_ARGS__ };          \
    friend constexpr NameList memberNames(Enum) { \
        return NameList(#__VA_ARGS__);            \
    }

// The member's name; empty for a value that is no member.
template <class Enum>
constexpr std::string_view enumName(Enum value) {
    NameList names = memberNames(value);
    for (int32_t index = 0; !names.done(); ++index) {
        const std::string_view name = names.next();
        if (index == value) return name;
    }
    return {};
}

template <class Enum>
constexpr std::optional<Enum> enumFromName(std::string_view name) {
    NameList names = memberNames(Enum{});
    for (int32_t index = 0; !names.done(); ++index) {
        if (names.next() == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}
