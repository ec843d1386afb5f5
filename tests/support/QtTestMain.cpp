// The main of every test program that needs a QApplication.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs without a display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // What the program keeps for the user (its history) stays out of the
    // data of whoever runs the tests; a harness's own folder stays.
    QTemporaryDir data;
    if (!qEnvironmentVariableIsSet("XDG_DATA_HOME") && data.isValid())
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication application(argc, argv);
    // A window a test closes must not end the event loop another one waits in.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt took the locale from the environment; the expected numbers are the C
    // locale's unless a test sets another.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
