// A program's options, given as "--name value", "--name=value" or, for a switch, "--name".
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class CommandLine {
public:
    using Names = std::initializer_list<std::string_view>;

    // Throws std::invalid_argument for an option that is not named here, or one that lacks its value.
    CommandLine(int argc, const char* const* argv, Names withValue, Names switches);

    bool has(const std::string& name) const { return _options.contains(name); }
    std::optional<std::string> value(const std::string& name) const;

private:
    std::map<std::string, std::string> _options;
};
