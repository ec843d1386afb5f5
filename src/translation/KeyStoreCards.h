#pragma once

#include "translation/OutcomeCard.h"

namespace parlivo {

// What a press shows when the keyring could not give the key: it may well
// hold one, so the settings window (with an empty key field) would mislead.

// The keyring is locked; the desktop's unlock prompt has been asked for.
OutcomeCard keyringLockedCard();

// The keyring could not be asked, or did not answer in time.
OutcomeCard keyringSilentCard();

} // namespace parlivo
