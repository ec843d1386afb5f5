#pragma once

#include "platform/UserDefaults.h"

#include <QSettings>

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

private:
    mutable QSettings settings_;
};

} // namespace parlivo
