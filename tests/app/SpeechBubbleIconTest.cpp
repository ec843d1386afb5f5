#include "app/SpeechBubbleIcon.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using parlivo::drawSpeechBubbles;
using parlivo::speechBubbleIcon;

namespace {

const int traySizes[] = {16, 20, 22, 24, 32, 48};

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage onPanel(const QImage& icon, QColor panel)
{
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    QPainter painter(&shown);
    painter.drawImage(0, 0, icon);
    return shown;
}

// Rows holding a run of at least three fully white, fully opaque pixels: the
// text lines, where they were drawn on whole pixels.
int sharpTextRows(const QImage& icon)
{
    int rows = 0;
    for (int y = 0; y < icon.height(); ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < icon.width(); ++x) {
            run = icon.pixel(x, y) == qRgba(255, 255, 255, 255) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        rows += longest >= 3 ? 1 : 0;
    }
    return rows;
}

} // namespace

TEST(SpeechBubbleIcon, StandsOutOnLightAndOnDarkPanels)
{
    const QColor panels[] = {Qt::white, QColor(0xef, 0xef, 0xef), QColor(0x2b, 0x2b, 0x2b), Qt::black};
    for (int size : traySizes) {
        const QImage icon = drawSpeechBubbles(size);
        for (const QColor& panel : panels) {
            const QImage shown = onPanel(icon, panel);
            int distinct = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x)
                    distinct += contrast(shown.pixel(x, y), panel.rgb()) >= 1.8 ? 1 : 0;
            }
            EXPECT_GE(distinct, size * size * 35 / 100) << size << " px on " << panel.name().toStdString();
        }
    }
}

TEST(SpeechBubbleIcon, TextLinesStaySharpAtTraySizes)
{
    for (int size : traySizes)
        EXPECT_GE(sharpTextRows(drawSpeechBubbles(size)), 3) << size << " px";
}

TEST(SpeechBubbleIcon, TheIconIsDrawnAtTheSizeAskedForNotScaled)
{
    for (int size : traySizes) {
        const QImage drawn = speechBubbleIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn, drawSpeechBubbles(size).convertToFormat(QImage::Format_ARGB32)) << size << " px";
    }
    // A panel that is wider than high gets the square symbol in its middle.
    const QImage wide = speechBubbleIcon().pixmap(30, 22).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(wide.copy(4, 0, 22, 22), drawSpeechBubbles(22).convertToFormat(QImage::Format_ARGB32));
}

TEST(SpeechBubbleIcon, TheTrayAsksForTheInstalledIconByName)
{
    const QStringList savedPaths = QIcon::themeSearchPaths();
    const QString savedTheme = QIcon::themeName();
    QTemporaryDir icons;
    ASSERT_TRUE(icons.isValid());
    QIcon::setThemeName(QStringLiteral("hicolor"));

    // Not installed: the drawn symbol.
    QIcon::setThemeSearchPaths({icons.path()});
    EXPECT_TRUE(parlivo::programIcon().name().isEmpty());
    EXPECT_EQ(parlivo::programIcon().pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32),
        drawSpeechBubbles(22).convertToFormat(QImage::Format_ARGB32));

    // Installed as the build installs it, beside the theme's own description.
    const QDir hicolor(icons.filePath(QStringLiteral("hicolor")));
    ASSERT_TRUE(hicolor.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/icons/hicolor/index.theme"), hicolor.filePath("index.theme")));
    const QDir built(QStringLiteral(PARLIVO_ICON_FILES));
    for (const QString& size : built.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ASSERT_TRUE(QFile::link(built.filePath(size), hicolor.filePath(size)));
    QIcon::setThemeSearchPaths({icons.path()});
    EXPECT_EQ(parlivo::programIcon().name(), QString::fromLatin1(parlivo::iconThemeName));
    EXPECT_FALSE(parlivo::programIcon().pixmap(22, 22).isNull());

    QIcon::setThemeSearchPaths(savedPaths);
    QIcon::setThemeName(savedTheme);
}
