#include "translation/KeyStoreCards.h"

namespace parlivo {

OutcomeCard keyringLockedCard()
{
    return {"Keyring locked",
        "Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, "
        "then press the shortcut again.",
        std::nullopt, false};
}

OutcomeCard keyringSilentCard()
{
    return {"Keyring not answering",
        "The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.", std::nullopt,
        false};
}

} // namespace parlivo
