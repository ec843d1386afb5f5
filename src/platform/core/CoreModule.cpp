// parlivo-core.so: the keyring, language recognition, HTTPS and OCR, loaded by the
// programs with dlopen (see platform/core/CoreModule.h).

#include "platform/core/CoreModule.h"

#include "BuildId.h"

#include "platform/core/Cld2Recognizer.h"
#include "platform/core/CurlTransport.h"
#include "platform/core/LibsecretStore.h"
#include "platform/core/TesseractRecognizer.h"

#include <cstring>
#include <exception>
#include <string>
#include <type_traits>

namespace parlivo {

namespace {

// Members are built in the order they are declared and destroyed in the
// reverse order, as they were when the program installed them itself.
class LoadedCoreModule final : public CoreModule {
public:
    explicit LoadedCoreModule(const Config& config)
        : http_(config)
    {
    }

    SecretStore& secretStore() override { return secretStore_; }
    LanguageRecognizer& languageRecognizer() override { return languageRecognizer_; }
    HttpTransport& http() override { return http_; }
    TextRecognizer& textRecognizer() override { return textRecognizer_; }

private:
    LibsecretStore secretStore_;
    Cld2Recognizer languageRecognizer_;
    CurlTransport http_;
    TesseractRecognizer textRecognizer_;
};

} // namespace

} // namespace parlivo

// The one symbol the module exports; the static libraries in it keep theirs
// to themselves (-Wl,--exclude-libs,ALL).
extern "C" __attribute__((visibility("default"))) parlivo::CoreModule* parlivoCreateCoreModule(
    const char* buildId, const parlivo::Config& config, std::string& error)
{
    if (!buildId || std::strcmp(buildId, PARLIVO_BUILD_ID) != 0) {
        error = std::string("the module is of another build (") + PARLIVO_BUILD_ID + ") than the program ("
            + (buildId ? buildId : "none") + ")";
        return nullptr;
    }
    try {
        return new parlivo::LoadedCoreModule(config);
    } catch (const std::exception& failure) {
        error = std::string("its services could not start: ") + failure.what();
    } catch (...) {
        error = "its services could not start";
    }
    return nullptr;
}

// Checked against the declaration the program looks the entry up by.
static_assert(std::is_same_v<decltype(&parlivoCreateCoreModule), parlivo::CreateCoreModule>);
