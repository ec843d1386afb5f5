/*
 * Sounds the system bell through Qt's widgets application class.
 */
#include "platform/linux/QtBeep.h"

#include <QApplication>

namespace parlivo {

void QtBeep::beep()
{
    QApplication::beep();
}

} // namespace parlivo
