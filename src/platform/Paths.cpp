/*
 * Works out the game's three folders. Each getter returns the folder that was set for it, or else
 * a default derived from the environment, the user's desktop configuration or the program's
 * location. The data and documents defaults are worked out anew on each call, while the assets
 * default is kept from the first. A folder loses its trailing slashes when it is set, so the
 * getters return it as it stands.
 */
#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/Files.h"

namespace {

std::string chosenData, chosenDocuments, chosenAssets;

// The base directory convention ignores a variable that is not an absolute path.
std::string folderFromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

std::string homeDir() {
    // A user without a password entry yields null; with no usable HOME either, the working
    // directory serves as home.
    const passwd* user = getpwuid(getuid());
    return folderFromEnvironment("HOME", user ? user->pw_dir : ".");
}

// Desktops record the folder's localised name in a line such as XDG_DOCUMENTS_DIR="$HOME/文档".
std::string userDocumentsDir() {
    constexpr std::string_view Prefix = "XDG_DOCUMENTS_DIR=\"", Home = "$HOME";
    const std::string config = folderFromEnvironment("XDG_CONFIG_HOME", homeDir() + "/.config");
    std::istringstream lines(Files::read(config + "/user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(Prefix)) continue;
        // For the line above, the prefix takes 19 characters and the last quote ends the value,
        // leaving $HOME/文档. Without a closing quote, rfind finds the opening one at 18, and 18 -
        // 19 wraps to npos, which takes the rest of the line.
        const std::string folder = line.substr(Prefix.size(), line.rfind('"') - Prefix.size());
        if (folder.starts_with(Home)) return homeDir() + folder.substr(Home.size());
        if (folder.starts_with('/')) return folder;
    }
    return homeDir() + "/Documents";
}

std::string shippedAssetsDir() {
    std::error_code error;
    // If the link cannot be read the path is empty, and `beside` becomes the relative "assets".
    const std::filesystem::path programDir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::string beside = programDir / "assets";
    const std::string installed = programDir.parent_path() / "share/zentavo";
    // The folder beside the program wins if both exist, and is also the answer if neither does.
    return !Files::exists(beside) && Files::exists(installed) ? installed : beside;
}

// "/a//" becomes "/a", while "/" and "" stay as they are.
std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace

std::string Paths::dataDir() {
    if (!chosenData.empty()) return chosenData;
    return withoutTrailingSlash(folderFromEnvironment("XDG_DATA_HOME", homeDir() + "/.local/share")) + "/zentavo";
}

std::string Paths::documentsDir() {
    return chosenDocuments.empty() ? withoutTrailingSlash(userDocumentsDir()) : chosenDocuments;
}

std::string Paths::assetsDir() {
    static const std::string shipped = shippedAssetsDir();
    return chosenAssets.empty() ? shipped : chosenAssets;
}

void Paths::setDataDir(const std::string& folder) {
    chosenData = withoutTrailingSlash(folder);
}

void Paths::setDocumentsDir(const std::string& folder) {
    chosenDocuments = withoutTrailingSlash(folder);
}

void Paths::setAssetsDir(const std::string& folder) {
    chosenAssets = withoutTrailingSlash(folder);
}
