/*
 * Reads the command line, records the chosen directories in Paths, then opens the window and runs
 * the application's stage until it quits. The exit code is 0 after a normal run, 1 when the game
 * fails with an exception and 2 for a bad command line.
 */
#include <cstdio>
#include <stdexcept>

#include "engine/Window.h"
#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "shell/Application.h"

namespace {

constexpr const char* kTitle = "Zentavo";
constexpr const char* kUsage = R"(Usage: zentavo [options]

  --data-dir DIR       where the saves are kept (default: $XDG_DATA_HOME/zentavo)
  --documents-dir DIR  where an exported save goes (default: your documents folder)
  --version            print the version
  --help               print this text
)";

int play() {
    try {
        // Locals die in reverse order, so this declaration must stay above the application's.
        Window window(kTitle, "icon");
        Application application;
        window.run(application.stage());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zentavo: %s\n", error.what());
        Window::showError(kTitle, error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine options(argc, argv, {"--data-dir", "--documents-dir"}, {"--help", "--version"});
        // The comparison turns a failed write into exit code 1 and a good one into 0.
        if (options.has("--help")) return std::fputs(kUsage, stdout) < 0;
        if (options.has("--version")) return std::puts("Zentavo " ZENTAVO_VERSION) < 0;
        Paths::setDataDir(options.value("--data-dir").value_or(""));
        Paths::setDocumentsDir(options.value("--documents-dir").value_or(""));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "zentavo: %s\n\n%s", error.what(), kUsage);
        return 2;
    }
    return play();
}
