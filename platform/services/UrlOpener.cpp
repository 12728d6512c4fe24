/*
 * Checks an address, passes an accepted one to the subclass's launcher and logs the outcome in
 * each case.
 */
#include "platform/services/UrlOpener.h"

#include "platform/core/Log.h"

namespace vx {

bool UrlOpener::isWebAddress(const std::string& url) {
    // The length of the scheme found, or 0 for neither. Searching backwards from position 0
    // matches only at the very start, and the case must match too.
    const std::size_t scheme = url.rfind("https://", 0) == 0 ? 8 : url.rfind("http://", 0) == 0 ? 7 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    // Read as unsigned so that the bytes of non-ASCII characters compare above the space and are
    // accepted.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

bool UrlOpener::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::warning("Not opening '" + url + "': only http and https addresses are opened");
        return false;
    }
    if (!openWebAddress(url)) {
        Log::warning("The browser could not be started for " + url);
        return false;
    }
    Log::info("Opened " + url + " in the browser");
    return true;
}

}  // namespace vx
