#include "platform/x11/AtomCache.h"

#include "platform/x11/X11Connection.h"

#include <utility>

namespace parlivo {

AtomCache::AtomCache(xcb_connection_t* connection)
    : c_(connection)
{
}

std::vector<xcb_atom_t> AtomCache::intern(const std::vector<std::string_view>& names)
{
    std::vector<std::pair<std::string_view, xcb_intern_atom_cookie_t>> asked;
    for (const auto name : names) {
        if (!atomsByName_.contains(std::string(name)))
            asked.emplace_back(name, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    }
    bool answered = true;
    for (const auto& [name, cookie] : asked) {
        XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c_, cookie, nullptr));
        if (!reply) {
            answered = false;
            continue;
        }
        atomsByName_.emplace(name, reply->atom);
        namesByAtom_.emplace(reply->atom, name);
    }
    if (!answered)
        return {};
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(names.size());
    for (const auto name : names)
        atoms.push_back(atomsByName_.at(std::string(name)));
    return atoms;
}

xcb_atom_t AtomCache::intern(std::string_view name)
{
    const auto atoms = intern(std::vector<std::string_view>{name});
    return atoms.empty() ? xcb_atom_t{XCB_NONE} : atoms.front();
}

std::vector<std::optional<std::string>> AtomCache::names(const std::vector<xcb_atom_t>& atoms)
{
    std::vector<std::pair<xcb_atom_t, xcb_get_atom_name_cookie_t>> asked;
    for (const auto atom : atoms) {
        if (atom != XCB_NONE && !namesByAtom_.contains(atom))
            asked.emplace_back(atom, xcb_get_atom_name(c_, atom));
    }
    for (const auto& [atom, cookie] : asked) {
        xcb_generic_error_t* error = nullptr;
        XcbReply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c_, cookie, &error));
        std::free(error);
        if (!reply)
            continue;
        std::string name(
            xcb_get_atom_name_name(reply.get()), static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
        atomsByName_.emplace(name, atom);
        namesByAtom_.emplace(atom, std::move(name));
    }
    std::vector<std::optional<std::string>> found;
    found.reserve(atoms.size());
    for (const auto atom : atoms) {
        const auto known = namesByAtom_.find(atom);
        found.push_back(known == namesByAtom_.end() ? std::nullopt : std::optional<std::string>(known->second));
    }
    return found;
}

} // namespace parlivo
