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
    // The pieces of a formatted sentence, each between two tags.
    Row{"This is", "Das ist", "Toto je", "C'est"},
    Row{"bold", "fett", "tučné", "gras"},
    Row{"and a", "und ein", "a jeden", "et un"},
    Row{"link", "Link", "odkaz", "lien"},
};

// Where a phrase's address differs: its meaning's row, the target, the formal
// and the informal form. Otherwise the row's form serves for both.
struct AddressedForm {
    std::string_view english;
    std::string_view target;
    std::string_view formal;
    std::string_view informal;
};
constexpr std::array addressed{
    AddressedForm{"How are you?", "DE", "Wie geht es Ihnen?", "Wie geht es dir?"},
    AddressedForm{"How are you?", "FR", "Comment allez-vous ?", "Comment vas-tu ?"},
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

bool hasFormality(std::string_view targetLang)
{
    constexpr std::array<std::string_view, 12> codes{
        "DE", "FR", "IT", "ES", "ES-419", "NL", "PL", "PT", "PT-BR", "PT-PT", "JA", "RU"};
    return std::find(codes.begin(), codes.end(), upper(targetLang)) != codes.end();
}

Translation translate(std::string_view text, std::string_view targetLang, Address address)
{
    const auto first = static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), isSpace) - text.begin());
    const auto last
        = static_cast<std::size_t>(std::find_if_not(text.rbegin(), text.rend(), isSpace).base() - text.begin());
    const std::string_view leading = text.substr(0, first);
    const std::string_view core = text.substr(first, last > first ? last - first : 0);
    const std::string_view trailing = text.substr(std::max(first, last));

    const std::string target = baseOf(targetLang);
    const std::string marker = address == Address::Formal ? " formal" : address == Address::Informal ? " informal" : "";
    const std::string unknown = "[" + upper(targetLang) + marker + "] " + std::string(text);
    const auto targetColumn
        = static_cast<std::size_t>(std::find(languages.begin(), languages.end(), target) - languages.begin());
    for (const Row& row : phrases) {
        const auto sourceColumn = static_cast<std::size_t>(std::find(row.begin(), row.end(), core) - row.begin());
        if (sourceColumn == row.size())
            continue;
        const std::string source = languages[sourceColumn];
        if (targetColumn == languages.size())
            return {unknown, source};
        std::string_view form = row[targetColumn];
        for (const AddressedForm& special : addressed) {
            if (special.english == row[0] && special.target == target && address != Address::Default)
                form = address == Address::Formal ? special.formal : special.informal;
        }
        return {std::string(leading) + std::string(form) + std::string(trailing), source};
    }
    return {unknown, "EN"};
}

namespace {

// Calls `text` for each run between tags and `tag` for each tag, in order.
template <typename Text, typename Tag> void eachPart(std::string_view html, Text text, Tag tag)
{
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = html.find('<', at);
        if (open == std::string_view::npos) {
            text(html.substr(at));
            return;
        }
        if (open > at)
            text(html.substr(at, open - at));
        const std::size_t close = html.find('>', open);
        const std::size_t end = close == std::string_view::npos ? html.size() : close + 1;
        tag(html.substr(open, end - open));
        at = end;
    }
}

bool isBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isSpace);
}

} // namespace

Translation translateHtml(std::string_view html, std::string_view targetLang, Address address)
{
    Translation result{"", "EN"};
    bool first = true;
    eachPart(
        html,
        [&](std::string_view text) {
            if (isBlank(text)) {
                result.text += text;
                return;
            }
            Translation part = translate(text, targetLang, address);
            if (first)
                result.detectedSource = part.detectedSource;
            first = false;
            result.text += part.text;
        },
        [&](std::string_view tag) { result.text += tag; });
    return result;
}

long countHtmlCharacters(std::string_view html)
{
    long count = 0;
    eachPart(
        html, [&](std::string_view text) { count += countCharacters(text); }, [](std::string_view) {});
    return count;
}

long countCharacters(std::string_view text)
{
    return std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
}

} // namespace parlivo::standin
