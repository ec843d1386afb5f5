#pragma once

#include "platform/GlobalHotkey.h"

#include <cstdint>
#include <string>
#include <utility>

namespace parlivo::test {

// The keyring item (service, account) that holds the DeepL key.
inline const std::pair<std::string, std::string> keyItem{"com.tavrinor.Parlivo.deepl", "default"};

// The shortcut a fresh install registers: Control-Option-Command-T.
inline constexpr std::uint32_t defaultKeyCode = 17;
inline constexpr std::uint32_t defaultModifiers
    = HotkeyModifier::Control | HotkeyModifier::Option | HotkeyModifier::Command;
inline constexpr const char* defaultHotkeyLabel = "⌃⌥⌘T";

} // namespace parlivo::test
