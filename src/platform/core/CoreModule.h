#pragma once

#include "platform/api/Config.h"
#include "platform/api/HttpTransport.h"
#include "platform/api/LanguageRecognizer.h"
#include "platform/api/SecretStore.h"
#include "platform/api/TextRecognizer.h"

// What the core module (parlivo-core.so) gives the program: the keyring,
// language recognition, HTTPS and OCR, the services that need libsecret with
// GLib's GIO, CLD2, libcurl with its TLS stack and Tesseract. Kept out of the programs'
// own links, those libraries load on a thread of their own after the tray
// icon is up instead of before main(). Program and module come from one build:
// the module answers only to the id of the build it came from.

namespace parlivo {

// The services, alive until this is destroyed; destroying it tears them down
// in the reverse order of their creation (OCR first).
class CoreModule {
public:
    virtual ~CoreModule() = default;
    virtual SecretStore& secretStore() = 0;
    virtual LanguageRecognizer& languageRecognizer() = 0;
    virtual HttpTransport& http() = 0;
    virtual TextRecognizer& textRecognizer() = 0;
};

// The module's one entry, looked up by this name. Nothing, with `error` set to
// a line for the log, when `buildId` is not the module's own or a service
// could not be created.
using CreateCoreModule = CoreModule* (*)(const char* buildId, const Config& config, std::string& error);
inline constexpr const char* createCoreModuleSymbol = "parlivoCreateCoreModule";

// The module's file name, in the program's library folder.
inline constexpr const char* coreModuleFileName = "parlivo-core.so";

} // namespace parlivo
