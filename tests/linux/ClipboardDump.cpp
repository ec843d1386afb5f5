#include "ClipboardDump.h"

#include <QList>

namespace parlivo::test {

void PrintTo(const ServedTarget& served, std::ostream* os)
{
    *os << "\"" << served.target << "\" " << served.how << " " << served.size << " bytes " << served.hash;
}

std::vector<ServedTarget> parseClipboardDump(const QByteArray& dump)
{
    std::vector<ServedTarget> served;
    for (const QByteArray& line : dump.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() == 2)
            served.push_back({f[0].toStdString(), f[1].toStdString(), 0, {}, false});
        else if (f.size() == 6)
            served.push_back({f[0].toStdString(), (f[1] + "/" + f[2]).toStdString(), f[3].toULongLong(),
                f[4].toStdString(), f[5] == "incr"});
    }
    return served;
}

} // namespace parlivo::test
