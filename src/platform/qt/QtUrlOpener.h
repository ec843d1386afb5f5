#pragma once

#include "platform/api/UrlOpener.h"

namespace parlivo {

// Web addresses through Qt, which asks the desktop (xdg-open) for the browser.
class QtUrlOpener final : public UrlOpener {
public:
    bool openUrl(const std::string& url) override;
};

} // namespace parlivo
