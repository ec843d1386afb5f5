#include "translation/TranslateInto.h"

#include "platform/api/Services.h"
#include "platform/api/UserDefaults.h"
#include "translation/LanguageName.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace parlivo::TranslateInto {

namespace {

constexpr const char* recentKey = "recentTargets";

const Lang* catalogued(const std::string& code)
{
    const auto& all = deeplTargets();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Lang& lang) { return lang.code == code; });
    return found == all.end() ? nullptr : &*found;
}

bool among(const std::vector<const Lang*>& group, const Lang* lang)
{
    return std::find(group.begin(), group.end(), lang) != group.end();
}

void store(const std::vector<std::string>& codes)
{
    QStringList joined;
    for (const auto& code : codes)
        joined << QString::fromStdString(code);
    services().userDefaults->setString(recentKey, joined.join(',').toStdString());
}

} // namespace

std::vector<std::vector<const Lang*>> menu(const std::string& current, const std::string& home,
    const std::string& other, const std::vector<std::string>& recent)
{
    std::vector<const Lang*> yours;
    for (const std::string& code : {home, other}) {
        const Lang* lang = catalogued(code);
        if (lang && code != current && !among(yours, lang))
            yours.push_back(lang);
    }
    std::vector<const Lang*> lately;
    for (const std::string& code : recent) {
        const Lang* lang = catalogued(code);
        if (lang && code != current && !among(yours, lang) && !among(lately, lang) && lately.size() < recentCount)
            lately.push_back(lang);
    }
    std::vector<const Lang*> all;
    for (const ShownLanguage& shown : shownTargets())
        all.push_back(shown.lang);
    return {yours, lately, all};
}

std::vector<std::string> recent()
{
    std::vector<std::string> codes;
    const auto stored = services().userDefaults->stringForKey(recentKey);
    if (!stored)
        return codes;
    // A damaged or hostile value yields at most a few catalogue codes.
    for (const QString& code : QString::fromStdString(*stored).split(',', Qt::SkipEmptyParts)) {
        if (codes.size() == recentCount)
            break;
        const std::string utf8 = code.toStdString();
        if (catalogued(utf8) && std::find(codes.begin(), codes.end(), utf8) == codes.end())
            codes.push_back(utf8);
    }
    return codes;
}

void noteUsed(const std::string& code)
{
    if (!catalogued(code))
        return;
    const std::vector<std::string> before = recent();
    std::vector<std::string> codes = before;
    codes.erase(std::remove(codes.begin(), codes.end(), code), codes.end());
    codes.insert(codes.begin(), code);
    if (codes.size() > recentCount)
        codes.resize(recentCount);
    // The same target again changes nothing: no write, which waits for the disk.
    if (codes != before)
        store(codes);
}

LanguageChoice choiceFor(const std::string& code)
{
    // No formality of its own: the one stored for that language goes with it.
    return LanguageChoice(code);
}

} // namespace parlivo::TranslateInto
