#pragma once

#include <string>
#include <vector>

namespace parlivo {

// One DeepL target language.
struct Lang {
    std::string code; // as sent in a request, e.g. "EN-US"
    std::string name; // English display name for menus, e.g. "English (US)"

    bool operator==(const Lang&) const = default;
};

// Every DeepL target language, sorted by English name: the order of every
// language list the user sees.
const std::vector<Lang>& deeplTargets();

} // namespace parlivo
