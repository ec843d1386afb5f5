// Alerts as QMessageBox on Qt's offscreen platform: the texts as given, the
// buttons in order, and each answer.
#include "platform/qt/QtAlerts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using parlivo::Alert;
using parlivo::QtAlerts;

namespace {

const Alert threeButtons{"Allow Accessibility access", "First line.\n\nAfter “two” line breaks — a dash.",
    {"Open System Settings", "Restart", "Later"}};

// Runs `alert` and, once its box is up, `act` on it; the answer.
int answer(const Alert& alert, const std::function<void(QMessageBox&)>& act)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no modal box";
            QApplication::closeAllWindows();
            return;
        }
        act(*box);
    });
    return QtAlerts().runModal(alert);
}

// The buttons from left to right.
std::vector<QAbstractButton*> buttonsInRow(QMessageBox& box)
{
    const QList<QAbstractButton*> all = box.buttons();
    std::vector<QAbstractButton*> buttons(all.begin(), all.end());
    std::sort(buttons.begin(), buttons.end(), [&](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
    });
    return buttons;
}

} // namespace

TEST(QtAlerts, ShowsTheTextsAsPlainTextAndTheButtonsInOrder)
{
    answer(threeButtons, [](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Allow Accessibility access");
        EXPECT_EQ(box.informativeText(), QString::fromStdString(threeButtons.informativeText));
        auto* informative = box.findChild<QLabel*>("qt_msgbox_informativelabel");
        ASSERT_NE(informative, nullptr);
        EXPECT_EQ(informative->text(), box.informativeText());
        std::vector<QString> titles;
        for (auto* button : buttonsInRow(box))
            titles.push_back(button->text());
        EXPECT_EQ(titles, (std::vector<QString>{"Open System Settings", "Restart", "Later"}));
        EXPECT_EQ(box.defaultButton()->text(), "Open System Settings") << "Return takes the first";
        buttonsInRow(box).back()->click();
    });
}

TEST(QtAlerts, EachButtonAnswersWithItsPosition)
{
    for (int index = 0; index < 3; ++index) {
        const int result = answer(
            threeButtons, [index](QMessageBox& box) { buttonsInRow(box)[static_cast<std::size_t>(index)]->click(); });
        EXPECT_EQ(result, 1000 + index) << "button " << index;
    }
}

TEST(QtAlerts, ReturnTakesTheFirstButtonAndEscapeClosesAOneButtonAlert)
{
    EXPECT_EQ(answer(threeButtons, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }), 1000);
    const Alert welcome{"Welcome to Parlivo", "Select text…", {"Set Up"}};
    EXPECT_EQ(answer(welcome, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), 1000);
}

TEST(QtAlerts, EscapeDoesNotDismissAnAlertOfSeveralButtons)
{
    const int result = answer(threeButtons, [](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        box.close();
        EXPECT_TRUE(box.isVisible()) << "only a button answers it";
        buttonsInRow(box)[1]->click();
    });
    EXPECT_EQ(result, 1001);
}
