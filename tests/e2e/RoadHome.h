#pragma once

// What the whole road needs around the program on any desktop, for the road
// tests and the road benchmark alike: a home of its own past the first run, a
// throw-away key in the session's keyring, the DeepL stand-in that takes it,
// and the environment that points the program (and a Wayland editor) at them.
#include "StandinProcess.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace parlivo::test {

// The sentence the road translates, the stand-in's English for it, and what
// the user had copied before the press.
inline const QByteArray roadGerman = "Das Wetter ist heute schön und wir gehen im Park spazieren.";
inline const QString roadEnglish = "The weather is nice today and we are going for a walk in the park.";
inline const QByteArray userClipboard = "what the user copied before";
// The card is told from the program's other windows by its width.
inline constexpr int cardWidth = 460;

class RoadHome {
public:
    RoadHome() = default;
    RoadHome(const RoadHome&) = delete;
    RoadHome& operator=(const RoadHome&) = delete;

    // Makes the home, starts the stand-in and stores its key, named
    // `keyPrefix`-random, in the session's keyring. Empty when all is in
    // place; else what is not.
    std::string prepare(const char* keyPrefix);

    QString filePath(const QString& name) const { return directory_.filePath(name); }
    QString path() const { return directory_.path(); }
    const std::string& key() const { return key_; }
    StandinProcess& standin() const { return *standin_; }

    // This process's environment with the program's settings and data in the home, the
    // stand-in as DeepL, and the platform left to the desktop.
    QProcessEnvironment programEnvironment() const;

    // `text` in a file of the home's; its path, or empty when it cannot be written.
    QString writeFile(const QString& name, const QByteArray& text) const;

    // mousepad on Wayland with `text` in note.txt of the home's, in a home
    // of its own (a killed mousepad would otherwise ask the next one to
    // restore its session) and without the accessibility bus, whose daemons
    // would outlive it. The file's path, or empty when it did not start.
    QString startWaylandEditor(QProcess& editor, const QByteArray& text) const;

    // Tesseract's language data of the system's package, `names` of it only,
    // in a folder of the home's that the program reads instead: what is
    // installed elsewhere on this machine does not count. The folder's path.
    QString tessdataWith(const QStringList& names) const;

private:
    QTemporaryDir directory_;
    std::string key_;
    std::unique_ptr<StandinProcess> standin_;
};

} // namespace parlivo::test
