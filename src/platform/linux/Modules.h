#pragma once

#include <string>

namespace parlivo {

// The program's own loadable modules: the core module (CoreModule.h) and the
// Wayland services (WaylandModule.h), in the library folder the install puts
// them in, found from the running program's folder, which the build tree lays
// out the same way. A program and its modules come from one build; each
// module answers only to the version it was built with.

// The file `fileName` in the modules' folder.
std::string modulePath(const char* fileName);

// The version the program asks its modules for.
const char* moduleVersion();

// The module at `path`, loaded for good (it is never unloaded) with its
// symbols kept to itself: its entry `symbol`, or nothing with `error` saying
// why.
void* moduleEntry(const std::string& path, const char* symbol, std::string& error);

} // namespace parlivo
