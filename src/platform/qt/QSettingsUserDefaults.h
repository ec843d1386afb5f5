#pragma once

#include "platform/api/UserDefaults.h"

#include <QSettings>

#include <memory>

namespace parlivo {

// User defaults in the user's configuration directory (~/.config/Tavrinor/Parlivo.conf).
// The file keeps no types, so numbers and booleans read back as their text and
// the typed readers of UserDefaults convert them.
class QSettingsUserDefaults final : public UserDefaults {
public:
    QSettingsUserDefaults();

    std::optional<Value> object(std::string_view key) const override;
    void setObject(std::string_view key, Value value) override;
    void removeObject(std::string_view key) override;
    std::optional<std::string> lastWriteFailure() const override;

private:
    // Writes `value` (nothing: removes the key) to the file; a write the file
    // does not take is undone in memory too.
    void change(std::string_view key, const std::optional<Value>& value);

    // Made anew for each write: QSettings keeps its first error.
    mutable std::unique_ptr<QSettings> settings_;
    std::optional<std::string> failure_;
};

} // namespace parlivo
