/*
 * Sets up a game without a display from command-line options and feeds it commands from standard
 * input. Options are checked first, then the folders, clock and seed are in place before the
 * Driver is built. Any exception, from a bad option or a failed command, ends the run with a
 * message and exit code 1.
 */
#include <cstdio>
#include <iostream>

#include "drive/Driver.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "util/Random.h"

namespace {

constexpr const char* kUsage =
    R"(Usage: zentavo-drive --data-dir DIR [--documents-dir DIR] [--now "YYYY-MM-DD HH:MM:SS"] [--seed N] [--size WxH]

Runs the game without a display and reads commands from standard input, one a line or separated by " ; ".
Points are canvas units from the top left. A TARGET is "TEXT" of a label, #node or #node/below.

  wait S | skip S        run S seconds of frames | move only the wall clock
  until "TEXT"           run until a visible label contains the text
  tap TARGET | tap X Y   tap
  drag X1 Y1 X2 Y2 S     drag for S seconds
  reveal TARGET          drag the list that holds the target until it is in sight
  wheel X Y NOTCHES      turn the mouse wheel
  back                   press the back key
  texts | buttons        print the visible labels | the buttons that a finger can reach
  shot FILE              write a PNG
  monkey N               make N random taps and drags
)";

void drive(const CommandLine& options) {
    if (!options.has("--data-dir")) throw std::invalid_argument("--data-dir is needed");
    Paths::setDataDir(*options.value("--data-dir"));
    // The default lies below the data folder, so that folder has to be set first.
    Paths::setDocumentsDir(options.value("--documents-dir").value_or(Paths::dataDir() + "/documents"));

    const auto now = options.has("--now") ? DateTime::Parse(*options.value("--now")) : Clock::Now();
    // Only a given text can fail here, since the current time always fills the optional.
    if (!now) throw std::invalid_argument("--now takes \"YYYY-MM-DD HH:MM:SS\"");
    unsigned seed = 0;
    if (std::sscanf(options.value("--seed").value_or("1").c_str(), "%u", &seed) != 1) {
        throw std::invalid_argument("--seed takes a whole number");
    }
    int width = 0, height = 0;
    // Each side takes at most four digits: in 12345x960 the first number stops at 1234, the x does
    // not match and the size is refused.
    if (std::sscanf(options.value("--size").value_or("540x960").c_str(), "%4dx%4d", &width, &height) != 2 ||
        width < 1 || height < 1) {
        throw std::invalid_argument("--size takes WxH");
    }
    // The Driver's constructor already runs a frame, so a clock or seed set after it would come
    // too late. The same seed also drives the monkey, which makes its choices repeatable.
    Clock::Fix(*now);
    Random::Seed(seed);

    Driver driver(width, height, seed);
    // All lines share one Driver, so the game's state carries over from one to the next. The first
    // failing command throws out of the loop and the remaining input is not read.
    for (std::string line; std::getline(std::cin, line);) driver.run(line);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine options(argc, argv, {"--data-dir", "--documents-dir", "--now", "--seed", "--size"},
                                  {"--help"});
        // fputs returns a negative number on failure, so the comparison gives exit code 0 when the
        // text was written and 1 when not.
        if (options.has("--help")) return std::fputs(kUsage, stdout) < 0;
        drive(options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zentavo-drive: %s\n", error.what());
        return 1;
    }
}
