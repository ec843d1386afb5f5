#pragma once

#include <string>
#include <string_view>

namespace parlivo {

// The two languages a first start offers, before the user chose any.
struct LanguageDefaults {
    std::string home; // the desktop's language, where DeepL has it
    std::string other; // what text in the home language is translated into

    bool operator==(const LanguageDefaults&) const = default;
};

// The defaults for a desktop whose interface language is this BCP 47 tag
// ("de-DE", "pt-BR", "zh-Hans-CN", "en-GB"): its language as a DeepL target,
// with English (US) as the other one; on an English desktop, or one whose
// language DeepL does not translate into, English (US) and Czech.
LanguageDefaults languageDefaultsFor(std::string_view uiLanguage);

} // namespace parlivo
