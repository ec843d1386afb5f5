#include "translation/Formality.h"

#include <algorithm>
#include <array>

namespace parlivo {

bool supportsFormality(std::string_view target)
{
    // The targets DeepL's /v2/languages marks with supports_formality; its
    // Canadian French and Swiss German have none.
    constexpr std::array<std::string_view, 12> withFormality{
        "DE", "FR", "IT", "ES", "ES-419", "NL", "PL", "PT", "PT-BR", "PT-PT", "JA", "RU"};
    std::string code(target);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return std::find(withFormality.begin(), withFormality.end(), code) != withFormality.end();
}

std::optional<std::string> formalityParameter(Formality formality)
{
    switch (formality) {
    case Formality::Formal:
        return "prefer_more";
    case Formality::Informal:
        return "prefer_less";
    case Formality::Default:
        break;
    }
    return std::nullopt;
}

std::string formalityName(Formality formality)
{
    switch (formality) {
    case Formality::Formal:
        return "formal";
    case Formality::Informal:
        return "informal";
    case Formality::Default:
        break;
    }
    return "default";
}

std::optional<Formality> formalityNamed(std::string_view name)
{
    for (Formality formality : {Formality::Default, Formality::Formal, Formality::Informal}) {
        if (formalityName(formality) == name)
            return formality;
    }
    return std::nullopt;
}

} // namespace parlivo
