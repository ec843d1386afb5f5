#pragma once

#include <string>
#include <string_view>

namespace parlivo {

// The text a reader sees in `html`: tags left out, a line break for each
// <br> and the end of each block (paragraph, heading, list item, table row,
// div), the common entities and numeric references decoded, and the runs of
// white space HTML shows as one space made one space.
std::string plainTextOfHtml(std::string_view html);

} // namespace parlivo
