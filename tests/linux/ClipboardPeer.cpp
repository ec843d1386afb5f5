// Another X client for the clipboard tests, doing what ordinary programs do
// and what only odd or hostile ones do:
//   clipboard_peer owner [SELECTION]  prints the owner's window id of CLIPBOARD
//                                 or SELECTION (0: none)
//   clipboard_peer silent         owns CLIPBOARD and never answers a request
//   clipboard_peer targets-only   owns CLIPBOARD, lists text/plain and image/png,
//                                 and never answers a request for either
//   clipboard_peer serve [--retake-on-targets] [--many N] VALUE... [--then VALUE...]
//                                 owns CLIPBOARD with these values; after --then,
//                                 the values a second window of ours takes the
//                                 clipboard with, once the first value was asked for
//     VALUE: --target NAME [--type TYPE] [--format 8|16|32] [--delay MS]
//            [--never | --stall | --incr] (--bytes TEXT | --file PATH)
//            --never: the request is never answered; --stall: an INCR transfer
//            that stops half-way; --incr: INCR in small chunks
//   clipboard_peer dump           prints each target of CLIPBOARD, one a line:
//                                 NAME TAB TYPE TAB FORMAT TAB SIZE TAB HASH TAB incr|whole,
//                                 or NAME TAB refused / unanswered
//   clipboard_peer manager [--never-answer]
//                                 a clipboard manager: owns CLIPBOARD_MANAGER and,
//                                 asked for SAVE_TARGETS, copies the clipboard
//                                 and serves it from then on; prints "saved N"
// The owning modes print "ready" once they own the selection and run until
// killed; they print "lost" when another client takes the selection.
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* c = nullptr;
xcb_window_t root = XCB_NONE;

xcb_atom_t intern(const std::string& name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

std::string atomName(xcb_atom_t atom)
{
    Reply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply)
        return "?";
    return std::string(
        xcb_get_atom_name_name(reply.get()), static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

xcb_window_t owner(xcb_atom_t selection)
{
    Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return reply ? reply->owner : XCB_NONE;
}

xcb_window_t newWindow()
{
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    return window;
}

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Events read while waiting for a particular one, handed out before new ones.
std::vector<xcb_generic_event_t*> pending;

xcb_generic_event_t* nextEvent(int timeoutMs)
{
    if (!pending.empty()) {
        auto* e = pending.front();
        pending.erase(pending.begin());
        return e;
    }
    xcb_flush(c);
    if (auto* e = xcb_poll_for_event(c))
        return e;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    if (::poll(&fd, 1, timeoutMs) <= 0)
        return nullptr;
    return xcb_poll_for_event(c);
}

// Waits for an event that `wanted` takes (it is freed); others stay pending.
template <typename Wanted> bool waitFor(Wanted wanted, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<xcb_generic_event_t*> others;
    bool found = false;
    while (!found) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        xcb_flush(c);
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e) {
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left));
            continue;
        }
        if (wanted(e)) {
            found = true;
            std::free(e);
        } else {
            others.push_back(e);
        }
    }
    pending.insert(pending.end(), others.begin(), others.end());
    return found;
}

struct Value {
    xcb_atom_t type = XCB_NONE;
    std::uint8_t format = 8;
    std::string bytes;
    bool incr = false;
};

std::optional<Value> takeProperty(xcb_window_t window, xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4), nullptr));
    if (!reply)
        return std::nullopt;
    return Value{reply->type, reply->format,
        std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))),
        false};
}

enum class Outcome { Data, Refused, Unanswered };

// Converts `selection` to `target` the way a plain requestor does, INCR included.
Outcome convert(xcb_window_t window, xcb_atom_t selection, xcb_atom_t target, Value& out, int timeoutMs = 1500)
{
    static const xcb_atom_t property = intern("_PEER_TRANSFER");
    static const xcb_atom_t incr = intern("INCR");
    xcb_delete_property(c, window, property);
    xcb_convert_selection(c, window, selection, target, property, XCB_CURRENT_TIME);
    xcb_atom_t answered = XCB_NONE;
    const bool notified = waitFor(
        [&](xcb_generic_event_t* e) {
            const auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(e);
            if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY || n->requestor != window || n->target != target)
                return false;
            answered = n->property;
            return true;
        },
        timeoutMs);
    if (!notified)
        return Outcome::Unanswered;
    if (answered == XCB_NONE)
        return Outcome::Refused;
    auto value = takeProperty(window, property);
    if (!value)
        return Outcome::Refused;
    if (value->type != incr) {
        out = std::move(*value);
        return Outcome::Data;
    }
    out = Value{XCB_NONE, 8, {}, true};
    for (;;) {
        const bool more = waitFor(
            [&](xcb_generic_event_t* e) {
                const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
                return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && n->window == window && n->atom == property
                    && n->state == XCB_PROPERTY_NEW_VALUE;
            },
            timeoutMs);
        if (!more)
            return Outcome::Unanswered;
        auto chunk = takeProperty(window, property);
        if (!chunk || chunk->bytes.empty())
            return Outcome::Data;
        out.type = chunk->type;
        out.format = chunk->format;
        out.bytes += chunk->bytes;
    }
}

