#pragma once

#include <string>

namespace parlivo {

// Replaces the file at `path` with `content` in one step: the bytes go into a
// fresh file of an unpredictable name beside it, which is then renamed over
// `path`. Readers see the old content or the new one, never a part. Whatever
// stands at `path` (a file, a symbolic link planted there) is replaced, never
// followed. False when nothing was replaced, with errno telling why; no stray
// file is left then.
bool writeFileAtomically(const std::string& path, const std::string& content);

// The directory for temporary files: TMPDIR when it is set and not empty,
// otherwise /tmp.
std::string temporaryDirectory();

} // namespace parlivo
