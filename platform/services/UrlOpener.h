#pragma once

#include <string>

namespace vx {

// Opens web addresses in the system browser. Only http and https addresses without spaces or
// control characters are passed on: an address comes from a settings file, and a file or program
// address there must not make the browser launcher open something else.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False, with a log line, for an address that is refused or that the system could not open.
    bool openUrl(const std::string& url);
    static bool isWebAddress(const std::string& url);

protected:
    virtual bool openWebAddress(const std::string& url) = 0;
};

}  // namespace vx
