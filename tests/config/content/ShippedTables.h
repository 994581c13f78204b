// The tables that the game ships with, loaded once for the content tests, and ways to walk them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/ScripTableConfig.h"

inline const std::string shippedTablesFolder = "assets/tables";

class Content : public testing::Test {
protected:
    static const ScripTableConfig& tables() {
        static const ScripTableConfig loaded = ScripTableConfig::load(shippedTablesFolder);
        return loaded;
    }

    const ScripTableConfig& config = tables();
};

// Calls visit(path, fieldName, value) for the value and for everything inside it, list entries included.
template <class T, class Visitor>
void walkFields(const T& value, const Visitor& visit, const std::string& path = {}, std::string_view field = {}) {
    visit(path, field, value);
    if constexpr (requires { value.fields([](std::string_view, const auto&) {}); }) {
        value.fields([&](std::string_view name, const auto& inner) {
            walkFields(inner, visit, path + '/' + std::string(name), name);
        });
    } else if constexpr (requires { value.begin(); } && !std::is_same_v<T, std::string>) {
        for (size_t row = 0; row < value.size(); ++row) {
            walkFields(value[row], visit, path + '/' + std::to_string(row), field);
        }
    }
}

// Calls visit(path, fieldName, value) for every value of one type, wherever it stands under the root.
template <class Wanted, class Root, class Visitor>
void forEvery(const Root& root, const Visitor& visit) {
    walkFields(root, [&]<class T>(const std::string& path, std::string_view field, const T& value) {
        if constexpr (std::is_same_v<T, Wanted>) visit(path, field, value);
    });
}

// Every row of one type, wherever it stands under the root.
template <class Row, class Root>
std::vector<Row> allRows(const Root& root) {
    std::vector<Row> rows;
    forEvery<Row>(root, [&](const std::string&, std::string_view, const Row& row) { rows.push_back(row); });
    return rows;
}