std::vector<xcb_atom_t> targetsOf(xcb_window_t window, xcb_atom_t selection)
{
    Value list;
    if (convert(window, selection, intern("TARGETS"), list) != Outcome::Data)
        return {};
    std::vector<xcb_atom_t> atoms(list.bytes.size() / 4);
    std::memcpy(atoms.data(), list.bytes.data(), atoms.size() * 4);
    return atoms;
}

bool isProtocolTarget(const std::string& name)
{
    for (const char* protocol :
        {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION", "INSERT_PROPERTY"}) {
        if (name == protocol)
            return true;
    }
    return false;
}

// FNV-1a: equal bytes give equal lines without printing megabytes.
unsigned long long hashOf(const std::string& bytes)
{
    unsigned long long h = 14695981039346656037ull;
    for (const char b : bytes) {
        h ^= static_cast<unsigned char>(b);
        h *= 1099511628211ull;
    }
    return h;
}

int dump()
{
    const xcb_window_t window = newWindow();
    const xcb_atom_t clipboard = intern("CLIPBOARD");
    for (const xcb_atom_t target : targetsOf(window, clipboard)) {
        const std::string name = atomName(target);
        if (isProtocolTarget(name))
            continue;
        Value value;
        switch (convert(window, clipboard, target, value)) {
        case Outcome::Refused:
            std::printf("%s\trefused\n", name.c_str());
            break;
        case Outcome::Unanswered:
            std::printf("%s\tunanswered\n", name.c_str());
            break;
        case Outcome::Data:
            std::printf("%s\t%s\t%u\t%zu\t%016llx\t%s\n", name.c_str(), atomName(value.type).c_str(), value.format,
                value.bytes.size(), hashOf(value.bytes), value.incr ? "incr" : "whole");
            break;
        }
    }
    std::fflush(stdout);
    for (auto* e : pending)
        std::free(e);
    pending.clear();
    return 0;
}

void notify(const xcb_selection_request_event_t& request, xcb_atom_t property)
{
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = request.time;
    n.requestor = request.requestor;
    n.selection = request.selection;
    n.target = request.target;
    n.property = property;
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
    xcb_flush(c);
}

struct Served {
    xcb_atom_t target = XCB_NONE;
    xcb_atom_t type = XCB_NONE;
    std::uint8_t format = 8;
    std::string bytes;
    int delayMs = 0;
    bool never = false;
    bool stall = false;
    bool incr = false;
};

// An INCR transfer in progress: the requestor's property and what is left to send.
struct Transfer {
    const Served* value;
    std::size_t offset;
    std::size_t stopAt;
    std::size_t chunk;
};

class Server {
public:
    explicit Server(xcb_atom_t selection)
        : selection_(selection)
    {
    }

    // Content of one of our windows.
    std::map<xcb_window_t, std::vector<Served>> content;
    bool retakeOnTargets = false;
    xcb_window_t handOverTo = XCB_NONE;

    void request(const xcb_selection_request_event_t& r)
    {
        static const xcb_atom_t targets = intern("TARGETS");
        static const xcb_atom_t incr = intern("INCR");
        const xcb_atom_t property = r.property == XCB_NONE ? r.target : r.property;
        auto& values = content[r.owner];
        if (r.target == targets) {
            if (retakeOnTargets)
                xcb_set_selection_owner(c, r.owner, selection_, XCB_CURRENT_TIME);
            std::vector<xcb_atom_t> list{targets};
            for (const auto& v : values)
                list.push_back(v.target);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_ATOM, 32,
                static_cast<std::uint32_t>(list.size()), list.data());
            notify(r, property);
            return;
        }
        const Served* value = nullptr;
        for (const auto& v : values) {
            if (v.target == r.target)
                value = &v;
        }
        if (!value) {
            notify(r, XCB_NONE);
            return;
        }
        if (value->never)
            return;
        if (value->delayMs > 0)
            ::usleep(static_cast<useconds_t>(value->delayMs) * 1000);
        const std::size_t unit = value->format / 8u;
        if (value->stall || value->incr) {
            const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, r.requestor, XCB_CW_EVENT_MASK, &mask);
            const auto size = static_cast<std::uint32_t>(value->bytes.size());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, incr, 32, 1, &size);
            const std::size_t stopAt = value->stall ? value->bytes.size() / 2 : value->bytes.size();
            transfers_[{r.requestor, property}] = Transfer{value, 0, stopAt, 4096};
        } else {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, value->type, value->format,
                static_cast<std::uint32_t>(value->bytes.size() / unit), value->bytes.data());
        }
        notify(r, property);
        if (handOverTo != XCB_NONE) {
            xcb_set_selection_owner(c, handOverTo, selection_, XCB_CURRENT_TIME);
            handOverTo = XCB_NONE;
            say("handed-over");
        }
    }

    void propertyDeleted(const xcb_property_notify_event_t& n)
    {
        const auto found = transfers_.find({n.window, n.atom});
        if (found == transfers_.end())
            return;
        Transfer& t = found->second;
        if (t.offset >= t.stopAt && t.stopAt < t.value->bytes.size())
            return; // stalled for good
        const std::size_t size = std::min(t.chunk, t.stopAt - t.offset);
        const std::size_t unit = t.value->format / 8u;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, n.atom, t.value->type, t.value->format,
            static_cast<std::uint32_t>(size / unit), t.value->bytes.data() + t.offset);
        t.offset += size;
        if (size == 0)
            transfers_.erase(found);
        xcb_flush(c);
    }

