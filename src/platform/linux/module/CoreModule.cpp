// parlivo-core.so: the keyring, language recognition and HTTPS, loaded by the
// programs with dlopen (see platform/linux/CoreModule.h).

#include "platform/linux/CoreModule.h"

#include "platform/linux/Cld2Recognizer.h"
#include "platform/linux/CurlTransport.h"
#include "platform/linux/LibsecretStore.h"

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

private:
    LibsecretStore secretStore_;
    Cld2Recognizer languageRecognizer_;
    CurlTransport http_;
};

} // namespace

} // namespace parlivo

// The one symbol the module exports; the static libraries in it keep theirs
// to themselves (-Wl,--exclude-libs,ALL).
extern "C" __attribute__((visibility("default"))) parlivo::CoreModule* parlivoCreateCoreModule(
    const char* version, const parlivo::Config& config, std::string& error)
{
    if (!version || std::strcmp(version, PARLIVO_MODULE_VERSION) != 0) {
        error = std::string("the module is of version ") + PARLIVO_MODULE_VERSION + ", the program of "
            + (version ? version : "none");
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
