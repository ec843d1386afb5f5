#include "settings/SettingsForm.h"

#include "Doubles.h"
#include "TestConstants.h"
#include "hotkey/ShortcutSetting.h"
#include "translation/KeyStore.h"
#include "translation/Prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

using parlivo::HttpResponse;
using parlivo::SettingsForm;
using namespace parlivo::test;
using parlivo::KeyCombination;
using parlivo::KeyModifier;
using parlivo::translateShortcut;
namespace Prefs = parlivo::Prefs;

namespace {

const KeyCombination altSuperK{KeyModifier::Alt | KeyModifier::Super, "k"};

HttpResponse allowance(long count, long limit, long status = 200)
{
    return {std::nullopt, status,
        R"({"character_count":)" + std::to_string(count) + R"(,"character_limit":)" + std::to_string(limit) + "}"};
}

class SettingsFormTest : public testing::Test, protected Doubles {
protected:
    void SetUp() override
    {
        installAll();
        parlivo::services().notificationCenter.addObserver("HotkeyChanged", [this] { ++hotkeyChanged; });
    }

    void storeKey(const std::string& key) { keys.items[keyItem] = key; }
    std::optional<std::string> storedKey() const
    {
        const auto found = keys.items.find(keyItem);
        return found == keys.items.end() ? std::nullopt : std::optional(found->second);
    }
    static KeyCombination storedShortcut() { return translateShortcut().value(); }
    // As the window does when it opens: the key arrives from the keyring's worker.
    void show(SettingsForm& form)
    {
        form.loadForShow();
        queue.runUntilIdle();
    }
    std::optional<SettingsForm::SaveResult> save(SettingsForm& form)
    {
        std::optional<SettingsForm::SaveResult> result;
        form.save([&result](SettingsForm::SaveResult saved) { result = saved; });
        queue.runUntilIdle();
        return result;
    }

    int hotkeyChanged = 0;
};

} // namespace

TEST_F(SettingsFormTest, WhenBuiltFindsEachLanguageByNameOrCode)
{
    struct Case {
        std::optional<std::string> home;
        std::optional<std::string> other;
        std::string homeTitle;
        std::string otherTitle;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "English (US)", "Czech"},
        {"DE", "Czech", "German", "Czech"}, // a name stored in place of a code
        {"ZH-HANT", "English (UK)", "Chinese (Traditional)", "English (UK)"},
        // Nothing matches: the filled pop-up keeps its first item.
        {"XX", "", "Afrikaans", "Afrikaans"}, {"en-us", "czech", "Afrikaans", "Afrikaans"}, // compared exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.homeTitle + " / " + c.otherTitle);
        defaults.removeObject("homeLang");
        defaults.removeObject("otherLang");
        if (c.home)
            Prefs::setHomeLang(*c.home);
        if (c.other)
            Prefs::setOtherLang(*c.other);
        SettingsForm form;
        EXPECT_EQ(form.homeTitle, c.homeTitle);
        EXPECT_EQ(form.otherTitle, c.otherTitle);
    }
}

TEST_F(SettingsFormTest, WhenBuiltHoldsThePersistedShortcutAndTheKeyComesWithTheShow)
{
    {
        SettingsForm form;
        EXPECT_EQ(form.keyText, "");
        EXPECT_EQ(form.shortcut, defaultShortcut);
        EXPECT_EQ(form.usageText(), "");
    }
    storeKey(" stored:fx ");
    translateShortcut().save(altSuperK);
    SettingsForm form;
    EXPECT_EQ(form.shortcut, altSuperK);
    // Building asks the keyring nothing: the show's one read fills the key.
    EXPECT_EQ(keys.findCalls, 0);
    int loaded = 0;
    form.onKeyLoaded = [&loaded] { ++loaded; };
    form.loadForShow();
    EXPECT_EQ(form.keySource(), SettingsForm::KeySource::Loading);
    EXPECT_EQ(form.keyText, "");
    queue.runUntilIdle();
    EXPECT_EQ(form.keySource(), SettingsForm::KeySource::Read);
    EXPECT_EQ(form.keyText, " stored:fx ");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(keys.findCalls, 1);
    EXPECT_EQ(keys.submitted, 1);
}

