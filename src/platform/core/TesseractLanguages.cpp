#include "platform/core/TesseractLanguages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

namespace parlivo {

namespace {

// The languages DeepL translates from, by Tesseract's names; a code with a
// script or region is looked up whole first, then by its language alone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 33> tesseractNames{{
    {"ar", "ara"},
    {"bg", "bul"},
    {"cs", "ces"},
    {"da", "dan"},
    {"de", "deu"},
    {"el", "ell"},
    {"en", "eng"},
    {"es", "spa"},
    {"et", "est"},
    {"fi", "fin"},
    {"fr", "fra"},
    {"he", "heb"},
    {"hu", "hun"},
    {"id", "ind"},
    {"it", "ita"},
    {"ja", "jpn"},
    {"ko", "kor"},
    {"lt", "lit"},
    {"lv", "lav"},
    {"nb", "nor"},
    {"nl", "nld"},
    {"pl", "pol"},
    {"pt", "por"},
    {"ro", "ron"},
    {"ru", "rus"},
    {"sk", "slk"},
    {"sl", "slv"},
    {"sv", "swe"},
    {"th", "tha"},
    {"tr", "tur"},
    {"uk", "ukr"},
    {"vi", "vie"},
    {"zh-hant", "chi_tra"},
}};

std::optional<std::string> lookUp(std::string_view code)
{
    if (code == "zh" || code == "zh-hans")
        return "chi_sim";
    for (const auto& [iso, name] : tesseractNames)
        if (iso == code)
            return std::string(name);
    return std::nullopt;
}

bool hasData(const std::string& folder, const std::string& name)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / (name + ".traineddata"), error);
}

} // namespace

std::optional<std::string> tesseractLanguage(const std::string& code)
{
    std::string folded = code;
    std::transform(folded.begin(), folded.end(), folded.begin(),
        [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    if (auto whole = lookUp(folded))
        return whole;
    return lookUp(std::string_view(folded).substr(0, folded.find('-')));
}

std::string tesseractPackage(const std::string& tesseractName)
{
    std::string package = "tesseract-ocr-" + tesseractName;
    std::replace(package.begin(), package.end(), '_', '-');
    return package;
}

std::string tessdataFolder()
{
    if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix && *prefix)
        return prefix;
    for (const char* folder :
        {"/usr/share/tesseract-ocr/5/tessdata", "/usr/share/tesseract-ocr/4.00/tessdata", "/usr/share/tessdata"}) {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            for (const auto& entry : std::filesystem::directory_iterator(folder, error))
                if (entry.path().extension() == ".traineddata")
                    return folder;
    }
    return {};
}

TesseractLanguageChoice chooseTesseractLanguages(const std::vector<std::string>& codes, const std::string& folder)
{
    std::vector<std::string> wanted;
    for (const auto& code : codes)
        if (auto name = tesseractLanguage(code);
            name && *name != "eng" && std::find(wanted.begin(), wanted.end(), *name) == wanted.end())
            wanted.push_back(*name);
    wanted.push_back("eng");

    TesseractLanguageChoice choice;
    for (const auto& name : wanted) {
        if (!folder.empty() && hasData(folder, name)) {
            if (!choice.languages.empty())
                choice.languages += '+';
            choice.languages += name;
        } else {
            choice.missingPackages.push_back(tesseractPackage(name));
        }
    }
    return choice;
}

} // namespace parlivo
