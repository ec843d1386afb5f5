// Feeds arbitrary replies to the translate reply reader. Input: two bytes of
// status (little endian), one flag byte (bit 0: a transport error whose text
// is the rest), then the body.
#include "translation/DeepLRequest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    parlivo::HttpResponse response;
    response.status = data[0] | (data[1] << 8);
    std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    if (data[2] & 1)
        response.transportError = rest;
    else
        response.body = std::move(rest);

    const auto outcome = parlivo::interpretTranslateReply(response);
    // Exactly one of translation and error, and a source only with a translation.
    if (outcome.translation.has_value() == outcome.error.has_value())
        std::abort();
    if (outcome.detectedSource && !outcome.translation)
        std::abort();
    return 0;
}
