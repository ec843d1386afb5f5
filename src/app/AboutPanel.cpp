#include "app/AboutPanel.h"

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

std::unique_ptr<QMessageBox> makeAboutPanel(const std::string& credits)
{
    auto panel = std::make_unique<QMessageBox>();
    panel->setWindowTitle(QCoreApplication::translate("About", "About Parlivo"));
    panel->setWindowModality(Qt::NonModal);
    panel->setIconPixmap(speechBubbleIcon().pixmap(64, 64));
    panel->setTextFormat(Qt::RichText);
    // Rich text only for the name's weight: every piece is escaped and none is
    // a link, so the address stays plain text.
    QString creditLines = escaped(credits);
    creditLines.replace(u'\n', QStringLiteral("<br>"));
    //: %1 is the version number, as "0.1.0".
    const QString version
        = QCoreApplication::translate("About", "Version %1").arg(QString::fromUtf8(applicationVersion));
    panel->setText(
        QStringLiteral("<p><big><b>Parlivo</b></big></p><p>%1</p><p>%2</p>").arg(version.toHtmlEscaped(), creditLines));
    panel->setInformativeText(QCoreApplication::translate("About", "Free software under the MIT License."));
    panel->setStandardButtons(QMessageBox::Ok);
    return panel;
}

} // namespace parlivo
