#include "app/App.h"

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
#include "translation/Translate.h"

#include <QPointer>

#include <chrono>

namespace parlivo {

namespace {

// How long the card may take to get the keyboard focus before the selection
// is read all the same, in looks.
constexpr auto focusLook = std::chrono::milliseconds(20);
constexpr int focusLooks = 50;

} // namespace

void App::trigger()
{
    // The copy is for the window under the card, not for the card: it goes
    // first and hands the keyboard back.
    card_.close();
    // Without the permission the copy keystroke cannot reach anyone: ask first.
    // Where no capture exists no keystroke is sent, and nobody could grant it.
    if (!services().focusedSelection && !services().eventPermission->preflightPostEventAccess()) {
        onboarding_.askAccessibility();
        return;
    }
    QPointer<App> self(this);
    // Read in the background: a keyring that does not answer must not freeze the interface.
    inKeyringAction(lookUpDeepLKey, [self](const StoredKey& stored) {
        if (!self)
            return;
        if (stored.state == StoredKey::State::Locked) {
            requestDeepLKeyUnlock();
            self->showCard(keyringLockedCard());
            return;
        }
        if (stored.state == StoredKey::State::NoAnswer) {
            self->showCard(keyringSilentCard());
            return;
        }
        // Untrimmed on purpose: a wrong key is DeepL's to reject.
        if (stored.key.empty()) {
            self->settings().showAndFocus();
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

void App::readThroughCard(std::uint64_t press)
{
    // The compositor serves the selection to the focused client only: the
    // card goes first and takes the focus, then reads it.
    card_.show("Translate", "Reading the selection…", std::nullopt, false, true);
    readWhenFocused(press, focusLooks);
}

void App::readWhenFocused(std::uint64_t press, int looksLeft)
{
    if (press != presses_)
        return;
    const Card* panel = card_.panel();
    // Closed before it got the focus: the user does not want it any more.
    if (!panel || !panel->isVisible())
        return;
    if (!panel->isActiveWindow() && looksLeft > 0) {
        QPointer<App> self(this);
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

void App::translateCaptured(const Captured& captured, std::uint64_t press)
{
    if (press != presses_)
        return;
    if (captured.clipboardUnanswered) {
        showCard(clipboardUnansweredCard());
        return;
    }
    if (isNothingSelected(captured.text)) {
        showCard(nothingSelectedCard());
        return;
    }
    QPointer<App> self(this);
    qCInfo(lcTiming, "translate request %.1f", timingNow());
    // Trimming only decides emptiness: DeepL and the card get the text as copied.
    translateSmart(*captured.text,
        [self, captured, press](std::optional<std::string> translation, std::string sourceName, std::string target,
            std::optional<std::string> error) {
            // Any thread may deliver this, and it may be this very call: the
            // card is only touched from a task of its own on the main queue.
            services().mainQueue->async([self, translation = std::move(translation), sourceName = std::move(sourceName),
                                            target = std::move(target), error = std::move(error), captured, press] {
                qCInfo(lcTiming, "translate outcome %.1f", timingNow());
                if (self)
                    self->showTranslation(translation, sourceName, target, error, captured, press);
            });
        });
}

void App::showTranslation(const std::optional<std::string>& translation, const std::string& sourceName,
    const std::string& target, const std::optional<std::string>& error, const Captured& captured, std::uint64_t press)
{
    if (press != presses_)
        return;
    // Copy and Replace act on this, so it is in place before the card shows them.
    if (translation) {
        card_.translationText = *translation;
        card_.pasteWindow = captured.window;
    }
    showCard(translationCard(translation, sourceName, target, error, *captured.text));
}

void App::showCard(const OutcomeCard& outcome)
{
    std::string body = outcome.body;
    if (const auto notice = takeNoTrayNotice())
        body += "\n\n" + *notice;
    card_.show(outcome.header, body, outcome.original, outcome.copyEnabled, false);
}

} // namespace parlivo
