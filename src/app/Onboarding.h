#pragma once

#include <QObject>

#include <functional>

namespace parlivo {

class SettingsWindowController;

// The first run and the permission to post key events: the welcome, the
// alert when key events cannot be posted, and the relaunch that makes a
// granted permission count.
class Onboarding final : public QObject {
public:
    // `settings` hands over the settings window, which its owner keeps.
    explicit Onboarding(std::function<SettingsWindowController&()> settings);

    // The first-run alert, then the settings window; after its first save the
    // accessibility alert follows when the permission is still missing.
    void welcome();
    // The alert that says key events cannot be posted, with Restart and
    // Later. Returns once it is answered.
    void askAccessibility();
    // The same alert, where the permission is missing and this desktop lets
    // the user give it: at start-up and after the welcome's first save.
    void askAccessibilityIfMissing();
    // Starts a new instance and quits this one once that request is done.
    void relaunch();

private:
    std::function<SettingsWindowController&()> settings_;
};

} // namespace parlivo
