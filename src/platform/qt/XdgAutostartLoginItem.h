#pragma once

#include "platform/api/LoginItem.h"

#include <QString>

#include <optional>

namespace parlivo {

// The login item as an XDG autostart entry, <config>/autostart/<id>.desktop,
// where <config> is $XDG_CONFIG_HOME or ~/.config. The location is worked out
// on every call, so it follows the environment.
class XdgAutostartLoginItem final : public LoginItem {
public:
    // The entry starts the program that the installed desktop entry of the
    // same id starts (found on PATH); without an installed one, or when its
    // program is not found, `runningProgram`, an absolute path.
    XdgAutostartLoginItem(QString desktopId, QString runningProgram);

    // Enabled exactly when the entry is a file and does not say Hidden=true.
    bool isEnabled() override;
    // Writes the entry in one step: a reader sees the old one or the new one.
    bool registerItem() override;
    bool unregisterItem() override;

    QString entryPath() const;
    // The absolute path the entry starts, worked out now.
    QString startedProgram() const;

private:
    QString desktopId_;
    QString program_;
};

// `argument` as one argument of an Exec key, quoted and escaped so that a
// desktop reading the entry gets exactly `argument` back, whatever it holds.
QString desktopExecArgument(const QString& argument);

// The value of `key` in the [Desktop Entry] group of `entry`, as written.
std::optional<QString> desktopEntryValue(const QString& entry, const QString& key);

// Whether the [Desktop Entry] group of `entry` sets Hidden to true.
bool desktopEntryHidden(const QString& entry);

// The program an Exec value starts: its first argument, unquoted.
QString desktopExecProgram(const QString& exec);

} // namespace parlivo
