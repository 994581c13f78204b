// The driver's command language.
#include <iomanip>
#include <iostream>
#include <sstream>
#include <utility>

#include "drive/Driver.h"
#include "platform/Clock.h"

namespace {

double toNumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so "3x" leaves a tail. It also accepts
    // "inf" and overflows on "1e999", which the finite test refuses. An empty word leaves no tail
    // and needs its own test.
    if (word.empty() || *end != '\0' || !std::isfinite(value)) throw DriveError("\"" + word + "\" is not a number");
    return value;
}

}  // namespace

void Driver::run(const std::string& script) {
    run(script, std::cout);
}

void Driver::run(const std::string& script, std::ostream& out) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream stream(line);
        std::vector<std::string> words;
        // Double quotes keep spaces inside one word, so tap "Buy all" is two words. A semicolon
        // separates commands only when it stands as a word of its own.
        for (std::string word; stream >> std::quoted(word);) {
            word == ";" ? execute(std::exchange(words, {}), out) : words.push_back(word);
        }
        // The last command has no separator after it. On a blank line the list is empty and
        // execute() returns at once.
        execute(words, out);
    }
}

void Driver::execute(const std::vector<std::string>& words, std::ostream& out) {
    if (words.empty()) return;
    // The exact count tells a tap on a target from a tap on a point, and keeps the word indexes
    // below in bounds.
    const auto is = [&](const char* command, size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    const auto point = [&](size_t at) {
        return Vec2{static_cast<float>(toNumber(words[at])), static_cast<float>(toNumber(words[at + 1]))};
    };

    if (is("wait", 1)) return wait(toNumber(words[1]));
    // No frame runs here, so the game meets the jump in its next step.
    if (is("skip", 1)) return Clock::Advance(toNumber(words[1]));
    if (is("until", 1)) return until(words[1]);
    if (is("tap", 1)) return tap(words[1]);
    if (is("tap", 2)) return tap(point(1));
    if (is("drag", 5)) return drag(point(1), point(3), toNumber(words[5]));
    if (is("reveal", 1)) return reveal(words[1]);
    if (is("back", 0)) return back();
    if (is("shot", 1)) return shot(words[1]);
    // The limits apply before the cast, because converting a double that int cannot hold is
    // undefined. A negative count becomes 0.
    if (is("monkey", 1)) return monkey(static_cast<int>(std::clamp(toNumber(words[1]), 0.0, 1e9)));
    if (is("wheel", 3)) {
        // The wheel goes straight to the stage's input, so the point is flipped here and a frame
        // has to follow for it to take effect.
        stage().input().wheel(flipped(point(1)), static_cast<float>(toNumber(words[3])));
        return frame();
    }
    if (is("texts", 0)) {
        for (const std::string& text : texts()) out << text << '\n';
        return;
    }
    if (is("buttons", 0)) {
        for (Node* button : buttons()) {
            const Vec2 center = pointOf(*button);
            out << '#' << button->name << ' ' << std::lround(center.x) << ' ' << std::lround(center.y) << '\n';
        }
        return;
    }
    throw DriveError("unknown command, or the wrong number of arguments: " + words[0]);
}