TEST_F(SettingsFormTest, WhenShownMatchesCodesOnlyAndKeepsTheTitleOtherwise)
{
    struct Case {
        std::string stored;
        std::string titleBefore;
        std::string titleAfter;
    };
    const Case cases[] = {
        {"EN-US", "German", "English (US)"},
        {"ES-419", "German", "Spanish (Latin American)"},
        {"Czech", "German", "German"}, // a name is no code here
        {"XX", "German", "German"},
        {"", "Klingon", "Klingon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SettingsForm form;
        Prefs::setHomeLang(c.stored);
        Prefs::setOtherLang(c.stored);
        form.homeTitle = c.titleBefore;
        form.otherTitle = c.titleBefore;
        form.loadForShow();
        EXPECT_EQ(form.homeTitle, c.titleAfter);
        EXPECT_EQ(form.otherTitle, c.titleAfter);
    }
}

TEST_F(SettingsFormTest, WhenShownDiscardsUnsavedEditsOfKeyAndShortcut)
{
    storeKey("stored");
    SettingsForm form;
    form.keyText = "typed but not saved";
    form.shortcut = altSuperK;
    show(form);
    EXPECT_EQ(form.keyText, "stored");
    EXPECT_EQ(form.shortcut, defaultShortcut);

    keys.items.clear();
    show(form);
    EXPECT_EQ(form.keyText, "");
}

TEST_F(SettingsFormTest, SaveStoresTheKeyTrimmedAndAnEmptyKeyRemovesIt)
{
    struct Case {
        const char* name;
        std::string typed;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"spaces around", "  abc:fx  ", "abc:fx"},
        {"trailing line break", "abc:fx\n", "abc:fx"},
        {"tabs and CRLF", "\tabc\r\n", "abc"},
        {"Unicode spaces", "\u00A0\u2003abc\u3000\u0085", "abc"},
        {"inner space kept", "a b", "a b"},
        {"empty", "", std::nullopt},
        {"only white space", " \n\t ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeKey("old-key");
        SettingsForm form;
        show(form);
        form.keyText = c.typed;
        EXPECT_EQ(save(form), SettingsForm::SaveResult::Saved);
        EXPECT_EQ(storedKey(), c.stored);
        EXPECT_EQ(parlivo::readDeepLKey(), c.stored);
    }
}

TEST_F(SettingsFormTest, ResetThenCancelStoresNothingAndTheNextShowHasTheStoredShortcut)
{
    translateShortcut().save(altSuperK);
    SettingsForm form;
    form.resetShortcut();
    EXPECT_EQ(form.shortcut, defaultShortcut);
    // Cancel only closes the window; the next opening loads again.
    form.loadForShow();
    EXPECT_EQ(form.shortcut, altSuperK);
    EXPECT_EQ(storedShortcut(), altSuperK);
    EXPECT_EQ(hotkeyChanged, 0);
}

TEST_F(SettingsFormTest, ResetThenSaveStoresTheDefaultShortcutAndAnnouncesIt)
{
    translateShortcut().save(altSuperK);
    SettingsForm form;
    form.resetShortcut();
    save(form);
    EXPECT_EQ(defaults.stringForKey("translateShortcut"), "Ctrl+Alt+Super+t");
    EXPECT_EQ(hotkeyChanged, 1);
}

TEST_F(SettingsFormTest, SaveWithoutChangesStillWritesEverythingAndPostsOnce)
{
    storeKey("same:fx");
    SettingsForm form;
    show(form);
    http.requests.clear();
    // The listener re-registers the shortcut: by then the new one and the key are stored.
    std::vector<KeyCombination> seenByListener;
    parlivo::services().notificationCenter.addObserver(
        "HotkeyChanged", [&] { seenByListener.push_back(storedShortcut()); });
    keys.storeCalls = 0;

    EXPECT_EQ(save(form), SettingsForm::SaveResult::Saved);
    EXPECT_EQ(hotkeyChanged, 1);
    EXPECT_EQ(seenByListener, std::vector{defaultShortcut});
    EXPECT_EQ(keys.storeCalls, 1);
    EXPECT_EQ(storedKey(), "same:fx");
    for (const char* key : {"translateShortcut", "homeLang", "otherLang"})
        EXPECT_TRUE(defaults.contains(key)) << key;
    EXPECT_EQ(defaults.stringForKey("homeLang"), "EN-US");
    EXPECT_EQ(defaults.stringForKey("otherLang"), "CS");
    // The usage line is refreshed for the key just stored.
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].headers[0].second, "DeepL-Auth-Key same:fx");
    EXPECT_EQ(form.usageText(), "Checking…");
}

