#include "app/TranslateCommand.h"

#include "app/Onboarding.h"
#include "card/Card.h"
#include "history/TranslationHistory.h"
#include "platform/api/Beep.h"
#include "platform/api/FocusedSelection.h"
#include "platform/api/HttpTransport.h"
#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Services.h"
#include "platform/api/TypingAccess.h"
#include "selection/GrabSelection.h"
#include "settings/SettingsWindowController.h"
#include "translation/DeepLRequest.h"
#include "translation/HtmlCleaning.h"
#include "translation/HtmlPlainText.h"
#include "translation/KeyStore.h"
#include "translation/KeyStoreCards.h"
#include "translation/LanguageName.h"
#include "translation/OutcomeCard.h"
#include "translation/Prefs.h"
#include "translation/Translate.h"
#include "translation/TranslateInto.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSystemTrayIcon>

#include <chrono>
#include <memory>
#include <utility>

namespace parlivo {

namespace {

// How long the card may take to get the keyboard focus before the selection
// is read all the same, in looks.
constexpr auto focusLook = std::chrono::milliseconds(20);
constexpr int focusLooks = 50;
// Past the card's first paint: when the translation goes into the history
// and its target among those used last.
constexpr auto writesAfterCard = std::chrono::milliseconds(200);
// How long an outcome may take before the card shows that it is on its way.
constexpr auto waitingCardAfter = std::chrono::milliseconds(250);

constexpr const char* noTrayNotice = QT_TRANSLATE_NOOP("App",
    "This desktop has no system tray, so Parlivo's icon and its menu can't be shown. Add a system tray "
    "(notification area) to your panel: the icon appears there, and Settings… is in its menu.");

// The card of `outcome`. Where the outcome enables Copy and Replace, they act
// on its body, the translation exactly as it came, and Replace pastes into
// `pasteWindow`.
CardContent cardContent(const OutcomeCard& outcome, FocusedProgram::Window pasteWindow = FocusedProgram::noWindow)
{
    CardContent content{.header = outcome.header, .body = outcome.body, .original = outcome.original};
    if (outcome.copyEnabled)
        content.translation = CardContent::Translation{.text = outcome.body, .pasteWindow = pasteWindow};
    content.originalWindow = pasteWindow;
    return content;
}

// The card of a finished translation into `target`: its header names the
// target, which the card offers to change; a translation counts as used.
CardContent translatedContent(const std::optional<std::string>& translation, const std::string& sourceName,
    const std::string& target, const std::optional<std::string>& error, const std::optional<std::string>& notice,
    const std::string& original, FocusedProgram::Window window)
{
    CardContent content = cardContent(translationCard(translation, sourceName, target, error, original), window);
    // Under the translation, which Copy and Replace still take alone.
    if (notice)
        content.body += "\n\n" + *notice;
    if (!translation)
        return content;
    const std::string name = languageName(target);
    if (const auto start = content.header.rfind(name); start != std::string::npos)
        content.target = CardContent::Target{.code = target, .start = start, .length = name.size()};
    return content;
}

// The HTML of a capture to translate instead of its text: cleaned, and only
// while it holds text and fits one translation (a document's styles can make
// it far longer than its text); else the text goes as before.
std::optional<std::string> htmlToTranslate(const Captured& captured)
{
    if (!captured.html)
        return std::nullopt;
    std::string cleaned = cleanedHtml(*captured.html);
    if (cleaned.size() > maxTranslatedBytes || isNothingSelected(plainTextOfHtml(cleaned))) {
        qCInfo(lcApp) << "the copied HTML is too long or holds no text: the plain text is translated";
        return std::nullopt;
    }
    return cleaned;
}

// The card of a translation of `sentHtml` where that is set: the plain text
// of the translated HTML is shown and copied, and the HTML, cleaned once more
// since it comes back from the network, goes beside it.
CardContent translatedContent(const std::optional<std::string>& translation, const std::string& sourceName,
    const std::string& target, const std::optional<std::string>& error, const std::optional<std::string>& notice,
    const std::string& original, FocusedProgram::Window window, const std::optional<std::string>& sentHtml)
{
    if (!sentHtml || !translation)
        return translatedContent(translation, sourceName, target, error, notice, original, window);
    std::string html = cleanedHtml(*translation);
    CardContent content = translatedContent(plainTextOfHtml(html), sourceName, target, error, notice, original, window);
    if (content.translation)
        content.translation->html = std::move(html);
    content.originalHtml = sentHtml;
    return content;
}

// The card to type into: "No text selected." where a press found none.
CardContent typingContent(const OutcomeCard& outcome, const std::string& text)
{
    CardContent content = cardContent(outcome);
    content.original = text;
    content.typed = true;
    content.editing = true;
    return content;
}

// A text read off the screen: the card goes under its area, and there is no
// selection to replace.
void fromScreen(CardContent& content, const ReadOffScreen& screen)
{
    content.area = screen.area;
    content.typed = true;
    content.originalWindow = FocusedProgram::noWindow;
    if (content.translation)
        content.translation->pasteWindow = FocusedProgram::noWindow;
    if (screen.note)
        content.body += "\n\n" + *screen.note;
}

std::vector<std::vector<TargetChoice>> targetChoices(const std::string& current)
{
    std::vector<std::vector<TargetChoice>> groups;
    for (const auto& group :
        TranslateInto::menu(current, Prefs::homeLang(), Prefs::otherLang(), TranslateInto::recent())) {
        auto& choices = groups.emplace_back();
        for (const Lang* lang : group)
            choices.push_back({lang->code, shownName(*lang)});
    }
    return groups;
}

} // namespace

TranslateCommand::TranslateCommand(
    Onboarding& onboarding, std::function<SettingsWindowController&()> settings, TranslationHistory* history)
    : onboarding_(onboarding)
    , settings_(std::move(settings))
    , history_(history)
{
    QPointer<TranslateCommand> self(this);
    card_.setRequests({.targets = targetChoices, .translate = [self](const TranslationRequest& request) {
                           if (self)
                               self->translateForCard(request);
                       }});
}

TranslateCommand::~TranslateCommand()
{
    // A translation shown just before the program ends is kept all the same.
    keepLastOutcome();
}

void TranslateCommand::trigger()
{
    // One press captures and one waits, as the capture allows; any more,
    // however many arrive (a flood of Translate calls on the bus), is
    // answered at once with nothing done and one beep.
    if (pending_ >= mostPending) {
        qCInfo(lcCapture) << "a capture runs and another waits: this press is dropped";
        if (!beepedWhileBusy_) {
            beepedWhileBusy_ = true;
            services().beep->beep();
        }
        return;
    }
    // The copy is for the window under the card, not for the card: it goes
    // first and hands the keyboard back. A pinned card stays for the outcome.
    if (card_.pinned())
        card_.handBackKeyboard();
    else
        card_.close();
    // Without the permission the copy keystroke cannot reach anyone: ask first.
    // Where the selection is read through the card no keystroke is sent, and
    // the translation goes ahead; a permission the user could give is asked
    // for at start-up.
    if (!services().focusedSelection && !services().typingAccess->canSendKeys()) {
        onboarding_.askAccessibility();
        return;
    }
    ++pending_;
    QPointer<TranslateCommand> self(this);
    // The press's number once its check passed: what its key is fetched for.
    auto press = std::make_shared<std::uint64_t>(0);
    // In the background: a keyring that does not answer must not freeze the
    // interface. The secret is read while the capture runs.
    readPressKey(
        [self, press](StoredKey::State state) {
            if (self)
                *press = self->keyChecked(state);
        },
        [self, press](HeldKey key) {
            if (self)
                self->keyFetched(*press, std::move(key));
        });
}

std::uint64_t TranslateCommand::keyChecked(StoredKey::State state)
{
    if (state != StoredKey::State::Found)
        pressDone();
    switch (state) {
    case StoredKey::State::Locked:
        requestDeepLKeyUnlock();
        showCard(cardContent(keyringLockedCard()));
        return 0;
    case StoredKey::State::NoAnswer:
        showCard(cardContent(keyringSilentCard()));
        return 0;
    case StoredKey::State::Absent:
        settings_().showAndFocus();
        return 0;
    case StoredKey::State::Found:
        break;
    }
    // The last press wins: an older one's outcome never replaces its card.
    const auto press = ++presses_;
    // A refused capture gives the press before it back what it had.
    const auto keyPressBefore = std::exchange(keyPress_, press);
    HeldKey keyBefore = std::exchange(pressKey_, nullptr);
    std::optional<Captured> awaitingBefore = std::exchange(awaitingKey_, std::nullopt);
    if (services().focusedSelection) {
        pressDone();
        readThroughCard(press);
        return press;
    }
    QPointer<TranslateCommand> self(this);
    const bool accepted = grabSelection([self, press](const Captured& captured) {
        if (!self)
            return;
        self->pressDone();
        self->translateCaptured(captured, press);
    });
    if (!accepted) {
        pressDone();
        --presses_;
        keyPress_ = keyPressBefore;
        pressKey_ = std::move(keyBefore);
        awaitingKey_ = std::move(awaitingBefore);
        services().beep->beep();
        return 0;
    }
    return press;
}

void TranslateCommand::keyFetched(std::uint64_t press, HeldKey key)
{
    if (press == 0 || press != presses_ || press != keyPress_)
        return;
    // Untrimmed on purpose: a wrong key is DeepL's to reject; an empty one is
    // no key, and the capture's outcome has no press to go to.
    if (key->state == StoredKey::State::Found && key->key.empty()) {
        keyPress_ = 0;
        awaitingKey_.reset();
        ++presses_;
        settings_().showAndFocus();
        return;
    }
    // While the keys are still down: the request finds its connection open.
    if (key->state == StoredKey::State::Found)
        services().http->warmUp(deeplHost(key->key, services().config));
    pressKey_ = std::move(key);
    if (auto captured = std::exchange(awaitingKey_, std::nullopt))
        translateCaptured(*captured, press);
}

bool TranslateCommand::keyReady(const StoredKey& stored)
{
    if (stored.state == StoredKey::State::Locked) {
        requestDeepLKeyUnlock();
        showCard(cardContent(keyringLockedCard()));
        return false;
    }
    if (stored.state == StoredKey::State::NoAnswer) {
        showCard(cardContent(keyringSilentCard()));
        return false;
    }
    // Untrimmed on purpose: a wrong key is DeepL's to reject.
    if (stored.key.empty()) {
        settings_().showAndFocus();
        return false;
    }
    return true;
}

void TranslateCommand::pressDone()
{
    --pending_;
    beepedWhileBusy_ = false;
}

void TranslateCommand::readThroughCard(std::uint64_t press)
{
    // The compositor serves the selection to the focused client only: the
    // card goes first and takes the focus, then reads it.
    card_.show({.header = QCoreApplication::translate("OutcomeCard", "Translate").toStdString(),
        .body = QCoreApplication::translate("TranslateCommand", "Reading the selection…").toStdString(),
        .spinner = true});
    readWhenFocused(press, focusLooks);
}

void TranslateCommand::readWhenFocused(std::uint64_t press, int looksLeft)
{
    if (press != presses_)
        return;
    const Card* cardWindow = card_.cardWindow();
    // Closed before it got the focus: the user does not want it any more.
    if (!cardWindow || !cardWindow->isVisible())
        return;
    if (!cardWindow->isActiveWindow() && looksLeft > 0) {
        QPointer<TranslateCommand> self(this);
        services().mainQueue->asyncAfter(focusLook, [self, press, looksLeft] {
            if (self)
                self->readWhenFocused(press, looksLeft - 1);
        });
        return;
    }
    if (!cardWindow->isActiveWindow())
        qCWarning(lcCapture) << "the card never got the keyboard focus; the selection reads as empty";
    Captured captured;
    // The text the focused client reads; the clipboard stays as it is.
    captured.text = services().focusedSelection->read();
    qCInfo(lcCapture) << "read through the card:" << (captured.text ? captured.text->size() : 0) << "bytes";
    translateCaptured(captured, press);
}

void TranslateCommand::translateCaptured(
    const Captured& captured, std::uint64_t press, const std::optional<ReadOffScreen>& screen)
{
    if (press != presses_)
        return;
    if (captured.clipboardUnanswered) {
        keyPress_ = 0;
        pressKey_.reset();
        showCard(cardContent(clipboardUnansweredCard()));
        return;
    }
    if (isNothingSelected(captured.text)) {
        keyPress_ = 0;
        pressKey_.reset();
        // Somewhere to type the text instead.
        showCard(typingContent(nothingSelectedCard(), {}));
        return;
    }
    if (!pressKey_) {
        awaitingKey_ = captured;
        return;
    }
    keyPress_ = 0;
    QPointer<TranslateCommand> self(this);
    unanswered_ = press;
    // Closing the waiting card ends the request.
    auto cancellation = std::make_shared<HttpCancellation>();
    services().mainQueue->asyncAfter(waitingCardAfter, [self, original = *captured.text, press, cancellation, screen] {
        if (self)
            self->showWaiting(original, press, cancellation, screen);
    });
    qCInfo(lcTiming, "translate request %.1f", timingNow());
    LanguageChoice choice;
    const auto html = htmlToTranslate(captured);
    choice.html = html.has_value();
    // Trimming only decides emptiness: DeepL and the card get the text as copied.
    translateSmart(
        html.value_or(*captured.text), choice,
        [self, original = *captured.text, window = captured.window, press, html, screen](
            const std::optional<std::string>& translation, const std::string& sourceName, const std::string& target,
            const std::optional<std::string>& error, const std::optional<std::string>& notice) {
            // The card's words are plain values, made wherever this runs.
            CardContent content
                = translatedContent(translation, sourceName, target, error, notice, original, window, html);
            if (screen)
                fromScreen(content, *screen);
            // A failed request is nothing to come back to.
            std::optional<HistoryEntry> kept;
            if (content.translation)
                kept = HistoryEntry{.time = std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                                .count(),
                    .sourceName = sourceName,
                    .sourceCode = languageNamed(sourceName).value_or(""),
                    .targetCode = target,
                    .original = original,
                    .translation = content.translation->text,
                    .pasteWindow = window};
            // Any thread may deliver this, and it may be this very call: the
            // card is only touched from a task of its own on the main queue.
            services().mainQueue->async([self, content = std::move(content), press, kept = std::move(kept)]() mutable {
                qCInfo(lcTiming, "translate outcome %.1f", timingNow());
                if (self)
                    self->showTranslation(std::move(content), press, std::move(kept));
            });
        },
        cancellation, std::exchange(pressKey_, nullptr));
}

void TranslateCommand::showWaiting(const std::string& original, std::uint64_t press,
    const std::shared_ptr<HttpCancellation>& cancellation, const std::optional<ReadOffScreen>& screen)
{
    if (press != presses_ || press != unanswered_)
        return;
    QPointer<TranslateCommand> self(this);
    CardContent waiting{.header = QCoreApplication::translate("OutcomeCard", "Translate").toStdString(),
        .body = QCoreApplication::translate("TranslateCommand", "Translating…").toStdString(),
        .original = original,
        .spinner = true};
    if (screen)
        waiting.area = screen->area;
    card_.show(std::move(waiting), [self, press, cancellation] {
        cancellation->cancel();
        if (!self || self->waitingCard_ != press)
            return;
        self->waitingCard_ = 0;
        self->abandoned_ = press;
        qCInfo(lcApp) << "the waiting card was closed: its request is cancelled";
    });
    waitingCard_ = press;
}

void TranslateCommand::showTranslation(CardContent content, std::uint64_t press, std::optional<HistoryEntry> kept)
{
    if (press != presses_)
        return;
    unanswered_ = 0;
    if (press == abandoned_)
        return;
    // What the last outcome left to write goes first, in its order.
    keepLastOutcome();
    if (content.target)
        unnotedTarget_ = content.target->code;
    if (kept && history_)
        unkept_ = std::move(*kept);
    if (press == waitingCard_) {
        waitingCard_ = 0;
        // The waiting card is on screen (closing it abandons the press).
        card_.update(withNoTrayNotice(std::move(content)));
    } else {
        showCard(std::move(content));
    }
    // Once the card is painted: a settings or history write waits for the
    // disk (fsync), and before the show it held the card back 10-60 ms.
    QPointer<TranslateCommand> self(this);
    services().mainQueue->asyncAfter(writesAfterCard, [self] {
        if (self)
            self->keepLastOutcome();
    });
}

void TranslateCommand::keepLastOutcome()
{
    if (unnotedTarget_)
        TranslateInto::noteUsed(*std::exchange(unnotedTarget_, std::nullopt));
    if (unkept_ && history_)
        history_->add(std::move(*std::exchange(unkept_, std::nullopt)));
}

void TranslateCommand::translateText(const std::string& text)
{
    // A newer outcome of an older press must not land in this card.
    ++presses_;
    showCard(typingContent(
        {QCoreApplication::translate("OutcomeCard", "Translate").toStdString(), {}, std::nullopt, false}, text));
    if (!isNothingSelected(text))
        card_.translateField();
}

void TranslateCommand::translateForCard(const TranslationRequest& request)
{
    const auto press = ++presses_;
    QPointer<TranslateCommand> self(this);
    auto completion = [self, request, press](const std::optional<std::string>& translation,
                          const std::string& sourceName, const std::string& target,
                          const std::optional<std::string>& error, const std::optional<std::string>& notice) {
        CardContent content = translatedContent(
            translation, sourceName, target, error, notice, request.text, request.pasteWindow, request.html);
        content.typed = request.typed;
        services().mainQueue->async([self, content = std::move(content), press]() mutable {
            if (!self || press != self->presses_)
                return;
            self->keepLastOutcome();
            if (content.target)
                TranslateInto::noteUsed(content.target->code);
            self->card_.update(std::move(content));
        });
    };
    LanguageChoice choice = request.target ? TranslateInto::choiceFor(*request.target) : LanguageChoice{};
    choice.html = request.html.has_value();
    translateSmart(request.html.value_or(request.text), choice, std::move(completion));
}

void TranslateCommand::showCard(CardContent content)
{
    card_.show(withNoTrayNotice(std::move(content)));
}

CardContent TranslateCommand::withNoTrayNotice(CardContent content)
{
    if (const auto notice = takeNoTrayNotice())
        content.body += "\n\n" + *notice;
    return content;
}

std::optional<std::string> TranslateCommand::takeNoTrayNotice()
{
    if (noTrayNoticeTaken_)
        return std::nullopt;
    noTrayNoticeTaken_ = true;
    // A tray added since start-up holds the icon by now: nothing to tell.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        return std::nullopt;
    return QCoreApplication::translate("App", noTrayNotice).toStdString();
}

} // namespace parlivo
