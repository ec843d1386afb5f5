#pragma once

namespace parlivo {

// Asks before every kept translation goes: true when the user chose
// "Clear History", false for Cancel. Main thread only.
bool confirmClearHistory();

} // namespace parlivo
