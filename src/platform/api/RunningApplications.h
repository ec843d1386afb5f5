#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace parlivo {

// The other programs running on the desktop, found by window class.
class RunningApplications {
public:
    // A running program as the desktop names it; only meaningful to activate().
    using Application = std::uint64_t;

    virtual ~RunningApplications() = default;

    // The running programs whose windows carry one of `windowClasses` as
    // either part of WM_CLASS, in any letter case, in the order the desktop
    // lists them; empty when none runs.
    virtual std::vector<Application> withWindowClass(const std::vector<std::string>& windowClasses) = 0;

    // Brings `application` to the front with the keyboard. The desktop does it
    // in its own time; a program gone in between is left alone.
    virtual void activate(Application application) = 0;
};

} // namespace parlivo
