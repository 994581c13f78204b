// Reads and writes records as JSON through their RECORD_FIELDS lists. Include it from source files only.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/Fields.h"
#include "util/HugeInt.h"

using Json = nlohmann::ordered_json;

// A value that does not fit its field. what() starts with the way to it: "trees[3].price: expected a text".
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& problem, const std::string& path = {});

    FieldError insideField(std::string_view name) const;
    FieldError insideRow(size_t index) const;

private:
    FieldError inside(std::string step) const;

    std::string _problem;
    std::string _path;
};

// The longest number text that is read: far beyond any amount that play reaches, and short enough to calculate with.
// A number beyond it is written as the nearest one that is read, so that a
// game can always read what it wrote, however far a damaged save has taken it.
constexpr size_t kMaxNumberText = 4096;
std::string numberText(const HugeInt& number);

template <class T>
concept Record = requires(T& record) {
    record.fields([](std::string_view, auto&) {});
};

// Fills fields from JSON and throws FieldError for a value of the wrong type. A missing key keeps the field as it is.
class JsonReader {
public:
    enum Mode {
        Strict,   // an unknown key or a null is an error
        Lenient,  // an unknown key is skipped; a null keeps the field as it is; a whole number is cut to its field
    };

    explicit JsonReader(Mode mode) : _mode(mode) {}

    template <class T>
    void read(const Json& json, T& field) const {
        if (_mode == Strict || !json.is_null()) readValue(json, field);
    }

private:
    static void expect(bool fits, const char* expected);
    static void readValue(const Json& json, bool& field);
    static void readValue(const Json& json, std::string& field);
    static void readValue(const Json& json, HugeInt& field);

    template <std::signed_integral T>
    void readValue(const Json& json, T& field) const {
        expect(json.is_number_integer(), "a whole number");
        const bool isUnsigned = json.is_number_unsigned();
        if (isUnsigned ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>())) {
            field = json.get<T>();
            return;
        }
        expect(_mode == Lenient, "a smaller number");
        field = isUnsigned || json.get<int64_t>() > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <std::floating_point T>
    static void readValue(const Json& json, T& field) {
        expect(json.is_number(), "a number");
        expect(std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a smaller number");
        field = json.get<T>();
    }

    template <class T>
    requires std::is_enum_v<T>
    static void readValue(const Json& json, T& field) {
        expect(json.is_string(), "a member name");
        const std::optional<T> member = enumFromName<T>(json.get_ref<const std::string&>());
        if (!member) throw FieldError("unknown member " + json.dump());
        field = *member;
    }

    template <class T>
    void readValue(const Json& json, std::optional<T>& field) const {
        readValue(json, field.emplace());
    }

    template <class T>
    void readValue(const Json& json, std::shared_ptr<T>& field) const {
        readValue(json, *(field = std::make_shared<T>()));
    }

    template <class T>
    void readValue(const Json& json, std::vector<T>& rows) const {
        expect(json.is_array(), "a list");
        rows.clear();
        rows.reserve(json.size());
        for (const Json& row : json) {
            try {
                read(row, rows.emplace_back());
            } catch (const FieldError& error) {
                throw error.insideRow(rows.size() - 1);
            }
        }
    }

    template <Record T>
    void readValue(const Json& json, T& record) const {
        expect(json.is_object(), "a record");
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            try {
                readField(entry.key(), entry.value(), record);
            } catch (const FieldError& error) {
                throw error.insideField(entry.key());
            }
        }
    }

    template <Record T>
    void readField(std::string_view key, const Json& json, T& record) const {
        bool known = false;
        record.fields([&](std::string_view name, auto& field) {
            if (name != key) return;
            known = true;
            read(json, field);
        });
        if (!known && _mode == Strict) throw FieldError("unknown field");
    }

    Mode _mode;
};

// A field as JSON: records with their keys in listed order, a HugeInt as text, an empty optional or pointer as null.
template <class T>
Json writeJson(const T& field) {
    if constexpr (Record<T>) {
        Json json = Json::object();
        field.fields([&](std::string_view name, const auto& value) { json[std::string(name)] = writeJson(value); });
        return json;
    } else if constexpr (std::is_enum_v<T>) {
        return enumName(field);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return field;
    } else if constexpr (std::is_same_v<T, HugeInt>) {
        return numberText(field);
    } else if constexpr (requires { *field; }) {
        return field ? writeJson(*field) : Json();
    } else {
        Json json = Json::array();
        for (const auto& row : field) json.push_back(writeJson(row));
        return json;
    }
}
