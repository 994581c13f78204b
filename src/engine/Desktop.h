// What the game asks of the desktop around it. Without a window the clipboard is the process's own and links are only
// noted.
#pragma once

#include <string>

namespace Desktop {

std::string clipboard();
bool setClipboard(const std::string& text);

// Opens the browser. Only http and https addresses are accepted.
bool openLink(const std::string& address);
const std::string& lastOpenedLink();

}  // namespace Desktop
