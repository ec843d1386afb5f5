#pragma once

#include <string>

namespace parlivo {

// The two chosen languages, kept in the user-defaults store. Every read asks
// the store, so a change made anywhere is seen by the next read. A missing
// value reads as its default, which is never written back; so does one too
// long to be a language code (over 64 bytes).
namespace Prefs {

// Text in any other language is translated into this one ("homeLang", default "EN-US").
std::string homeLang();
void setHomeLang(const std::string& code);

// Text in the home language is translated into this one ("otherLang", default "CS").
std::string otherLang();
void setOtherLang(const std::string& code);

} // namespace Prefs

} // namespace parlivo
