#pragma once

#include <string>

namespace parlivo {

// The program's own loadable modules: the core module (CoreModule.h) and the
// Wayland services (WaylandModule.h), in the library folder the install puts
// them in, found from the running program's folder, which the build tree lays
// out the same way. A program and its modules come from one build; each
// module answers only to the id of the build it came from, so a module left
// from another build refuses to load.

// The file `fileName` in the modules' folder.
std::string modulePath(const char* fileName);

// The id of this build, which the program asks its modules for.
const char* moduleBuildId();

// The module at `path`, loaded for good (it is never unloaded) with its
// symbols kept to itself: its entry `symbol`, or nothing with `error` saying
// why.
void* moduleEntry(const std::string& path, const char* symbol, std::string& error);

struct WaylandModule;

// The Wayland module (platform/wayland/WaylandModule.h), loaded the first time
// it is asked for, on the thread that starts the program; nothing, with
// `error` saying why, when it cannot be.
const WaylandModule* waylandModule(std::string& error);

} // namespace parlivo
