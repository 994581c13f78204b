// The application log, written to standard error from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Log {

// Silent unless the environment variable ZENTAVO_LOG is set.
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

// While one exists, the messages of every level go to it instead of standard error.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines() const;
    // Whether any message contains the text.
    bool contains(std::string_view text) const;

private:
    std::vector<std::string> _lines;
    std::vector<std::string>* _outer;
};

}  // namespace Log
