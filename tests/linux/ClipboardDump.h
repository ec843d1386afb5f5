#pragma once

#include <QByteArray>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace parlivo::test {

// One clipboard target as another program receives it (clipboard_peer dump):
// the property type and unit it comes with, its size and a hash of its bytes;
// or "refused" / "unanswered" in place of the type.
struct ServedTarget {
    std::string target;
    std::string how; // "TYPE/FORMAT", or why there is no value
    std::size_t size = 0;
    std::string hash;
    bool incr = false; // how it came, which two equal clipboards may differ in

    bool operator==(const ServedTarget& o) const
    {
        return target == o.target && how == o.how && size == o.size && hash == o.hash;
    }
};

void PrintTo(const ServedTarget& served, std::ostream* os);

// The targets of a dump, in the owner's order.
std::vector<ServedTarget> parseClipboardDump(const QByteArray& dump);

} // namespace parlivo::test
