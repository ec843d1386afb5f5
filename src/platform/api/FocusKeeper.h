#pragma once

namespace parlivo {

// Keeps the keyboard focus of the program the user works in while one of our
// windows borrows it: a window that takes the keyboard remembers who had it
// before it shows and gives it back when it goes, so that program keeps its
// place (and its selection) as if we had never been there.
class FocusKeeper {
public:
    virtual ~FocusKeeper() = default;

    // Remembers the window that has the keyboard focus now, replacing what was
    // remembered before.
    virtual void remember() = 0;

    // Gives the focus back to the remembered window. True when that window has
    // it afterwards (also when it never lost it); false when nothing usable was
    // remembered, the window is gone, or the focus could not be moved.
    virtual bool restore() = 0;

    // Gives the focus back only when it fell on no window at all (the window
    // that had it went away and took it along); where it is on any window, a
    // click or the window manager put it there, and it stays. True when the
    // remembered window has it afterwards.
    virtual bool restoreIfDropped() = 0;
};

} // namespace parlivo
