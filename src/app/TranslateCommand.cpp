#include "app/App.h"

#include "platform/Beep.h"
#include "platform/EventPermission.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Services.h"
#include "selection/GrabSelection.h"
#include "settings/SettingsWindowController.h"
#include "translation/KeyStore.h"
#include "translation/KeyStoreCards.h"
#include "translation/Translate.h"

#include <QPointer>

namespace parlivo {

void App::trigger()
{
    // The copy is for the window under the card, not for the card: it goes
    // first and hands the keyboard back.
    card_.close();
    // Without the permission the copy keystroke cannot reach anyone: ask first.
    if (!services().eventPermission->preflightPostEventAccess()) {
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
