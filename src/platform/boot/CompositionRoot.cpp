#include "platform/boot/CompositionRoot.h"

#include "platform/api/DesktopBackend.h"
#include "platform/api/Log.h"
#include "platform/api/Services.h"
#include "platform/boot/DeferredCore.h"
#include "platform/boot/Modules.h"
#include "platform/qt/QProcessLauncher.h"
#include "platform/qt/QSettingsUserDefaults.h"
#include "platform/qt/QtAlerts.h"
#include "platform/qt/QtBeep.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/qt/QtUrlOpener.h"
#include "platform/qt/XdgAutostartLoginItem.h"
#include "platform/wayland/WaylandModule.h"
#include "platform/x11/X11Backend.h"

#include <QCoreApplication>

#include <utility>

namespace parlivo {

namespace {

constexpr const char* desktopId = "com.tavrinor.Parlivo";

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

// The translation core: settings, and the keyring, language recognition,
// HTTPS and OCR from the core module, which loads on a thread of its own the first
// time one of them is used (the tray program uses the keyring once its icon
// is up); until then their stand-ins wait for it. Members are built in the
// order they are declared, each from the ones above it, and destroyed in the
// reverse order.
class CoreServices final : public InstalledServices {
public:
    explicit CoreServices(Services& into)
        : mainQueue_(into.mainQueue)
        , userDefaults_(into.userDefaults)
        , module_(into.config, coreModulePath())
        , secretStore_(into.secretStore, module_)
        , languageRecognizer_(into.languageRecognizer, module_)
        , http_(into.http, module_)
        , textRecognizer_(into.textRecognizer, module_)
    {
    }

    MainQueue& mainQueue() { return *mainQueue_; }

private:
    Installed<QtMainQueue, MainQueue> mainQueue_;
    Installed<QSettingsUserDefaults, UserDefaults> userDefaults_;
    CoreModuleLoader module_;
    Installed<DeferredSecretStore, SecretStore> secretStore_;
    Installed<DeferredLanguageRecognizer, LanguageRecognizer> languageRecognizer_;
    Installed<DeferredHttpTransport, HttpTransport> http_;
    Installed<DeferredTextRecognizer, TextRecognizer> textRecognizer_;
};

// A backend's services in their slots of services() while this lives.
class Plugged {
public:
    Plugged(Services& into, const DesktopServices& from)
        : into_(into)
    {
        plug(&from);
    }
    ~Plugged() { plug(nullptr); }
    Plugged(const Plugged&) = delete;
    Plugged& operator=(const Plugged&) = delete;

private:
    // Every slot a backend fills, from `from`, or emptied without it.
    void plug(const DesktopServices* from)
    {
        into_.pasteboard = from ? &from->pasteboard : nullptr;
        into_.focusedProgram = from ? &from->focusedProgram : nullptr;
        into_.modifierState = from ? &from->modifierState : nullptr;
        into_.typingAccess = from ? &from->typingAccess : nullptr;
        into_.focusKeeper = from ? &from->focusKeeper : nullptr;
        into_.mouseDownMonitor = from ? &from->mouseDownMonitor : nullptr;
        into_.keyNames = from ? &from->keyNames : nullptr;
        into_.globalHotkey = from ? &from->globalHotkey : nullptr;
        into_.desktopPinning = from ? from->desktopPinning : nullptr;
        into_.windowPositioner = from ? from->windowPositioner : nullptr;
        into_.focusedSelection = from ? from->focusedSelection : nullptr;
        into_.runningApplications = from ? from->runningApplications : nullptr;
        into_.screenAreaPicker = from ? from->screenAreaPicker : nullptr;
        into_.areaHotkey = from ? from->areaHotkey : nullptr;
    }

    Services& into_;
};

// The core, the services every desktop shares and the backend's, in that
// order; torn down in the reverse one.
class DesktopRoot final : public InstalledServices {
public:
    template <typename MakeBackend>
    DesktopRoot(Services& into, MakeBackend makeBackend)
        : core_(into)
        , beep_(into.beep)
        , urlOpener_(into.urlOpener)
        , loginItem_(into.loginItem, QString::fromUtf8(desktopId), QCoreApplication::applicationFilePath())
        , alerts_(into.alerts)
        , launcher_(into.launcher, QCoreApplication::applicationFilePath())
        , backend_(makeBackend(core_.mainQueue()))
        , plugged_(into, backend_->services())
    {
    }

private:
    CoreServices core_;
    Installed<QtBeep, Beep> beep_;
    Installed<QtUrlOpener, UrlOpener> urlOpener_;
    Installed<XdgAutostartLoginItem, LoginItem> loginItem_;
    Installed<QtAlerts, Alerts> alerts_;
    Installed<QProcessLauncher, Launcher> launcher_;
    std::unique_ptr<DesktopBackend> backend_;
    Plugged plugged_;
};

} // namespace

std::unique_ptr<InstalledServices> installCoreServices(Services& into)
{
    into.config = Config::fromEnvironment();
    return std::make_unique<CoreServices>(into);
}

std::unique_ptr<InstalledServices> installDesktopServices(DesktopLayer layer, Services& into)
{
    into.config = Config::fromEnvironment();
    qCInfo(lcApp) << "desktop services:" << desktopLayerName(layer);
    switch (layer) {
    case DesktopLayer::X11:
        return std::make_unique<DesktopRoot>(into, makeX11Backend);
    case DesktopLayer::Wayland: {
        // Loaded by desktopUnavailable(), which the program asks first.
        std::string error;
        const WaylandModule* module = waylandModule(error);
        if (!module)
            return nullptr;
        return std::make_unique<DesktopRoot>(into, module->makeBackend);
    }
    }
    return nullptr;
}

} // namespace parlivo
