// A rich-text editor for the road: a QTextEdit holding the HTML of the file
// given first, which copies and pastes as a rich editor does (text/html beside
// the plain text), and writes its document as HTML to the second file after
// every change, so a test can read back what it holds.
#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextEdit>

namespace {

void writeDocument(const QTextEdit& editor, const QString& path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(editor.toHtml().toUtf8());
        file.commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    QFile input(arguments[1]);
    if (!input.open(QIODevice::ReadOnly))
        return 1;
    QTextEdit editor;
    editor.setWindowTitle("rich editor");
    editor.setHtml(QString::fromUtf8(input.readAll()));
    const QString output = arguments[2];
    QObject::connect(&editor, &QTextEdit::textChanged, [&editor, output] { writeDocument(editor, output); });
    writeDocument(editor, output);
    editor.resize(500, 300);
    editor.show();
    return QApplication::exec();
}