private:
    xcb_atom_t selection_;
    std::map<std::pair<xcb_window_t, xcb_atom_t>, Transfer> transfers_;
};

int serveLoop(Server& server, xcb_atom_t selection)
{
    while (xcb_generic_event_t* e = nextEvent(-1)) {
        const auto type = e->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(e);
            if (r->selection == selection)
                server.request(*r);
        } else if (type == XCB_SELECTION_CLEAR) {
            say("lost");
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (n->state == XCB_PROPERTY_DELETE)
                server.propertyDeleted(*n);
        }
        std::free(e);
    }
    return 0;
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Parses VALUE options from args[i...] up to "--then" or the end.
bool parseValues(
    const std::vector<std::string>& args, std::size_t& i, std::vector<Served>& values, int& many, bool& retake)
{
    for (; i < args.size() && args[i] != "--then"; ++i) {
        const std::string& a = args[i];
        const bool hasNext = i + 1 < args.size();
        if (a == "--retake-on-targets") {
            retake = true;
        } else if (a == "--many" && hasNext) {
            many = std::atoi(args[++i].c_str());
        } else if (a == "--target" && hasNext) {
            Served v;
            v.target = intern(args[++i]);
            v.type = v.target;
            values.push_back(v);
        } else if (a == "--type" && hasNext && !values.empty()) {
            values.back().type = intern(args[++i]);
        } else if (a == "--format" && hasNext && !values.empty()) {
            values.back().format = static_cast<std::uint8_t>(std::atoi(args[++i].c_str()));
        } else if (a == "--delay" && hasNext && !values.empty()) {
            values.back().delayMs = std::atoi(args[++i].c_str());
        } else if (a == "--never" && !values.empty()) {
            values.back().never = true;
        } else if (a == "--stall" && !values.empty()) {
            values.back().stall = true;
        } else if (a == "--incr" && !values.empty()) {
            values.back().incr = true;
        } else if (a == "--bytes" && hasNext && !values.empty()) {
            values.back().bytes = args[++i];
        } else if (a == "--file" && hasNext && !values.empty()) {
            auto bytes = readFile(args[++i]);
            if (!bytes)
                return false;
            values.back().bytes = std::move(*bytes);
        } else {
            return false;
        }
    }
    return true;
}

