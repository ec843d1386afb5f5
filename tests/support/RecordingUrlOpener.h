#pragma once

#include "platform/api/UrlOpener.h"

#include <vector>

namespace parlivo::test {

// Remembers every address it was asked to open and opens none.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool openUrl(const std::string& url) override
    {
        opened.push_back(url);
        return succeeds;
    }

    std::vector<std::string> opened;
    bool succeeds = true; // false: as if no browser were installed
};

} // namespace parlivo::test
