#pragma once

#include <string>
#include <string_view>

namespace parlivo {

// What Replace may paste into a terminal, where a line break at the end runs
// the line at a prompt and a control character is a command to the terminal
// (an escape could end a bracketed paste early and type the rest as keys):
// the text without its trailing line breaks and without any control
// character but tabs and the line breaks inside it. UTF-8 in and out.
std::string safeForTerminal(std::string_view text);

} // namespace parlivo
