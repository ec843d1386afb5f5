#pragma once

#include <string>

namespace parlivo {

// Opens a web address in the user's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Hands `url` to the desktop; false when nothing could open it.
    virtual bool openUrl(const std::string& url) = 0;
};

} // namespace parlivo
