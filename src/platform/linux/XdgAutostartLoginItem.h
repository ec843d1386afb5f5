#pragma once

#include "platform/LoginItem.h"

#include <QString>

namespace parlivo {

// The login item as an XDG autostart entry, <config>/autostart/<id>.desktop,
// where <config> is $XDG_CONFIG_HOME or ~/.config. The location is worked out
// on every call, so it follows the environment.
class XdgAutostartLoginItem final : public LoginItem {
public:
    // `program` is the absolute path the entry starts.
    XdgAutostartLoginItem(QString desktopId, QString program);

    // Enabled exactly when the entry is a file and does not say Hidden=true.
    bool isEnabled() override;
    // Writes the entry in one step: a reader sees the old one or the new one.
    bool registerItem() override;
    bool unregisterItem() override;

    QString entryPath() const;

private:
    QString desktopId_;
    QString program_;
};

// `argument` as one argument of an Exec key, quoted and escaped so that a
// desktop reading the entry gets exactly `argument` back, whatever it holds.
QString desktopExecArgument(const QString& argument);

// Whether the [Desktop Entry] group of `entry` sets Hidden to true.
bool desktopEntryHidden(const QString& entry);

} // namespace parlivo
