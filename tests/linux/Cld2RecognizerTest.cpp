#include "platform/core/Cld2Recognizer.h"

#include <gtest/gtest.h>

#include <future>
#include <initializer_list>
#include <vector>

using namespace std::string_literals;

namespace parlivo::test {
namespace {

struct Case {
    const char* text;
    const char* tag;
};

void expectTags(std::initializer_list<Case> cases)
{
    Cld2Recognizer recognizer;
    for (const Case& c : cases)
        EXPECT_EQ(recognizer.dominantLanguage(c.text), c.tag) << c.text;
}

std::string repeated(std::string_view text, std::size_t bytes)
{
    std::string out;
    while (out.size() < bytes)
        out += text;
    return out;
}

const std::string english = "The weather was lovely this morning, so we walked to the market and bought fresh bread. ";
const std::string german = "Gestern haben wir im Garten gearbeitet und am Abend zusammen gegessen. ";
const std::string french = "Nous sommes allés au marché ce matin pour acheter du pain et des fruits. ";

TEST(Cld2Recognizer, NamesTheLanguageOfRealText)
{
    expectTags({
        {"The weather was lovely this morning, so we walked to the market and bought fresh bread.", "en"},
        {"Gestern haben wir im Garten gearbeitet und am Abend zusammen gegessen.", "de"},
        {"Nous sommes allés au marché ce matin pour acheter du pain et des fruits.", "fr"},
        {"Mañana vamos a visitar a mis abuelos que viven cerca de la playa.", "es"},
        {"La settimana prossima andremo in montagna con i nostri amici.", "it"},
        {"Ontem à noite fomos ao cinema e depois jantamos num restaurante pequeno.", "pt"},
        {"Wij gaan morgen met de trein naar Utrecht om mijn zus te bezoeken.", "nl"},
        {"Včera jsme byli v divadle a potom jsme šli na večeři do malé restaurace.", "cs"},
        {"W przyszłym tygodniu jedziemy nad morze razem z całą rodziną.", "pl"},
        {"Вчера вечером мы долго гуляли по парку и разговаривали о будущем.", "ru"},
        {"Завтра ми поїдемо до бабусі, яка живе в невеликому селі біля річки.", "uk"},
        {"Το καλοκαίρι πηγαίνουμε πάντα στο νησί όπου ζουν οι παππούδες μου.", "el"},
        {"Yarın sabah erkenden kalkıp deniz kenarında uzun bir yürüyüş yapacağız.", "tr"},
        {"Huomenna menemme mökille ja saunomme koko illan järven rannalla.", "fi"},
        {"Holnap reggel korán kelünk, mert hosszú út vár ránk a hegyekbe.", "hu"},
        {"I morgon ska vi åka till landet och bada i sjön hela dagen.", "sv"},
        {"I går aftes spiste vi middag hos vores naboer og snakkede længe.", "da"},
        {"ذهبنا أمس إلى السوق واشترينا الكثير من الفواكه والخضروات الطازجة.", "ar"},
        {"دیروز با دوستانم به پارک رفتیم و تا شب آنجا ماندیم.", "fa"},
        {"कल हम अपने दोस्तों के साथ बाज़ार गए और बहुत सारी चीज़ें खरीदीं।", "hi"},
        {"昨日は友達と一緒に公園へ行って、夜までずっと話していました。", "ja"},
        {"어제 친구들과 함께 공원에 가서 저녁까지 이야기를 나눴습니다.", "ko"},
        {"เมื่อวานเราไปตลาดกับเพื่อนและซื้อผลไม้สดมากมาย", "th"},
        {"Hôm qua chúng tôi đi chợ cùng bạn bè và mua rất nhiều trái cây tươi.", "vi"},
        {"Jana tulikwenda sokoni na tukanunua matunda mengi mapya.", "sw"},
        // Only the full tables know these three.
        {"Hieraŭ ni iris al la urbo kaj aĉetis multajn freŝajn fruktojn por la familio.", "eo"},
        {"Izolo sihambe edolobheni sathenga izithelo eziningi ezintsha.", "zu"},
        {"Jiya mun je kasuwa mun sayi 'ya'yan itatuwa da yawa.", "ha"},
        // Single words get a guess only in best-effort mode.
        {"Hello", "en"},
        {"gracias", "es"},
        {"Bonjour", "fr"},
        {"Straße", "de"},
        {"спасибо", "ru"},
        {"obrigado", "pt"},
        {"Grazie", "it"},
        {"Děkuji", "cs"},
    });
}

TEST(Cld2Recognizer, ReportsCurrentTagsWhereCld2UsesOldCodes)
{
    expectTags({
        {"אתמול הלכנו לשוק וקנינו הרבה פירות וירקות טריים.", "he"}, // CLD2: iw
        {"Wingi aku lan kanca-kancaku lunga menyang pasar tuku woh-wohan akeh banget.", "jv"}, // CLD2: jw
        {"Vi skal reise til hytta i morgen og bli der hele helgen.", "nb"}, // CLD2: no
        {"昨天我们和朋友一起去公园，一直聊到晚上。", "zh-Hans"}, // CLD2: zh
        {"昨天我們和朋友一起去公園，一直聊到晚上。", "zh-Hant"},
        {"Kemarin kami pergi ke pasar dan membeli banyak buah-buahan segar.", "id"},
        {"נעכטן זענען מיר געגאַנגען אויפֿן מאַרק און געקויפֿט אַ סך פֿרישע פֿרוכטן.", "yi"},
        {"Kahapon ay pumunta kami sa palengke at bumili ng maraming prutas.", "tl"},
    });
}

TEST(Cld2Recognizer, GuessesSomeLanguageForAnyWord)
{
    // CLD2's guesses for these are wrong ("bi", "no", "en"), but without
    // best effort there would be none at all.
    Cld2Recognizer recognizer;
    for (const char* word : {"Haus", "Danke", "merci", "Takk"})
        EXPECT_TRUE(recognizer.dominantLanguage(word).has_value()) << word;
}

TEST(Cld2Recognizer, FindsNothingInTextWithoutLanguage)
{
    const std::string texts[] = {
        "",
        "12345",
        "!!!",
        "😀😀😀",
        " \t\r\n ",
        "3.14 + 2,71 = 5,85 %",
        "ᚠᚢᚦᚨᚱᚲ ᚷᚹᚺᚾᛁᛃ ᛇᛈᛉᛊᛏᛒ", // Runic: a script, no language
        "Heqay-hay ellohay orldway isthay isway igpay atinlay", // Pig Latin
        "tlhIngan Hol Dajatlh'a'", // Klingon
        "\x01\x02\x1b\x7f"s,
        "\xff\xfe\xc0\xaf\xed\xa0\x80"s,
    };
    Cld2Recognizer recognizer;
    for (const std::string& text : texts)
        EXPECT_EQ(recognizer.dominantLanguage(text), std::nullopt) << text;
}

TEST(Cld2Recognizer, JudgesTextAroundMalformedBytesAndControls)
{
    // Each would make CLD2 stop reading and leave its answer unwritten.
    const std::string intruders[] = {
        "\0"s, // NUL
        "\x01"s,
        "\x0b"s, // vertical tab
        "\x1b"s,
        "\x7f"s, // DEL
        "\xc2\x85"s, // C1 next line
        "\xef\xbf\xbe"s, // noncharacter U+FFFE
        "\xef\xb7\x90"s, // noncharacter U+FDD0
        "\x80"s, // stray continuation byte
        "\xc0\xaf"s, // overlong "/"
        "\xed\xa0\x80"s, // surrogate
        "\xf4\x90\x80\x80"s, // above U+10FFFF
        "\xfc"s, // Latin-1 ü
        "\xe2\x82"s, // truncated sequence
    };
    Cld2Recognizer recognizer;
    for (const std::string& intruder : intruders) {
        SCOPED_TRACE(testing::PrintToString(intruder));
        ASSERT_EQ(recognizer.dominantLanguage(german), "de");
        EXPECT_EQ(recognizer.dominantLanguage(intruder + french), "fr");
        EXPECT_EQ(recognizer.dominantLanguage(french + intruder), "fr");
        EXPECT_EQ(
            recognizer.dominantLanguage("Nous sommes allés au" + intruder + "marché ce matin pour acheter du pain."),
            "fr");
        EXPECT_EQ(recognizer.dominantLanguage(intruder), std::nullopt);
    }
}

TEST(Cld2Recognizer, KeepsTabsAndLineBreaks)
{
    Cld2Recognizer recognizer;
    EXPECT_EQ(recognizer.dominantLanguage("Nous sommes allés\tau marché\r\nce matin\fpour acheter du pain.\n"), "fr");
}

TEST(Cld2Recognizer, TheLargestShareWins)
{
    const struct {
        const char* name;
        std::string text;
        const char* tag;
    } cases[] = {
        // CLD2's own summary takes German here, reading the English as a web page's boilerplate.
        {"English with a German paragraph", repeated(english, 6 * english.size()) + german, "en"},
        {"German with an English paragraph", repeated(german, 4 * german.size()) + english, "de"},
        {"German with a French paragraph", repeated(german, 3000) + repeated(french, 1000), "de"},
        {"French with an English paragraph", repeated(french, 3000) + repeated(english, 1000), "fr"},
        {"Runic with an English sentence", "ᚠᚢᚦᚨᚱᚲ ᚷᚹᚺᚾᛁᛃ ᛇᛈᛉᛊᛏᛒ ᚠᚢᚦᚨᚱᚲ ᚷᚹᚺᚾᛁᛃ ᛇᛈᛉᛊᛏᛒ " + english, "en"},
    };
    Cld2Recognizer recognizer;
    for (const auto& c : cases)
        EXPECT_EQ(recognizer.dominantLanguage(c.text), c.tag) << c.name;
}

TEST(Cld2Recognizer, JudgesLongTextsWhole)
{
    constexpr std::size_t megabyte = std::size_t{1} << 20;
    const struct {
        const char* name;
        std::string text;
        const char* tag;
    } cases[] = {
        {"1 MB of Spanish", repeated("Mañana vamos a visitar a mis abuelos que viven cerca de la playa. ", megabyte),
            "es"},
        {"1 MB of Russian, two bytes a letter",
            repeated("Вчера вечером мы долго гуляли по парку и разговаривали о будущем. ", megabyte + 1), "ru"},
        {"1 MB of English, then 2 MB of German", repeated(english, megabyte) + repeated(german, 2 * megabyte), "de"},
        {"2 MB of English, then 1 MB of German", repeated(english, 2 * megabyte) + repeated(german, megabyte), "en"},
        // CLD2 alone calls this Norwegian: its counts overflow.
        {"24 MB of German",
            repeated("Der schnelle braune Fuchs springt über den faulen Hund, während die Kinder im Garten "
                     "hinter dem alten Haus spielen. ",
                24 * megabyte),
            "de"},
    };
    Cld2Recognizer recognizer;
    for (const auto& c : cases)
        EXPECT_EQ(recognizer.dominantLanguage(c.text), c.tag) << c.name;
}

TEST(Cld2Recognizer, GivesTheSameAnswersOnManyThreadsAtOnce)
{
    const Case cases[] = {
        {"The weather was lovely this morning, so we walked to the market and bought fresh bread.", "en"},
        {"Gestern haben wir im Garten gearbeitet und am Abend zusammen gegessen.", "de"},
        {"昨天我們和朋友一起去公園，一直聊到晚上。", "zh-Hant"},
        {"אתמול הלכנו לשוק וקנינו הרבה פירות וירקות טריים.", "he"},
        {"Hello", "en"},
        {"12345", nullptr},
    };
    Cld2Recognizer recognizer;
    std::vector<std::future<int>> workers;
    workers.reserve(8);
    for (int t = 0; t < 8; ++t) {
        workers.push_back(std::async(std::launch::async, [&, t] {
            int wrong = 0;
            for (int round = 0; round < 300; ++round) {
                const Case& c = cases[static_cast<std::size_t>(round + t) % std::size(cases)];
                const auto tag = recognizer.dominantLanguage(c.text);
                wrong += c.tag ? tag != c.tag : tag.has_value();
            }
            return wrong;
        }));
    }
    for (auto& worker : workers)
        EXPECT_EQ(worker.get(), 0);
}

} // namespace
} // namespace parlivo::test
