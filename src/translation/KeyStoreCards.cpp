#include "translation/KeyStoreCards.h"

#include <QCoreApplication>

namespace parlivo {

namespace {

std::string text(const char* source)
{
    return QCoreApplication::translate("KeyStoreCards", source).toStdString();
}

} // namespace

OutcomeCard keyringLockedCard()
{
    return {text(QT_TRANSLATE_NOOP("KeyStoreCards", "Keyring locked")),
        text(QT_TRANSLATE_NOOP("KeyStoreCards",
            "Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, "
            "then press the shortcut again.")),
        std::nullopt, false};
}

OutcomeCard keyringSilentCard()
{
    return {text(QT_TRANSLATE_NOOP("KeyStoreCards", "Keyring not answering")),
        text(QT_TRANSLATE_NOOP("KeyStoreCards",
            "The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.")),
        std::nullopt, false};
}

} // namespace parlivo
