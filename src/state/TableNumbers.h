// Reads the plain numbers that some table rows keep as texts.
#pragma once

#include <charconv>
#include <string_view>

// 0 for a text that does not start with a number of that type.
template <class Number>
Number tableNumber(std::string_view text) {
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}
