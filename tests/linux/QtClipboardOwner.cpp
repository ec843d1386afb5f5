// A Qt program that copies, for the clipboard tests:
//   clipboard_qt_owner TYPE FILE [TYPE FILE ...]   each MIME type with the file's bytes
//   clipboard_qt_owner --image FILE                the image in FILE, as Qt programs copy one
// Prints "ready" once it owns CLIPBOARD and runs until killed.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    auto* data = new QMimeData;
    if (args.size() == 2 && args[0] == "--image") {
        const QImage image(args[1]);
        if (image.isNull())
            return 2;
        data->setImageData(image);
    } else {
        if (args.isEmpty() || args.size() % 2 != 0)
            return 2;
        for (qsizetype i = 0; i < args.size(); i += 2) {
            QFile file(args[i + 1]);
            if (!file.open(QIODevice::ReadOnly))
                return 2;
            data->setData(args[i], file.readAll());
        }
    }
    QGuiApplication::clipboard()->setMimeData(data);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
