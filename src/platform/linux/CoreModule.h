#pragma once

#include "platform/Config.h"
#include "platform/HttpTransport.h"
#include "platform/LanguageRecognizer.h"
#include "platform/SecretStore.h"

// What the core module (parlivo-core.so) gives the program: the keyring,
// language recognition and HTTPS, the services that need libsecret with
// GLib's GIO, CLD2 and libcurl with its TLS stack. Kept out of the programs'
// own links, those libraries load on a thread of their own after the tray
// icon is up instead of before main(). Program and module come from one build:
// the module answers only to the version it was built with.

namespace parlivo {

// The three services, alive until this is destroyed; destroying it tears them
// down in the reverse order of their creation (HTTPS first).
class CoreModule {
public:
    virtual ~CoreModule() = default;
    virtual SecretStore& secretStore() = 0;
    virtual LanguageRecognizer& languageRecognizer() = 0;
    virtual HttpTransport& http() = 0;
};

// The module's one entry, looked up by this name. Nothing, with `error` set to
// a line for the log, when `version` is not the module's own or a service
// could not be created.
using CreateCoreModule = CoreModule* (*)(const char* version, const Config& config, std::string& error);
inline constexpr const char* createCoreModuleSymbol = "parlivoCreateCoreModule";

// The module's file name, in the program's library folder.
inline constexpr const char* coreModuleFileName = "parlivo-core.so";

} // namespace parlivo
