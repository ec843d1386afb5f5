#include "app/AboutDialog.h"

#include "app/SpeechBubbleIcon.h"
#include "app/Version.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace parlivo {

namespace {

QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

std::string aboutCredits(const std::string& donationAddress)
{
    //: The About box; %1 is the donation page's address.
    return QCoreApplication::translate("About",
        "Translates the text you select in any app, with one shortcut.\n%1\n\nTranslations by DeepL, using your own "
        "API key.")
        .arg(QString::fromStdString(donationAddress))
        .toStdString();
}

std::unique_ptr<QMessageBox> makeAboutDialog(const std::string& credits)
{
    auto dialog = std::make_unique<QMessageBox>();
    dialog->setWindowTitle(QCoreApplication::translate("About", "About Parlivo"));
    dialog->setWindowModality(Qt::NonModal);
    dialog->setIconPixmap(speechBubbleIcon().pixmap(64, 64));
    dialog->setTextFormat(Qt::RichText);
    // Rich text only for the name's weight: every piece is escaped and none is
    // a link, so the address stays plain text.
    QString creditLines = escaped(credits);
    creditLines.replace(u'\n', QStringLiteral("<br>"));
    //: %1 is the version number, as "0.1.0".
    const QString version
        = QCoreApplication::translate("About", "Version %1").arg(QString::fromUtf8(applicationVersion));
    dialog->setText(
        QStringLiteral("<p><big><b>Parlivo</b></big></p><p>%1</p><p>%2</p>").arg(version.toHtmlEscaped(), creditLines));
    dialog->setInformativeText(QCoreApplication::translate("About", "Free software under the MIT License."));
    dialog->setStandardButtons(QMessageBox::Ok);
    return dialog;
}

} // namespace parlivo
