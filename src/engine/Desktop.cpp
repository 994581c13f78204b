/*
 * Hands clipboard and links to SDL while its video part runs, and otherwise keeps them in process
 * variables.
 */
#include "engine/Desktop.h"

#include <SDL.h>

namespace {

std::string ownClipboard;
std::string lastLink;

bool hasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Desktop::clipboard() {
    if (!hasDesktop()) return ownClipboard;
    char* shared = SDL_GetClipboardText();
    // Copied first, because SDL's buffer belongs to the caller and is freed next.
    const std::string text = shared ? shared : "";
    SDL_free(shared);
    return text;
}

bool Desktop::setClipboard(const std::string& text) {
    if (hasDesktop()) return SDL_SetClipboardText(text.c_str()) == 0;
    ownClipboard = text;
    return true;
}

bool Desktop::openLink(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    // Noted before opening, so a link that fails to open is still the last one.
    lastLink = address;
    return !hasDesktop() || SDL_OpenURL(address.c_str()) == 0;
}

const std::string& Desktop::lastOpenedLink() {
    return lastLink;
}
