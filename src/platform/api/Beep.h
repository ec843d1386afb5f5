#pragma once

namespace parlivo {

// The system's alert sound, the answer to input the program refuses.
class Beep {
public:
    virtual ~Beep() = default;

    // Sounds the alert once; silent where the system has no sound.
    virtual void beep() = 0;
};

} // namespace parlivo
