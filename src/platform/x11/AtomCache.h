#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace parlivo {

// Atoms and their names on one connection, each asked of the server once: an
// atom keeps its name for as long as the server runs. Many are asked for in one
// go, so a list of a thousand costs one wait and not a thousand.
class AtomCache {
public:
    explicit AtomCache(xcb_connection_t* connection);

    // The atoms of `names`, in order; empty when the server did not answer.
    std::vector<xcb_atom_t> intern(const std::vector<std::string_view>& names);
    // The atom of `name`, or XCB_NONE.
    xcb_atom_t intern(std::string_view name);

    // The names of `atoms`, in order; an atom the server does not know (or
    // XCB_NONE) has no name, which is not the same as the empty name.
    std::vector<std::optional<std::string>> names(const std::vector<xcb_atom_t>& atoms);

private:
    xcb_connection_t* c_;
    std::unordered_map<std::string, xcb_atom_t> atomsByName_;
    std::unordered_map<xcb_atom_t, std::string> namesByAtom_;
};

} // namespace parlivo
