#include "platform/qt/QProcessLauncher.h"

#include <QCoreApplication>
#include <QProcess>

namespace parlivo {

QProcessLauncher::QProcessLauncher(QString program)
    : program_(std::move(program))
{
}

void QProcessLauncher::openNewInstance(Completion completion)
{
    completion(QProcess::startDetached(program_, {}));
}

void QProcessLauncher::terminate()
{
    QCoreApplication::quit();
}

} // namespace parlivo
