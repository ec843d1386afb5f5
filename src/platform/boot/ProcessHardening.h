#pragma once

namespace parlivo {

// What both programs settle first thing in main(), before any thread or Qt.
//
// The process becomes non-dumpable: no core file, and no other process of the
// same user may attach to it or read its memory, which holds the API key
// while a request is made.
//
// Per-user files go to the home directory: where HOME is missing or relative,
// it is set from the password database; a relative XDG_CONFIG_HOME,
// XDG_DATA_HOME or XDG_CACHE_HOME is dropped, as the base-directory rules
// ask. Without any home directory, HOME stays unset.
void hardenProcess();

} // namespace parlivo
