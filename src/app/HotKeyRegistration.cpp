#include "app/App.h"

#include "hotkey/Hotkey.h"
#include "platform/GlobalHotKey.h"
#include "platform/Services.h"

#include <QAction>

namespace parlivo {

void App::registerHotKey()
{
    // The service drops the current registration first, even when the stored
    // combination is the same one, so there is never more than one. It runs
    // the handler from the main queue, never inside the key event itself.
    const bool registered = services().globalHotKey->registerEventHotKey(Hotkey::keyCode(), Hotkey::carbonMods(), [] {
        if (shared)
            shared->trigger();
    });
    // The entry names the stored combination even when it could not be had:
    // the entry itself still runs the command.
    if (translateItem_)
        translateItem_->setText(translateEntryTitle());
    if (!registered) {
        showCard({"Translate",
            "Couldn't register " + Hotkey::label() + " — another app already owns it. Pick another in Settings.",
            std::nullopt, false});
    }
}

} // namespace parlivo
