#include "app/TranslateCommand.h"

#include "app/Onboarding.h"
#include "card/Card.h"
#include "platform/Beep.h"
#include "platform/EventPermission.h"
#include "platform/FocusedSelection.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Services.h"
#include "selection/GrabSelection.h"
#include "settings/SettingsWindowController.h"
#include "translation/KeyStore.h"
#include "translation/KeyStoreCards.h"
#include "translation/OutcomeCard.h"
#include "translation/Translate.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSystemTrayIcon>

#include <chrono>
#include <utility>

namespace parlivo {

namespace {

// How long the card may take to get the keyboard focus before the selection
// is read all the same, in looks.
constexpr auto focusLook = std::chrono::milliseconds(20);
constexpr int focusLooks = 50;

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
    return content;
}

} // namespace

TranslateCommand::TranslateCommand(Onboarding& onboarding, std::function<SettingsWindowController&()> settings)
    : onboarding_(onboarding)
    , settings_(std::move(settings))
{
}

TranslateCommand::~TranslateCommand() = default;

void TranslateCommand::trigger()
{
    // The copy is for the window under the card, not for the card: it goes
    // first and hands the keyboard back.
    card_.close();
    // Without the permission the copy keystroke cannot reach anyone: ask first.
    // Where the selection is read through the card no keystroke is sent, and
    // the translation goes ahead; a permission the user could give is asked
    // for at start-up.
    if (!services().focusedSelection && !services().eventPermission->preflightPostEventAccess()) {
        onboarding_.askAccessibility();
        return;
    }
    QPointer<TranslateCommand> self(this);
    // Read in the background: a keyring that does not answer must not freeze the interface.
    inKeyringAction(lookUpDeepLKey, [self](const StoredKey& stored) {
        if (!self)
            return;
        if (stored.state == StoredKey::State::Locked) {
            requestDeepLKeyUnlock();
            self->showCard(cardContent(keyringLockedCard()));
            return;
        }
        if (stored.state == StoredKey::State::NoAnswer) {
            self->showCard(cardContent(keyringSilentCard()));
            return;
        }
        // Untrimmed on purpose: a wrong key is DeepL's to reject.
        if (stored.key.empty()) {
            self->settings_().showAndFocus();
            return;
        }
        // The last press wins: an older one's outcome never replaces its card.
        const auto press = ++self->presses_;
        if (services().focusedSelection) {
            self->readThroughCard(press);
            return;
        }
        const bool accepted = grabSelection([self, press](const Captured& captured) {
            if (self)
                self->translateCaptured(captured, press);
        });
        if (!accepted) {
            --self->presses_;
            services().beep->beep();
        }
    });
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
    const Card* panel = card_.panel();
    // Closed before it got the focus: the user does not want it any more.
    if (!panel || !panel->isVisible())
        return;
    if (!panel->isActiveWindow() && looksLeft > 0) {
        QPointer<TranslateCommand> self(this);
        services().mainQueue->asyncAfter(focusLook, [self, press, looksLeft] {
            if (self)
                self->readWhenFocused(press, looksLeft - 1);
        });
        return;
    }
    if (!panel->isActiveWindow())
        qCWarning(lcCapture) << "the card never got the keyboard focus; the selection reads as empty";
    Captured captured;
    // The text the focused client reads; the clipboard stays as it is.
    captured.text = services().focusedSelection->read();
    qCInfo(lcCapture) << "read through the card:" << (captured.text ? captured.text->size() : 0) << "bytes";
    translateCaptured(captured, press);
}

void TranslateCommand::translateCaptured(const Captured& captured, std::uint64_t press)
{
    if (press != presses_)
        return;
    if (captured.clipboardUnanswered) {
        showCard(cardContent(clipboardUnansweredCard()));
        return;
    }
    if (isNothingSelected(captured.text)) {
        showCard(cardContent(nothingSelectedCard()));
        return;
    }
    QPointer<TranslateCommand> self(this);
    qCInfo(lcTiming, "translate request %.1f", timingNow());
    // Trimming only decides emptiness: DeepL and the card get the text as copied.
    translateSmart(*captured.text,
        [self, original = *captured.text, window = captured.window, press](
            const std::optional<std::string>& translation, const std::string& sourceName, const std::string& target,
            const std::optional<std::string>& error) {
            // The card's words are plain values, made wherever this runs.
            CardContent content
                = cardContent(translationCard(translation, sourceName, target, error, original), window);
            // Any thread may deliver this, and it may be this very call: the
            // card is only touched from a task of its own on the main queue.
            services().mainQueue->async([self, content = std::move(content), press]() mutable {
                qCInfo(lcTiming, "translate outcome %.1f", timingNow());
                if (self)
                    self->showTranslation(std::move(content), press);
            });
        });
}

void TranslateCommand::showTranslation(CardContent content, std::uint64_t press)
{
    if (press == presses_)
        showCard(std::move(content));
}

void TranslateCommand::showCard(CardContent content)
{
    if (const auto notice = takeNoTrayNotice())
        content.body += "\n\n" + *notice;
    card_.show(std::move(content));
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
