// Makes damaged copies of one JSON text that has no white space between its tokens.
#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class Mutator {
public:
    explicit Mutator(std::string text);

    // Replaces that many values. Most keep their type, so that the text is still accepted, unless `anyType` is set.
    std::string withOddValues(std::mt19937& random, int count, bool anyType) const;
    // Flips, cuts, repeats and inserts bytes.
    std::string withNoise(std::mt19937& random) const;

private:
    struct Span {
        size_t begin, end;
    };

    size_t scanValue(size_t at, const std::string& path, std::map<std::string, std::vector<Span>>& fields) const;
    size_t endOfText(size_t quote) const;
    Span anyValue(std::mt19937& random) const;
    std::string_view textOf(Span span) const {
        return std::string_view(_text).substr(span.begin, span.end - span.begin);
    }
    std::string oddValue(std::string_view like, std::mt19937& random) const;
    std::string oddText(std::string_view like, std::mt19937& random) const;

    std::string _text;
    // The rows of a list count as one field, so that long lists do not draw all the damage.
    std::vector<std::vector<Span>> _fields;
};
