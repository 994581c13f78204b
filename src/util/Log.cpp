/*
 * Sends messages of all levels through one function, which picks between standard error and the
 * innermost capture. One mutex guards both the capture pointer and the captured lines.
 */
#include "util/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

std::mutex mutex;
std::vector<std::string>* captured = nullptr;

void write(const char* level, std::string_view message, bool printed) {
    const std::lock_guard lock(mutex);
    if (captured) {
        // A capture takes info messages even when they would not be printed.
        captured->emplace_back(message);
    } else if (printed) {
        std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
    }
}

}  // namespace

void Log::info(std::string_view message) {
    // Read once, at the first info message.
    static const bool verbose = std::getenv("ZENTAVO_LOG") != nullptr;
    write("info", message, verbose);
}

void Log::warning(std::string_view message) {
    write("warning", message, true);
}

void Log::error(std::string_view message) {
    write("error", message, true);
}

Log::Capture::Capture() {
    const std::lock_guard lock(mutex);
    _outer = std::exchange(captured, &_lines);
}

Log::Capture::~Capture() {
    const std::lock_guard lock(mutex);
    // Captures must end in reverse order of creation, or this pointer could name one already gone.
    captured = _outer;
}

std::vector<std::string> Log::Capture::lines() const {
    // Returns a copy, since other threads may still add lines.
    const std::lock_guard lock(mutex);
    return _lines;
}

bool Log::Capture::contains(std::string_view text) const {
    return std::ranges::any_of(lines(), [text](const std::string& line) { return line.find(text) != line.npos; });
}
