#pragma once

#include <string>
#include <vector>

namespace parlivo {

// The answers of a modal alert: its first, second and third button.
namespace AlertResponse {
inline constexpr int firstButton = 1000;
inline constexpr int secondButton = 1001;
inline constexpr int thirdButton = 1002;
} // namespace AlertResponse

// One alert: a message, the text that explains it, and its buttons in order.
struct Alert {
    std::string messageText;
    std::string informativeText;
    std::vector<std::string> buttons;
};

// Modal alerts. Main thread only.
class Alerts {
public:
    virtual ~Alerts() = default;

    // Brings the program to the front, shows `alert` above every other window
    // and waits until the user picks a button: AlertResponse::firstButton for
    // the first, one more for each next one.
    virtual int runModal(const Alert& alert) = 0;
};

} // namespace parlivo
