#include "translation/DesktopLanguage.h"

#include "translation/LanguageCatalogue.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace parlivo {

namespace {

const LanguageDefaults englishDesktop{"EN-US", "CS"};

bool inCatalogue(const std::string& code)
{
    const auto& targets = deeplTargets();
    return std::any_of(targets.begin(), targets.end(), [&](const Lang& lang) { return lang.code == code; });
}

std::string upper(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

struct Tag {
    std::string language; // "PT"
    std::string script; // "HANT", or empty
    std::string region; // "BR", "419", or empty
};

// The language, script and region subtags of a BCP 47 tag (or of a POSIX
// name such as "pt_BR.UTF-8"); the rest is ignored.
Tag parse(std::string_view tag)
{
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::vector<std::string_view> parts;
    while (!tag.empty()) {
        const auto end = tag.find_first_of("-_");
        parts.push_back(tag.substr(0, end));
        tag = end == std::string_view::npos ? std::string_view() : tag.substr(end + 1);
    }
    Tag parsed;
    if (parts.empty())
        return parsed;
    parsed.language = upper(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part.size() == 4 && parsed.script.empty() && parsed.region.empty())
            parsed.script = upper(part);
        else if ((part.size() == 2 || part.size() == 3) && parsed.region.empty())
            parsed.region = upper(part);
    }
    return parsed;
}

// DeepL's code for the language of this tag, or nothing.
std::string deeplCode(const Tag& tag)
{
    if (tag.language == "ZH") {
        // Traditional where the script says so or the region writes it.
        const bool traditional = tag.script == "HANT"
            || (tag.script.empty() && (tag.region == "TW" || tag.region == "HK" || tag.region == "MO"));
        return traditional ? "ZH-HANT" : "ZH-HANS";
    }
    if (tag.language == "EN") {
        // British spelling wherever it is the custom, else American.
        static const std::vector<std::string> british{"GB", "IE", "AU", "NZ", "ZA", "IN", "MT"};
        return std::find(british.begin(), british.end(), tag.region) != british.end() ? "EN-GB" : "EN-US";
    }
    if (tag.language == "PT")
        return tag.region == "BR" ? "PT-BR" : "PT-PT";
    if (tag.language == "ES" && !tag.region.empty() && tag.region != "ES") {
        // Spanish of the Americas: DeepL's Latin American variety.
        static const std::vector<std::string> spain{"ES", "GQ", "EA", "IC"};
        if (std::find(spain.begin(), spain.end(), tag.region) == spain.end() && inCatalogue("ES-419"))
            return "ES-419";
    }
    if (tag.language == "NO" || tag.language == "NN")
        return inCatalogue("NB") ? "NB" : std::string();
    if (!tag.region.empty() && inCatalogue(tag.language + "-" + tag.region))
        return tag.language + "-" + tag.region;
    return inCatalogue(tag.language) ? tag.language : std::string();
}

} // namespace

LanguageDefaults languageDefaultsFor(std::string_view uiLanguage)
{
    const Tag tag = parse(uiLanguage);
    if (tag.language.empty() || tag.language == "EN" || tag.language == "C" || tag.language == "POSIX")
        return tag.language == "EN" ? LanguageDefaults{deeplCode(tag), "CS"} : englishDesktop;
    const std::string home = deeplCode(tag);
    if (home.empty())
        return englishDesktop;
    return {home, "EN-US"};
}

} // namespace parlivo
