#pragma once

#include <optional>
#include <string>

namespace parlivo {

// The DeepL API key, kept in the user's secret store and read afresh every
// time; this program holds no copy. An empty key means no key to every caller.

// The stored key exactly as saved, or nothing. When there is no current item,
// a key left by an older version under its own service name is taken over.
std::optional<std::string> readDeepLKey();

// Stores `key` exactly as given, replacing the stored one; the empty key
// removes it. True when the store now holds what was asked for. A failed write
// keeps the previous key.
bool saveDeepLKey(const std::string& key);

} // namespace parlivo
