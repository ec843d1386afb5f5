#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlivo {

// How a translation addresses its reader, where the target language makes
// the difference (German "Sie" and "du").
enum class Formality { Default, Formal, Informal };

// True for the target codes DeepL translates with a formality: German,
// French, Italian, Spanish, Dutch, Polish, Portuguese, Japanese, Russian.
bool supportsFormality(std::string_view target);

// The request's `formality` value, or nothing for Default. The prefer_ forms
// fall back to DeepL's default where a target has none instead of failing.
std::optional<std::string> formalityParameter(Formality formality);

// "default", "formal", "informal": the stored and command-line spelling.
std::string formalityName(Formality formality);
std::optional<Formality> formalityNamed(std::string_view name);

} // namespace parlivo
