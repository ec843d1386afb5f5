#pragma once

#include "platform/boot/DesktopChoice.h"

#include <memory>

namespace parlivo {

struct Services;

// A set of implementations installed in services(). Destroying it removes
// them from services() and tears them down in the reverse order of their
// creation.
class InstalledServices {
public:
    virtual ~InstalledServices() = default;
};

// The translation core alone: settings, the keyring, language recognition and
// HTTPS, with the configuration from the environment, and the main queue the
// keyring answers on. Needs the QCoreApplication, but no display.
std::unique_ptr<InstalledServices> installCoreServices(Services& into);

// The core and every desktop service of `layer`. Needs the QApplication, and
// desktopUnavailable() to have found the layer's display first (it loads the
// Wayland services' module).
std::unique_ptr<InstalledServices> installDesktopServices(DesktopLayer layer, Services& into);

} // namespace parlivo
