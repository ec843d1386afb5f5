#pragma once

#include <memory>
#include <string>

class QMessageBox;

namespace parlivo {

// The About box's credits, one line each: what the program does, the
// donation address as plain text, an empty line, and who translates.
std::string aboutCredits(const std::string& donationAddress);

// The About box: the symbol, the name and version of this build, and the
// credits. It does not block other windows.
std::unique_ptr<QMessageBox> makeAboutDialog(const std::string& credits);

} // namespace parlivo
