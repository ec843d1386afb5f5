#include "PhraseBook.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace parlivo::standin {

namespace {

constexpr std::array languages{"EN", "DE", "CS", "FR"};

// One row per meaning, in the order of `languages`.
using Row = std::array<std::string_view, languages.size()>;
constexpr std::array phrases{
    Row{"Good morning", "Guten Morgen", "Dobré ráno", "Bonjour"},
    Row{"Good day", "Guten Tag", "Dobrý den", "Bonne journée"},
    Row{"Thank you very much", "Vielen Dank", "Děkuji mnohokrát", "Merci beaucoup"},
    Row{"How are you?", "Wie geht es dir?", "Jak se máš?", "Comment vas-tu ?"},
    Row{"The weather is nice today and we are going for a walk in the park.",
        "Das Wetter ist heute schön und wir gehen im Park spazieren.",
        "Dnes je hezké počasí a jdeme se projít do parku.",
        "Il fait beau aujourd'hui et nous allons nous promener dans le parc."},
    Row{"I would like to order a cup of coffee and a piece of cake, please.",
        "Ich möchte bitte eine Tasse Kaffee und ein Stück Kuchen bestellen.",
        "Chtěl bych si objednat šálek kávy a kousek dortu, prosím.",
        "Je voudrais commander une tasse de café et un morceau de gâteau, s'il vous plaît."},
};

std::string upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

std::string baseOf(std::string_view code)
{
    return upper(code.substr(0, code.find('-')));
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

Translation translate(std::string_view text, std::string_view targetLang)
{
    const auto first = static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), isSpace) - text.begin());
    const auto last
        = static_cast<std::size_t>(std::find_if_not(text.rbegin(), text.rend(), isSpace).base() - text.begin());
    const std::string_view leading = text.substr(0, first);
    const std::string_view core = text.substr(first, last > first ? last - first : 0);
    const std::string_view trailing = text.substr(std::max(first, last));

    const std::string target = baseOf(targetLang);
    const auto targetColumn
        = static_cast<std::size_t>(std::find(languages.begin(), languages.end(), target) - languages.begin());
    for (const Row& row : phrases) {
        const auto sourceColumn = static_cast<std::size_t>(std::find(row.begin(), row.end(), core) - row.begin());
        if (sourceColumn == row.size())
            continue;
        const std::string source = languages[sourceColumn];
        if (targetColumn == languages.size())
            return {"[" + upper(targetLang) + "] " + std::string(text), source};
        return {std::string(leading) + std::string(row[targetColumn]) + std::string(trailing), source};
    }
    return {"[" + upper(targetLang) + "] " + std::string(text), "EN"};
}

long countCharacters(std::string_view text)
{
    return std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
}

} // namespace parlivo::standin
