#pragma once

#include "platform/api/KeyCombination.h"

#include <string>
#include <utility>

namespace parlivo::test {

// The keyring item (service, account) that holds the DeepL key.
inline const std::pair<std::string, std::string> keyItem{"com.tavrinor.Parlivo.deepl", "default"};

// The shortcut a fresh install registers, Ctrl+Alt+Super+T.
inline const KeyCombination defaultShortcut{KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super, "t"};

} // namespace parlivo::test
