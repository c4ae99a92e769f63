/*
 * Checks a web address before the desktop in use is asked to open it, and takes the user's
 * language from SDL.
 */
#include "platform/Desktop.h"

#include <SDL_locale.h>
#include <SDL_misc.h>

#include <algorithm>
#include <memory>

namespace Platform {

bool Desktop::OpenWebAddress(const std::string& address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    // Refuses spaces and control characters. As a signed char, a UTF-8 byte such as 0xC3 would be
    // negative and be refused too.
    const bool isPlain = std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
    return isWeb && isPlain && StartBrowser(address);
}

std::string SystemDesktop::Language() const {
    // SDL returns the locales as one allocation, most preferred first, or null.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    return preferred && preferred->language ? preferred->language : "en";
}

bool SystemDesktop::StartBrowser(const std::string& address) {
    // SDL hands the address to the desktop's opener as one argument; no shell sees it.
    return SDL_OpenURL(address.c_str()) == 0;
}

bool HeadlessDesktop::StartBrowser(const std::string& address) {
    openedAddresses.push_back(address);
    return true;
}

} // namespace Platform