TEST_F(SettingsFormTest, SaveStoresTheCodeOfEachSelectedNameOrTheTitleItself)
{
    struct Case {
        std::optional<std::string> homeTitle;
        std::optional<std::string> otherTitle;
        std::string home;
        std::string other;
    };
    const Case cases[] = {
        {"German", "Spanish (Latin American)", "DE", "ES-419"},
        {"Czech", "Czech", "CS", "CS"}, // the same language twice is not refused
        {"Klingon", "EN-US", "Klingon", "EN-US"}, // no display name: stored as shown
        {std::nullopt, std::nullopt, "PREVIOUS-HOME", "PREVIOUS-OTHER"}, // nothing selected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        Prefs::setHomeLang("PREVIOUS-HOME");
        Prefs::setOtherLang("PREVIOUS-OTHER");
        SettingsForm form;
        form.homeTitle = c.homeTitle;
        form.otherTitle = c.otherTitle;
        save(form);
        EXPECT_EQ(defaults.stringForKey("homeLang"), c.home);
        EXPECT_EQ(defaults.stringForKey("otherLang"), c.other);
    }
}

TEST_F(SettingsFormTest, AKeyTheKeyringRefusesIsReportedAndEverythingElseIsSaved)
{
    storeKey("old-key");
    keys.failStore = true;
    SettingsForm form;
    form.keyText = " new-key ";
    form.shortcut = altSuperK;
    form.homeTitle = "German";

    EXPECT_EQ(save(form), SettingsForm::SaveResult::KeyNotStored);
    EXPECT_EQ(form.usageText(), "Couldn't store the key in the keyring");
    EXPECT_TRUE(http.requests.empty()) << "an answer for the old key would cover the refusal";
    EXPECT_EQ(storedKey(), "old-key");
    EXPECT_EQ(storedShortcut(), altSuperK);
    EXPECT_EQ(hotkeyChanged, 1);
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(Prefs::otherLang(), "CS");

    // Removing the key is no write, so it still works.
    show(form);
    form.keyText = "";
    EXPECT_EQ(save(form), SettingsForm::SaveResult::Saved);
    EXPECT_EQ(storedKey(), std::nullopt);
}

TEST_F(SettingsFormTest, UsageWithoutAStoredKeySendsNothing)
{
    for (const auto& key : {std::optional<std::string>(), std::optional<std::string>("")}) {
        keys.items.clear();
        if (key)
            storeKey(*key);
        SettingsForm form;
        form.keyText = "typed:fx";
        form.refreshUsage();
        queue.runUntilIdle();
        EXPECT_EQ(form.usageText(), "Add a key to see your allowance");
        EXPECT_TRUE(http.requests.empty());
    }
}

TEST_F(SettingsFormTest, UsageAsksForTheStoredKeyNotTheTypedOne)
{
    storeKey("stored:fx");
    SettingsForm form;
    form.keyText = "typed-pro-key";
    form.refreshUsage();
    queue.runUntilIdle();
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].url, "https://free.test/v2/usage");
    EXPECT_EQ(http.requests[0].headers[0].second, "DeepL-Auth-Key stored:fx");
}

