#pragma once

#include "platform/Services.h"
#include "platform/linux/DeferredCore.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/QSettingsUserDefaults.h"

#include <utility>

namespace parlivo {

// One implementation in its slot of services() for as long as it lives.
template <typename Implementation, typename Interface> class Installed {
public:
    template <typename... Arguments>
    explicit Installed(Interface*& slot, Arguments&&... arguments)
        : implementation_(std::forward<Arguments>(arguments)...)
        , slot_(slot)
    {
        slot_ = &implementation_;
    }
    ~Installed() { slot_ = nullptr; }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    Implementation& operator*() { return implementation_; }

private:
    Implementation implementation_;
    Interface*& slot_;
};

// An implementation owned elsewhere, in its slot of services() for as long as
// this lives: for one chosen at run time among several.
template <typename Interface> class Lent {
public:
    Lent(Interface*& slot, Interface& implementation)
        : slot_(slot)
    {
        slot_ = &implementation;
    }
    ~Lent() { slot_ = nullptr; }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

private:
    Interface*& slot_;
};

// The services every desktop set shares. Members are built in the order they
// are declared, each from the ones above it, and destroyed in the reverse order.
// The keyring, language recognition and HTTPS come from the core module, which
// loads on a thread of its own the first time one of them is used (the tray
// program uses the keyring once its icon is up); until then their stand-ins
// wait for it.
class CoreServices final : public InstalledServices {
public:
    explicit CoreServices(Services& into)
        : userDefaults_(into.userDefaults)
        , module_(into.config, coreModulePath())
        , secretStore_(into.secretStore, module_)
        , languageRecognizer_(into.languageRecognizer, module_)
        , http_(into.http, module_)
    {
    }

private:
    Installed<QSettingsUserDefaults, UserDefaults> userDefaults_;
    CoreModuleLoader module_;
    Installed<DeferredSecretStore, SecretStore> secretStore_;
    Installed<DeferredLanguageRecognizer, LanguageRecognizer> languageRecognizer_;
    Installed<DeferredHttpTransport, HttpTransport> http_;
};

} // namespace parlivo
