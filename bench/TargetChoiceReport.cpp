// How often the target language is the right one for real short texts:
// chosen by the recogniser alone (the first request), and after DeepL's
// detected language has corrected it (the last request). The texts are the
// user-interface strings of Debian's own translation catalogues, each in the
// language of its catalogue; the DeepL stand-in is taught that language, so
// it plays a DeepL whose detection is right. Home EN-US, other CS, as a fresh
// installation. A report: it prints figures and asserts nothing.
//
//   bench_target_choice [--locale-dir DIR] [--per-bucket N] [--english-per-bucket N] [--show-wrong N]

#include "UiStrings.h"

#include "FakeMainQueue.h"
#include "MemorySecretStore.h"
#include "MemoryUserDefaults.h"
#include "StandinProcess.h"

#include "platform/api/HttpTransport.h"
#include "platform/api/Services.h"
#include "platform/core/Cld2Recognizer.h"
#include "platform/core/CurlTransport.h"
#include "translation/LanguageCatalogue.h"
#include "translation/LanguageName.h"
#include "translation/Translate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <set>

namespace {

using parlivo::bench::UiString;

const std::vector<std::string> domains = {"gtk30", "glib20", "gnome-desktop-3.0", "mutter", "zenity", "gnome-keyring",
    "gcr", "coreutils", "gtksourceview-4", "xdg-user-dirs", "mousepad", "vte-2.91", "at-spi2-core", "gdk-pixbuf"};
const std::string home = "EN-US";
const std::string other = "CS";
const std::string key = "target-choice-report:fx";
constexpr std::size_t inFlight = 32;

struct Bucket {
    const char* name;
    std::size_t from;
    std::size_t to; // exclusive
};
constexpr std::array buckets{Bucket{"3-19", 3, 20}, Bucket{"20-59", 20, 60}, Bucket{"60+", 60, SIZE_MAX}};

std::size_t codePoints(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<std::size_t> bucketOf(const std::string& text)
{
    const std::size_t length = codePoints(text);
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        if (length >= buckets[i].from && length < buckets[i].to)
            return i;
    }
    return std::nullopt;
}

bool hasLetters(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    });
}

// Languages DeepL can translate into, by their language part.
std::set<std::string> catalogueLanguages()
{
    std::set<std::string> languages;
    for (const parlivo::Lang& lang : parlivo::deeplTargets())
        languages.insert(parlivo::languageBase(lang.code));
    return languages;
}

// At most `perBucket` texts per language and length bucket (`englishPerBucket`
// for English, the home language), spread evenly over the sorted texts. A
// text found in two languages is left out: its language is not known.
std::vector<UiString> sample(const std::vector<UiString>& strings, std::size_t perBucket, std::size_t englishPerBucket)
{
    const auto wanted = catalogueLanguages();
    std::map<std::string, std::set<std::string>> languagesOfText;
    for (const UiString& string : strings) {
        if (wanted.count(string.language) && hasLetters(string.text) && bucketOf(string.text))
            languagesOfText[string.text].insert(string.language);
    }
    std::map<std::pair<std::string, std::size_t>, std::vector<std::string>> groups;
    for (const auto& [text, languages] : languagesOfText) {
        if (languages.size() == 1)
            groups[{*languages.begin(), *bucketOf(text)}].push_back(text);
    }
    std::vector<UiString> chosen;
    for (const auto& [group, texts] : groups) {
        const std::size_t take = std::min(group.first == "en" ? englishPerBucket : perBucket, texts.size());
        for (std::size_t i = 0; i < take; ++i)
            chosen.push_back({texts[i * texts.size() / take], group.first});
    }
    return chosen;
}

// Passes every request on and remembers the target of each, by text.
class RecordingTransport final : public parlivo::HttpTransport {
public:
    explicit RecordingTransport(parlivo::HttpTransport& inner)
        : inner_(inner)
    {
    }

    void send(parlivo::HttpRequest request, Completion completion) override
    {
        const auto body = nlohmann::json::parse(request.body);
        {
            std::lock_guard lock(mutex_);
            targets_[body.at("text").at(0).get<std::string>()].push_back(body.at("target_lang").get<std::string>());
        }
        inner_.send(std::move(request), std::move(completion));
    }
    void warmUp(const std::string& host) override { inner_.warmUp(host); }

    std::vector<std::string> targetsOf(const std::string& text)
    {
        std::lock_guard lock(mutex_);
        return targets_[text];
    }

private:
    parlivo::HttpTransport& inner_;
    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> targets_;
};

struct Tally {
    std::size_t texts = 0;
    std::size_t rightBefore = 0;
    std::size_t rightAfter = 0;
    std::size_t requests = 0;
    std::size_t characters = 0; // of the texts, once each
    std::size_t charactersSent = 0;
};

