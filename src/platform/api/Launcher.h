#pragma once

#include <functional>

namespace parlivo {

// Starting this program once more, and ending the running one.
class Launcher {
public:
    using Completion = std::function<void(bool started)>;

    virtual ~Launcher() = default;

    // Asks the desktop for a new instance of this program from its own
    // executable, even though this one runs. `completion` runs once, on any
    // thread, when the request is done, saying whether the instance started.
    virtual void openNewInstance(Completion completion) = 0;

    // Ends the program, as its Quit entry does.
    virtual void terminate() = 0;
};

} // namespace parlivo