int serve(const std::vector<std::string>& args)
{
    const xcb_atom_t clipboard = intern("CLIPBOARD");
    Server server(clipboard);
    const xcb_window_t first = newWindow();
    std::size_t i = 0;
    int many = 0;
    if (!parseValues(args, i, server.content[first], many, server.retakeOnTargets))
        return 2;
    for (int n = 0; n < many; ++n) {
        Served v;
        v.target = intern("x-many-" + std::to_string(n));
        v.type = v.target;
        v.bytes = "value " + std::to_string(n);
        server.content[first].push_back(v);
    }
    if (i < args.size()) {
        ++i;
        const xcb_window_t second = newWindow();
        bool unused = false;
        if (!parseValues(args, i, server.content[second], many, unused))
            return 2;
        server.handOverTo = second;
    }
    xcb_set_selection_owner(c, first, clipboard, XCB_CURRENT_TIME);
    if (owner(clipboard) != first)
        return 1;
    say("ready");
    return serveLoop(server, clipboard);
}

// Answers SAVE_TARGETS by copying the clipboard's targets (those named in the
// request's property, or all), taking the clipboard and serving the copy.
int manager(bool neverAnswer)
{
    const xcb_atom_t managerSelection = intern("CLIPBOARD_MANAGER");
    const xcb_atom_t clipboard = intern("CLIPBOARD");
    const xcb_atom_t saveTargets = intern("SAVE_TARGETS");
    const xcb_window_t window = newWindow();
    const xcb_window_t reader = newWindow();
    xcb_set_selection_owner(c, window, managerSelection, XCB_CURRENT_TIME);
    if (owner(managerSelection) != window)
        return 1;
    say("ready");

    Server server(clipboard);
    while (xcb_generic_event_t* e = nextEvent(-1)) {
        const auto type = e->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            const auto r = *reinterpret_cast<xcb_selection_request_event_t*>(e);
            if (r.selection == clipboard) {
                server.request(r);
            } else if (r.selection == managerSelection && r.target == saveTargets) {
                if (neverAnswer) {
                    std::free(e);
                    continue;
                }
                std::vector<xcb_atom_t> wanted;
                Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
                    c, xcb_get_property(c, 0, r.requestor, r.property, XCB_ATOM_ATOM, 0, 65536), nullptr));
                if (list && list->type == XCB_ATOM_ATOM && xcb_get_property_value_length(list.get()) > 0) {
                    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
                    wanted.assign(atoms, atoms + xcb_get_property_value_length(list.get()) / 4);
                } else {
                    wanted = targetsOf(reader, clipboard);
                }
                std::vector<Served> saved;
                for (const xcb_atom_t target : wanted) {
                    if (isProtocolTarget(atomName(target)))
                        continue;
                    Value value;
                    if (convert(reader, clipboard, target, value) != Outcome::Data)
                        continue;
                    Served s;
                    s.target = target;
                    s.type = value.type;
                    s.format = value.format;
                    s.bytes = std::move(value.bytes);
                    saved.push_back(std::move(s));
                }
                server.content[window] = std::move(saved);
                xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
                // A side-effect target is answered with an empty property of type NULL.
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, r.property, intern("NULL"), 32, 0, nullptr);
                notify(r, r.property);
                std::printf("saved %zu\n", server.content[window].size());
                std::fflush(stdout);
            } else {
                notify(r, XCB_NONE);
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (n->state == XCB_PROPERTY_DELETE)
                server.propertyDeleted(*n);
        }
        std::free(e);
    }
    return 0;
}

int oldOwner(const std::string& mode)
{
    const xcb_atom_t clipboard = intern("CLIPBOARD");
    const xcb_window_t window = newWindow();
    const xcb_atom_t targets = intern("TARGETS");
    const xcb_atom_t listed[] = {targets, intern("text/plain"), intern("image/png")};
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    if (owner(clipboard) != window)
        return 1;
    say("ready");
    while (xcb_generic_event_t* e = nextEvent(-1)) {
        if ((e->response_type & 0x7f) == XCB_SELECTION_REQUEST && mode == "targets-only") {
            const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(e);
            if (r->target == targets) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, XCB_ATOM_ATOM, 32, 3, listed);
                notify(*r, r->property);
            }
        }
        std::free(e);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (mode == "owner") {
        std::printf("%u\n", owner(intern(args.empty() ? "CLIPBOARD" : args[0])));
        return 0;
    }
    if (mode == "silent" || mode == "targets-only")
        return oldOwner(mode);
    if (mode == "serve")
        return serve(args);
    if (mode == "dump")
        return dump();
    if (mode == "manager")
        return manager(args.size() == 1 && args[0] == "--never-answer");
    std::fprintf(stderr, "usage: %s owner|silent|targets-only|serve|dump|manager\n", argv[0]);
    return 2;
}
