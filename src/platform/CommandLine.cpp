/*
 * Reads the arguments once into a map, in which a switch has an empty value and a repeated option
 * keeps its last one.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <stdexcept>

CommandLine::CommandLine(int argc, const char* const* argv, Names withValue, Names switches) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (std::ranges::count(switches, argument) > 0) {
            _options[argument] = "";
            continue;
        }
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (std::ranges::count(withValue, name) == 0) throw std::invalid_argument("unknown option " + argument);
        // Only the first equals sign splits, so "--a=b=c" gives "b=c". Without one, the next
        // argument is consumed as the value, even if it looks like an option.
        _options[name] = equals != argument.npos ? argument.substr(equals + 1) : i + 1 < argc ? argv[++i] : "";
        if (_options[name].empty()) throw std::invalid_argument(name + " needs a value");
    }
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    const auto found = _options.find(name);
    if (found == _options.end()) return std::nullopt;
    return found->second;
}
