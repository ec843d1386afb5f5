#pragma once

#include "platform/api/LanguageRecognizer.h"

namespace parlivo {

// The dominant language by Google's CLD2 with its full tables, in best-effort
// mode so that single words get a guess too. The language holding the largest
// share of the text wins. Stateless, so any thread may call it at any time.
// Nothing when CLD2 finds no language: empty text, digits, punctuation, emoji,
// scripts without a language.
class Cld2Recognizer final : public LanguageRecognizer {
public:
    std::optional<std::string> dominantLanguage(std::string_view utf8Text) override;
};

} // namespace parlivo
