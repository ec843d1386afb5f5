// Feeds arbitrary replies to the usage reply reader. Input: two bytes of
// status (little endian), one flag byte (bit 0: a transport error whose text
// is the rest; bits 1-2: the numeric locale), then the body.
#include "settings/UsageQuery.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    static const char* const locales[] = {"C", "en_US.UTF-8", "de_DE.UTF-8", "cs_CZ.UTF-8"};
    parlivo::HttpResponse response;
    response.status = data[0] | (data[1] << 8);
    std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    if (data[2] & 1)
        response.transportError = rest;
    else
        response.body = std::move(rest);

    const std::string text = parlivo::usageText(response, locales[(data[2] >> 1) & 3]);
    // Either the allowance, never with less than nothing left, or the one
    // failure text the status calls for.
    if (std::string_view(text).ends_with(" characters left")) {
        if (text.starts_with('-'))
            std::abort();
        return 0;
    }
    const bool rejected = !response.transportError && response.status == 403;
    if (text != (rejected ? parlivo::UsageText::keyRejected : parlivo::UsageText::unreachable))
        std::abort();
    return 0;
}
