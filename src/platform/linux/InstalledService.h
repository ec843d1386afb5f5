#pragma once

#include "platform/Services.h"
#include "platform/linux/Cld2Recognizer.h"
#include "platform/linux/CurlTransport.h"
#include "platform/linux/LibsecretStore.h"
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
class CoreServices final : public InstalledServices {
public:
    explicit CoreServices(Services& into)
        : userDefaults_(into.userDefaults)
        , secretStore_(into.secretStore)
        , languageRecognizer_(into.languageRecognizer)
        , http_(into.http, into.config)
    {
    }

private:
    Installed<QSettingsUserDefaults, UserDefaults> userDefaults_;
    Installed<LibsecretStore, SecretStore> secretStore_;
    Installed<Cld2Recognizer, LanguageRecognizer> languageRecognizer_;
    Installed<CurlTransport, HttpTransport> http_;
};

} // namespace parlivo
