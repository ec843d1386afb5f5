#pragma once

#include "platform/api/Pasteboard.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How clipboard content is named and encoded on X: which targets are content,
// the plain-text targets and their encodings. Pure functions, no display.
namespace parlivo::x11 {

// False for targets that are operations of the selection protocol. Every
// other target may hold something of the user's, server resources and other
// renderings of an image included.
bool isContent(std::string_view target);

// The plain-text targets, best first.
inline constexpr std::string_view utf8String = "UTF8_STRING";
inline constexpr std::string_view latin1String = "STRING";
inline constexpr std::string_view textTargets[] = {utf8String, "text/plain;charset=utf-8", "text/plain", latin1String};

// Where a rich editor offers the same content as HTML.
inline constexpr std::string_view htmlTarget = "text/html";

std::string latin1ToUtf8(std::string_view latin1);
// Nothing when the text is not UTF-8 or has a character outside Latin-1.
std::optional<std::string> utf8ToLatin1(std::string_view utf8);

// The targets offered for plain text, each with its bytes; STRING only when
// the text fits Latin-1.
std::vector<std::pair<std::string, std::string>> plainTextEntries(const std::string& utf8);

// The plain text of an item, as UTF-8, by the best text target it has.
std::optional<std::string> textOf(const PasteboardItem& item);
// That text with the item's text/html, when it has one.
std::optional<Pasteboard::TextWithHtml> textWithHtmlOf(const PasteboardItem& item);

} // namespace parlivo::x11
