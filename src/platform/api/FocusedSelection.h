#pragma once

#include <optional>
#include <string>

namespace parlivo {

// Where the desktop lets no program read another's selection or type into
// it, the selection is read the way any focused program reads it: through a
// window of ours that has the keyboard focus. Installed only there; where
// the capture works this service is absent.
class FocusedSelection {
public:
    virtual ~FocusedSelection() = default;

    // The primary selection's text, or the clipboard's when that is empty;
    // nothing when both are. Meaningful only while a window of ours has the
    // keyboard focus.
    virtual std::optional<std::string> read() = 0;

    // Makes `text` the clipboard's plain-text content, as the focused client.
    virtual void copy(const std::string& text) = 0;
};

} // namespace parlivo
