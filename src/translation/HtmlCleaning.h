#pragma once

#include <string>
#include <string_view>

namespace parlivo {

// The HTML a program copied, without what must never travel to DeepL nor be
// pasted back into another program: comments, doctype and processing
// instructions; script, style and the elements that load or run something
// (iframe, object, embed, frame, frameset, noscript, template, meta, link,
// base, param) with their content; event attributes (on...), srcdoc, and links or
// sources whose address runs code (javascript:, vbscript:, data:text/html),
// however its letters are spelt or entity-encoded. Everything else stays as
// it was, tags re-quoted; a "<" that starts no tag becomes "&lt;".
std::string cleanedHtml(std::string_view html);

} // namespace parlivo
