#include "app/AboutPanel.h"

#include "app/SpeechBubbleIcon.h"
#include "app/Version.h"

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
    return "Translates the text you select in any app, with one shortcut.\n" + donationAddress
        + "\n\nTranslations by DeepL, using your own API key.";
}

std::unique_ptr<QMessageBox> makeAboutPanel(const std::string& credits)
{
    auto panel = std::make_unique<QMessageBox>();
    panel->setWindowTitle(QStringLiteral("About Parlivo"));
    panel->setWindowModality(Qt::NonModal);
    panel->setIconPixmap(speechBubbleIcon().pixmap(64, 64));
    panel->setTextFormat(Qt::RichText);
    // Rich text only for the name's weight: every piece is escaped and none is
    // a link, so the address stays plain text.
    QString creditLines = escaped(credits);
    creditLines.replace(u'\n', QStringLiteral("<br>"));
    panel->setText(QStringLiteral("<p><big><b>Parlivo</b></big></p><p>Version %1</p><p>%2</p>")
                       .arg(escaped(applicationVersion), creditLines));
    panel->setInformativeText(QStringLiteral("Free software under the MIT License."));
    panel->setStandardButtons(QMessageBox::Ok);
    return panel;
}

} // namespace parlivo
