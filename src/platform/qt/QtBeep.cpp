#include "platform/qt/QtBeep.h"

#include <QApplication>

namespace parlivo {

void QtBeep::beep()
{
    QApplication::beep();
}

} // namespace parlivo
