#include "app/App.h"

#include "platform/EventPermission.h"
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
    // Without the permission the copy keystroke cannot reach anyone: ask first.
    if (!services().eventPermission->preflightPostEventAccess()) {
        askAccessibility();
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
        grabSelection([self](Captured captured) {
            if (!self)
                return;
            if (captured.clipboardUnanswered)
                self->showCard(clipboardUnansweredCard());
            else
                self->translateCaptured(captured.text);
        });
    });
}

void App::translateCaptured(const std::optional<std::string>& captured)
{
    if (isNothingSelected(captured)) {
        showCard(nothingSelectedCard());
        return;
    }
    QPointer<App> self(this);
    // Trimming only decides emptiness: DeepL and the card get the text as copied.
    translateSmart(*captured,
        [self, captured = *captured](std::optional<std::string> translation, std::string sourceName, std::string target,
            std::optional<std::string> error) {
            // Any thread may deliver this, and it may be this very call: the
            // card is only touched from a task of its own on the main queue.
            services().mainQueue->async([self, translation = std::move(translation), sourceName = std::move(sourceName),
                                            target = std::move(target), error = std::move(error), captured] {
                if (self)
                    self->showTranslation(translation, sourceName, target, error, captured);
            });
        });
}

void App::showTranslation(const std::optional<std::string>& translation, const std::string& sourceName,
    const std::string& target, const std::optional<std::string>& error, const std::string& captured)
{
    // Copy and Replace act on this, so it is in place before the card shows them.
    if (translation)
        card_.translationText = *translation;
    showCard(translationCard(translation, sourceName, target, error, captured));
}

void App::showCard(const OutcomeCard& outcome)
{
    std::string body = outcome.body;
    if (const auto notice = takeNoTrayNotice())
        body += "\n\n" + *notice;
    card_.show(outcome.header, body, outcome.original, outcome.copyEnabled, false);
}

} // namespace parlivo
