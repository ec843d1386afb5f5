#pragma once

namespace parlivo {

// Whether the desktop starts the program when the user logs in. The state is
// the desktop's, read anew on every call, so a change made outside the program
// is seen at once.
class LoginItem {
public:
    virtual ~LoginItem() = default;

    // True only when the desktop will start the program at the next login.
    virtual bool isEnabled() = 0;

    // Asks the desktop to start the program at login; false when that failed.
    virtual bool registerItem() = 0;

    // Asks the desktop to stop starting it; false when that failed. Nothing to
    // remove counts as success.
    virtual bool unregisterItem() = 0;
};

} // namespace parlivo