TEST_F(SettingsFormTest, AKeyWithAControlCharacterIsNeverSent)
{
    for (const std::string& key : {std::string("abc\r\nX-Injected: 1"), std::string("abc\tdef"),
             std::string("ab\0c", 4), std::string("abc\u0085")}) {
        storeKey(key);
        SettingsForm form;
        form.refreshUsage();
        queue.runUntilIdle();
        EXPECT_EQ(form.usageText(), "The key has a line break or control character");
    }
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(SettingsFormTest, UsageReadsCheckingUntilTheAnswerReachesTheMainQueue)
{
    storeKey("k:fx");
    SettingsForm form;
    std::vector<std::string> shown;
    std::vector<std::thread::id> threads;
    form.onUsageChange = [&] {
        shown.push_back(form.usageText());
        threads.push_back(std::this_thread::get_id());
    };
    form.refreshUsage();
    queue.runUntilIdle();
    EXPECT_EQ(form.usageText(), "Checking…");

    http.respond(allowance(0, 500000));
    EXPECT_EQ(form.usageText(), "Checking…") << "the answer came on the transport's thread";
    queue.runUntilIdle();
    // No setlocale() in this process: the C locale groups nothing.
    EXPECT_EQ(form.usageText(), "500000 of 500000 characters left");
    EXPECT_EQ(shown, (std::vector<std::string>{"Checking…", "500000 of 500000 characters left"}));
    EXPECT_EQ(threads, std::vector(2, std::this_thread::get_id()));
}

TEST_F(SettingsFormTest, AnAnswerAfterTheFormIsGoneDoesNothing)
{
    storeKey("k:fx");
    int changes = 0;
    auto form = std::make_unique<SettingsForm>();
    form->onUsageChange = [&changes] { ++changes; };
    form->refreshUsage();
    form->refreshUsage();
    queue.runUntilIdle();
    EXPECT_EQ(changes, 2);
    form.reset();

    http.respond(allowance(0, 500000));
    http.respond({"Couldn't connect to server", 0, ""});
    EXPECT_EQ(queue.runUntilIdle(), 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(SettingsFormTest, OverlappingQueriesEachWriteTheLineWhenTheirAnswerArrives)
{
    storeKey("k:fx");
    SettingsForm form;
    std::vector<std::string> shown;
    form.onUsageChange = [&] { shown.push_back(form.usageText()); };
    form.refreshUsage(); // as when shown
    form.refreshUsage(); // as when saved
    queue.runUntilIdle();
    ASSERT_EQ(http.pendingCount(), 2u);

    http.respond({std::nullopt, 403, R"({"message":"Forbidden"})"});
    queue.runUntilIdle();
    EXPECT_EQ(form.usageText(), "DeepL didn't accept this key");
    http.respond(allowance(1000, 500000));
    queue.runUntilIdle();
    EXPECT_EQ(form.usageText(), "499000 of 500000 characters left");
    EXPECT_EQ(shown,
        (std::vector<std::string>{
            "Checking…", "Checking…", "DeepL didn't accept this key", "499000 of 500000 characters left"}));
}

// A read that failed says nothing about the key: the field is empty because it
// was never filled, and Save must not clear the key the user still has.
TEST_F(SettingsFormTest, AKeyringThatCouldNotBeReadKeepsTheStoredKeyAndSaysSo)
{
    struct Case {
        const char* name;
        std::function<void()> breakKeyring;
        std::string usage;
    };
    const Case cases[] = {
        {"no answer", [this] { keys.failFind = true; }, "The keyring did not answer"},
        {"locked", [this] { keys.locked = true; }, "The keyring is locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys = MemorySecretStore();
        storeKey("kept:fx");
        c.breakKeyring();
        SettingsForm form;
        show(form);
        EXPECT_EQ(form.keyText, "");
        EXPECT_EQ(form.usageText(), c.usage);
        EXPECT_TRUE(http.requests.empty());

        // The keyring answers again by the time the user saves the empty field.
        keys.failFind = false;
        keys.locked = false;
        form.shortcut = altSuperK;
        EXPECT_EQ(save(form), SettingsForm::SaveResult::Saved);
        EXPECT_EQ(storedKey(), "kept:fx");
        EXPECT_EQ(keys.removeCalls, 0);
        EXPECT_EQ(storedShortcut(), altSuperK);
        ASSERT_EQ(http.requests.size(), 1u);
        EXPECT_EQ(http.requests[0].headers[0].second, "DeepL-Auth-Key kept:fx");
        http.requests.clear();

        // A key typed over the unread one is stored: the user meant it.
        c.breakKeyring();
        show(form);
        keys.failFind = false;
        keys.locked = false;
        form.keyText = "typed:fx";
        EXPECT_EQ(save(form), SettingsForm::SaveResult::Saved);
        EXPECT_EQ(storedKey(), "typed:fx");
        http.requests.clear();
    }
}

TEST_F(SettingsFormTest, SaveIntoALockedKeyringKeepsTheOldKeyAndSaysWhy)
{
    storeKey("old:fx");
    SettingsForm form;
    show(form);
    keys.locked = true;
    form.keyText = "new:fx";
    EXPECT_EQ(save(form), SettingsForm::SaveResult::KeyNotStored);
    EXPECT_EQ(form.usageText(), "The keyring is locked: the key was not stored");
    keys.locked = false;
    EXPECT_EQ(storedKey(), "old:fx");
}

// Every keyring call of one action shares its deadline; the save and the
// usage read after it are one action, the work happens off the main queue's
// current task, and nothing reaches the form after it is gone.
TEST_F(SettingsFormTest, KeyringWorkRunsLaterAndAnswersForAGoneFormAreDropped)
{
    storeKey("k:fx");
    auto form = std::make_unique<SettingsForm>();
    int loaded = 0;
    form->onKeyLoaded = [&loaded] { ++loaded; };
    form->loadForShow();
    form->keyText = "typed:fx";
    form->save();
    EXPECT_EQ(keys.findCalls + keys.storeCalls, 0) << "nothing is asked within the caller's task";
    form.reset();
    queue.runUntilIdle();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(storedKey(), "typed:fx") << "the save itself is carried out";
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(SettingsFormTest, TheLineUnderTheShortcutSaysHowThisDesktopTakesIt)
{
    using parlivo::HotkeyPath;
    const std::pair<HotkeyPath, const char*> lines[] = {
        {HotkeyPath::XServerGrab, nullptr},
        {HotkeyPath::SwayBinding, "Bound in sway through its IPC while Parlivo runs."},
        {HotkeyPath::KdeGlobalShortcuts, "Registered with KDE's global shortcuts."},
        {HotkeyPath::DesktopSettings,
            "This desktop gives programs no global shortcut. Bind\n\"parlivo --translate\" to a key in the desktop's "
            "keyboard settings."},
    };
    for (const auto& [path, line] : lines) {
        hotkey.desktopPath = path;
        const SettingsForm form;
        EXPECT_EQ(form.shortcutPathText() ? std::optional<std::string>(form.shortcutPathText()) : std::nullopt,
            line ? std::optional<std::string>(line) : std::nullopt)
            << static_cast<int>(path);
    }
    // Without a shortcut service at all, as in a program that takes none.
    parlivo::services().globalHotkey = nullptr;
    EXPECT_EQ(SettingsForm().shortcutPathText(), nullptr);
}

TEST_F(SettingsFormTest, EachLanguageKeepsItsOwnFormalityAndOnlyWhereDeepLHasOne)
{
    using parlivo::Formality;
    Prefs::setHomeLang("DE");
    Prefs::setOtherLang("CS");
    Prefs::setFormalityFor("DE", Formality::Formal);
    defaults.setString("formality/CS", "formal"); // from a hand-edited file: Czech has none
    SettingsForm form;
    EXPECT_EQ(form.homeFormality, Formality::Formal);
    EXPECT_EQ(form.otherFormality, Formality::Default);

    form.homeTitle = "Japanese";
    form.homeFormality = Formality::Informal;
    form.otherFormality = Formality::Informal;
    save(form);
    EXPECT_EQ(defaults.stringForKey("formality/JA"), "informal");
    EXPECT_EQ(defaults.stringForKey("formality/DE"), "formal"); // German keeps its own
    EXPECT_EQ(defaults.stringForKey("formality/CS"), "formal"); // nothing is written for Czech

    form.homeTitle = "German";
    form.loadForShow();
    EXPECT_EQ(form.homeFormality, Formality::Informal); // the stored title is shown again: Japanese
}
