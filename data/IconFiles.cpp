// Writes the program's icon for the hicolor theme: a scalable SVG and PNGs
// at the usual sizes, all from the shapes the tray icon is painted with.
//
//   parlivo-icon-files OUTPUT-DIRECTORY
//
// gives OUTPUT-DIRECTORY/scalable/apps/NAME.svg and OUTPUT-DIRECTORY/NxN/apps/NAME.png.

#include "app/SpeechBubbleIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int pngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// Large enough that snapping the text lines to whole units moves nothing visibly.
constexpr int svgSize = 256;

QString number(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString svgPathData(const QPainterPath& path)
{
    QStringList commands;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = number(element.x) + u' ' + number(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (!commands.isEmpty())
                commands << QStringLiteral("Z");
            commands << u'M' + point;
            break;
        case QPainterPath::LineToElement:
            commands << u'L' + point;
            break;
        case QPainterPath::CurveToElement:
            commands << u'C' + point;
            break;
        case QPainterPath::CurveToDataElement:
            commands << point;
            break;
        }
    }
    if (!commands.isEmpty())
        commands << QStringLiteral("Z");
    return commands.join(u' ');
}

QByteArray svg()
{
    QString text;
    QTextStream out(&text);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << svgSize << "\" height=\"" << svgSize
        << "\" viewBox=\"0 0 " << svgSize << ' ' << svgSize << "\">\n";
    for (const parlivo::IconShape& shape : parlivo::speechBubbleShapes(svgSize)) {
        const char* rule = shape.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        out << "  <path fill=\"" << shape.color.name() << "\" fill-rule=\"" << rule << "\" d=\""
            << svgPathData(shape.path) << "\"/>\n";
    }
    out << "</svg>\n";
    out.flush();
    return text.toUtf8();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLatin1(parlivo::iconThemeName);

    bool written = write(output + QStringLiteral("/scalable/apps/") + name + QStringLiteral(".svg"), svg());
    for (int size : pngSizes) {
        const QString path = output + QStringLiteral("/%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
        QDir().mkpath(QFileInfo(path).path());
        written = parlivo::drawSpeechBubbles(size).save(path, "PNG") && written;
    }
    if (!written) {
        std::fprintf(stderr, "%s: could not write the icon files into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