double percent(std::size_t part, std::size_t whole)
{
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void printTable(const char* title, const std::array<Tally, buckets.size()>& tallies)
{
    std::printf("\n%s\n", title);
    std::printf("  %-7s %7s %12s %14s %14s %12s\n", "length", "texts", "recogniser", "+ correction", "requests/text",
        "characters");
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        const Tally& t = tallies[i];
        std::printf("  %-7s %7zu %11.1f %% %12.1f %% %14.3f %+10.1f %%\n", buckets[i].name, t.texts,
            percent(t.rightBefore, t.texts), percent(t.rightAfter, t.texts),
            t.texts ? static_cast<double>(t.requests) / static_cast<double>(t.texts) : 0.0,
            percent(t.charactersSent - t.characters, t.characters));
    }
}

std::string upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

[[noreturn]] void usage()
{
    std::cerr << "usage: bench_target_choice [--locale-dir DIR] [--per-bucket N] [--english-per-bucket N]\n"
                 "                           [--show-wrong N]\n";
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    std::string localeDir = "/usr/share/locale";
    std::size_t perBucket = 60;
    std::size_t englishPerBucket = 600;
    std::size_t showWrong = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            usage();
        const std::string value = argv[++i];
        if (option == "--locale-dir")
            localeDir = value;
        else if (option == "--per-bucket")
            perBucket = std::stoul(value);
        else if (option == "--english-per-bucket")
            englishPerBucket = std::stoul(value);
        else if (option == "--show-wrong")
            showWrong = std::stoul(value);
        else
            usage();
    }

    const std::vector<UiString> texts
        = sample(parlivo::bench::collectUiStrings(localeDir, domains), perBucket, englishPerBucket);
    std::set<std::string> languages;
    for (const UiString& text : texts)
        languages.insert(text.language);
    if (texts.empty()) {
        std::cerr << "bench_target_choice: no catalogues under " << localeDir << "\n";
        return 1;
    }

    parlivo::test::StandinProcess standin({.keys = {key}, .exhaustedKeys = {}}, 1L << 40);
    std::map<std::string, std::string> languageOfText;
    for (const UiString& text : texts)
        languageOfText[text.text] = upper(text.language);
    standin.teachLanguages(languageOfText);

    auto& services = parlivo::services();
    services.config.deeplFreeHost = standin.host();
    services.config.deeplProHost = standin.host();
    services.config.extraCaFile = standin.caFile();
    // The key is read on the main queue; this loop runs it after each request it starts.
    parlivo::test::FakeMainQueue mainQueue;
    parlivo::test::MemoryUserDefaults userDefaults;
    parlivo::test::MemorySecretStore secretStore;
    secretStore.items[{"com.tavrinor.Parlivo.deepl", "default"}] = key;
    parlivo::Cld2Recognizer recognizer;
    parlivo::CurlTransport curl(services.config);
    RecordingTransport http(curl);
    services.mainQueue = &mainQueue;
    services.userDefaults = &userDefaults;
    services.secretStore = &secretStore;
    services.languageRecognizer = &recognizer;
    services.http = &http;

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t running = 0;
    std::vector<std::optional<std::string>> finalTargets(texts.size());
    std::size_t failures = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return running < inFlight; });
            ++running;
        }
        parlivo::translateSmart(texts[i].text,
            [&, i](const std::optional<std::string>& translation, const std::string&, const std::string& target,
                const std::optional<std::string>&, const std::optional<std::string>&) {
                std::lock_guard lock(mutex);
                if (translation)
                    finalTargets[i] = target;
                else
                    ++failures;
                --running;
                changed.notify_all();
            });
        mainQueue.runUntilIdle();
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return running == 0; });
    }

    std::array<Tally, buckets.size()> all{}, english{}, foreign{};
    std::array<std::size_t, buckets.size()> wrongShown{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const UiString& text = texts[i];
        const std::string right = text.language == "en" ? other : home;
        const auto targets = http.targetsOf(text.text);
        const std::size_t bucket = *bucketOf(text.text);
        const std::size_t length = codePoints(text.text);
        for (auto* tallies : {&all, text.language == "en" ? &english : &foreign}) {
            Tally& t = (*tallies)[bucket];
            ++t.texts;
            t.rightBefore += !targets.empty() && targets.front() == right;
            t.rightAfter += finalTargets[i] == right;
            t.requests += targets.size();
            t.characters += length;
            t.charactersSent += length * targets.size();
        }
        if (!targets.empty() && targets.front() != right && wrongShown[bucket] < showWrong) {
            ++wrongShown[bucket];
            std::printf("wrong at first [%s] %s -> %s: %s\n", text.language.c_str(), targets.front().c_str(),
                finalTargets[i].value_or("failed").c_str(), text.text.c_str());
        }
    }

    std::printf("Target language right, home %s, other %s: %zu texts in %zu languages from the catalogues\n"
                "under %s (at most %zu per language and length, %zu in English), DeepL's detection\n"
                "taken as right: after the correction every target is right unless a request failed.\n",
        home.c_str(), other.c_str(), texts.size(), languages.size(), localeDir.c_str(), perBucket, englishPerBucket);
    printTable("All texts", all);
    printTable("English texts (should go to CS)", english);
    printTable("Foreign texts (should go to EN-US)", foreign);
    if (failures)
        std::printf("\n%zu requests failed; their texts count as wrong after correction.\n", failures);
    return 0;
}
