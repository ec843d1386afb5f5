#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace parlivo::test {

// A copy of `program` in `folder`, with the modules it loads from beside its
// own folder (`../lib`, in the build tree as in an installed one) copied to
// beside `folder`: the same program, somewhere else. Its path, or nothing
// when a file could not be copied.
inline QString copyProgramWithModules(const QString& program, const QString& folder)
{
    const QFileInfo from(program);
    const QDir programParent(QDir::cleanPath(from.absolutePath() + "/.."));
    const QDir folderParent(QDir::cleanPath(QDir(folder).absolutePath() + "/.."));
    const QString copy = QDir(folder).filePath(from.fileName());
    if (!QDir().mkpath(folder) || !QFile::copy(program, copy))
        return {};
    QDirIterator files(programParent.filePath("lib"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = folderParent.filePath(programParent.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return {};
    }
    return copy;
}

} // namespace parlivo::test
