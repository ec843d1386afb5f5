#pragma once

#include "platform/api/FocusedSelection.h"

namespace parlivo {

// The selection through Qt's own clipboard, which the compositor serves only
// to the client with the keyboard focus.
class QtFocusedSelection final : public FocusedSelection {
public:
    std::optional<std::string> read() override;
    void copy(const std::string& text) override;
};

} // namespace parlivo
