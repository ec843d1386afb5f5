#include "card/CardController.h"

#include "card/Card.h"
#include "card/CardBody.h"
#include "card/CardLook.h"
#include "card/CardPlacement.h"
#include "card/OriginalText.h"
#include "card/Spinner.h"
#include "platform/EventPermission.h"
#include "platform/FocusKeeper.h"
#include "platform/FocusedProgram.h"
#include "platform/FocusedSelection.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Pasteboard.h"
#include "platform/Services.h"
#include "platform/WindowPositioner.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace parlivo {

namespace {

// At the usual desktop font size; a larger one scales them up (fontScale).
constexpr int baseCardWidth = 460;
constexpr int baseContentWidth = 420;
constexpr int baseTallestBody = 340;
constexpr int originalLines = 3;
constexpr auto pasteDelay = std::chrono::milliseconds(150);

// How much larger than usual the desktop's font is: the card's sizes were
// made for a 13 px body text, and grow with a larger one, never shrink.
double fontScale()
{
    const QFontInfo desktop(QGuiApplication::font());
    return std::max(1.0, desktop.pixelSize() / 13.0);
}

int scaled(int size)
{
    return static_cast<int>(std::lround(size * fontScale()));
}

QFont systemFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(scaled(pixelSize));
    font.setWeight(weight);
    return font;
}

int naturalHeight(const QTextEdit* label)
{
    return static_cast<int>(std::ceil(label->document()->size().height()));
}

void rewrap(QTextEdit* label, int width)
{
    label->setLineWrapColumnOrWidth(width);
    label->document()->setTextWidth(width);
    label->setFixedSize(width, naturalHeight(label));
}

void colourText(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::Base, Qt::transparent);
    }
    widget->setPalette(palette);
}

QLabel* oneLineLabel(const QString& text, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    colourText(label, colour);
    return label;
}

// Text wrapped at `width`, between words where it can and anywhere where a
// word alone is wider (an address, a long compound), as tall as it needs.
// Selectable by mouse, but never the keyboard's target: the card's own keys
// must reach the card.
QTextEdit* wrappingLabel(const QString& text, const QFont& font, const QColor& colour, int width,
    QTextOption::WrapMode wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere)
{
    auto* label = new QTextEdit;
    label->setFrameShape(QFrame::NoFrame);
    label->setReadOnly(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    label->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    label->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    label->setContextMenuPolicy(Qt::NoContextMenu);
    label->viewport()->setAutoFillBackground(false);
    label->setFont(font);
    colourText(label, colour);
    label->document()->setDocumentMargin(0);
    label->setWordWrapMode(wrapMode);
    label->setLineWrapMode(QTextEdit::FixedPixelWidth);
    label->setPlainText(text);
    rewrap(label, width);
    return label;
}

// `original` as it fits in `lines` lines of `width`, the last one ending in
// "…" when more would follow. Its line breaks stay line breaks within one
// paragraph, so one layout counts every line.
QString clampedToLines(const QString& original, const QFont& font, int width, int lines)
{
    QString text = original;
    text.replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar(QChar::LineSeparator));
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lastStart = 0;
    int count = 0;
    bool more = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (count == lines) {
            more = true;
            break;
        }
        line.setLineWidth(width);
        lastStart = line.textStart();
        ++count;
    }
    layout.endLayout();
    if (!more)
        return text;
    const QString rest = text.mid(lastStart).simplified();
    // A little room, so rounding in the label's own layout cannot wrap it again.
    return text.left(lastStart) + QFontMetrics(font).elidedText(rest + QStringLiteral("…"), Qt::ElideRight, width - 4);
}

QPushButton* button(const QString& title, bool enabled)
{
    auto* button = new QPushButton(title);
    button->setStyleSheet(CardLook::buttonStyle());
    button->setEnabled(enabled);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Nothing where the desktop does not say where the pointer is.
std::optional<QPoint> pointerPosition()
{
    if (auto* positioner = services().windowPositioner)
        return positioner->pointerPosition();
    return QCursor::pos();
}

// Nothing where the desktop places the card itself.
std::optional<QPoint> placeNearPointer(QSize card)
{
    const auto pointer = pointerPosition();
    if (!pointer)
        return std::nullopt;
    std::vector<CardScreen> screens;
    std::optional<std::size_t> main;
    const auto all = QGuiApplication::screens();
    for (auto* screen : all) {
        if (screen == QGuiApplication::primaryScreen())
            main = screens.size();
        screens.push_back({screen->geometry(), screen->availableGeometry()});
    }
    return cardTopLeft(*pointer, screens, main, card);
}

// Why Replace is off where the selection is read through the card: on KDE the
// user can still turn it on.
QString noReplaceReason()
{
    const EventPermission* permission = services().eventPermission;
    if (permission && permission->gate() == EventGate::KdeDesktopFile)
        return QCoreApplication::translate("Card", "Replace works once Parlivo's desktop file is installed");
    return QCoreApplication::translate("Card", "This desktop does not let Parlivo type into other programs");
}

} // namespace

CardController::CardController() = default;

CardController::~CardController()
{
    if (monitor_)
        if (auto* monitor = services().mouseDownMonitor)
            monitor->removeMonitor(*monitor_);
    delete panel_;
}

Card* CardController::panel() const
{
    return panel_;
}

const CardContent* CardController::shown() const
{
    return content_ ? &*content_ : nullptr;
}

std::unique_ptr<Card> CardController::buildCard(const CardContent& content)
{
    const int cardWidth = scaled(baseCardWidth);
    const int contentWidth = scaled(baseContentWidth);
    const int tallestBody = scaled(baseTallestBody);
    const bool copyEnabled = content.translation.has_value();
    auto* drawn = new QWidget;
    drawn->setObjectName("content");
    auto* stack = new QVBoxLayout(drawn);
    stack->setSpacing(8);
    stack->setContentsMargins(20, 16, 20, 16);

    const QString header = QString::fromStdString(content.header).toUpper();
    const QFont headerFont = systemFont(10, QFont::DemiBold);
    auto* headerLabel = oneLineLabel(header, headerFont, CardLook::secondaryLabel());
    // The marks of capitals ("ČEŠTINA", "FRANZÖSISCH") rise above the font's
    // ascent at this size: room for them on both sides of the centred line.
    const QFontMetrics metrics(headerFont);
    if (const int above = -metrics.tightBoundingRect(header).top() - metrics.ascent(); above > 0)
        headerLabel->setMinimumHeight(metrics.height() + 2 * above);
    headerLabel->setObjectName("header");
    stack->addWidget(headerLabel, 0, Qt::AlignLeft);

    const CardBody shownBody = cardBody(QString::fromStdString(content.body));
    auto* bodyLabel
        = wrappingLabel(shownBody.text, systemFont(17), CardLook::label(), contentWidth, shownBody.wrapMode);
    bodyLabel->setObjectName("body");
    bodyLabel->setAccessibleName(QCoreApplication::translate("Card", "Translation"));
    const int bodyHeight = std::min(tallestBody, bodyLabel->height());
    auto* scroll = new QScrollArea;
    if (bodyHeight == tallestBody) {
        // The scroller takes room of its own here: the text wraps beside it.
        rewrap(bodyLabel, contentWidth - scroll->verticalScrollBar()->sizeHint().width());
    }

    scroll->setObjectName("bodyScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(bodyHeight == tallestBody ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(bodyLabel);
    // setWidget gives the body a ground of its own; the card's shows through.
    bodyLabel->setAutoFillBackground(false);
    scroll->setFixedSize(contentWidth, bodyHeight + 2);
    stack->addWidget(scroll, 0, Qt::AlignLeft);

    if (content.original && !content.original->empty()) {
        const QFont font = systemFont(11);
        const QString shortened = QString::fromStdString(shortenedOriginal(*content.original));
        auto* originalLabel = wrappingLabel(clampedToLines(shortened, font, contentWidth, originalLines), font,
            CardLook::tertiaryLabel(), contentWidth);
        originalLabel->setObjectName("original");
        originalLabel->setAccessibleName(QCoreApplication::translate("Card", "Original text"));
        stack->addWidget(originalLabel, 0, Qt::AlignLeft);
    }

    // Where the selection is read through the card, nothing can type into
    // the program it came from.
    const bool canReplace = services().focusedSelection == nullptr;
    //: The card's buttons: the action, two spaces, its key as the desktop writes it.
    auto* copy = button(QCoreApplication::translate("Card", "Copy  Ctrl+C"), copyEnabled);
    auto* replace = button(QCoreApplication::translate("Card", "Replace selection  Ctrl+V"), copyEnabled && canReplace);
    auto* closeButton = button(QCoreApplication::translate("Card", "Close"), true);
    copy->setObjectName("copy");
    replace->setObjectName("replace");
    closeButton->setObjectName("close");
    // A screen reader names the action; the key is not part of its name.
    copy->setAccessibleName(QCoreApplication::translate("Card", "Copy"));
    replace->setAccessibleName(QCoreApplication::translate("Card", "Replace selection"));
    connect(copy, &QPushButton::clicked, this, &CardController::copyIt);
    connect(replace, &QPushButton::clicked, this, &CardController::pasteIt);
    connect(closeButton, &QPushButton::clicked, this, &CardController::closeIt);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(copy);
    buttons->addWidget(replace);
    buttons->addWidget(closeButton);
    if (content.spinner) {
        auto* turning = new Spinner;
        turning->setObjectName("spinner");
        buttons->addWidget(turning);
    }
    buttons->addStretch();
    stack->addLayout(buttons);
    if (copyEnabled && !canReplace) {
        auto* reason = oneLineLabel(noReplaceReason(), systemFont(11), CardLook::tertiaryLabel());
        reason->setObjectName("replaceReason");
        stack->addWidget(reason, 0, Qt::AlignLeft);
    }

    const int height
        = stack->hasHeightForWidth() ? stack->totalHeightForWidth(cardWidth) : stack->totalSizeHint().height();
    auto card = std::make_unique<Card>(cardWidth, height);
    // What a window list or a screen reader names the card by.
    card->setWindowTitle(QString::fromStdString(content.header));
    auto* frame = new QVBoxLayout(card.get());
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(drawn);
    card->setDefaultButton(copy);
    copy->setDefault(true);
    return card;
}

void CardController::warmUp()
{
    // Fonts, glyphs and the buttons' style sheet are loaded by the first card
    // drawn, and the first see-through window costs the window system more
    // than the next: draw one off screen and give it a window never shown.
    const auto card = buildCard({.header = "German → English",
        .body = "Good morning",
        .original = "Guten Morgen",
        .translation = CardContent::Translation{.text = "Good morning"}});
    card->ensurePolished();
    QPixmap picture(card->size());
    picture.fill(Qt::transparent);
    card->render(&picture);
    card->winId();
}

void CardController::show(CardContent content)
{
    const bool copyEnabled = content.translation.has_value();
    // Where the selection is read through the card, the compositor need not
    // give a second window the focus: the card on screen takes the outcome.
    if (services().focusedSelection && panel_ && panel_->isVisible()) {
        refill(*panel_, buildCard(content), copyEnabled);
        content_ = std::move(content);
        return;
    }
    close();

    auto card = buildCard(content);
    if (QGuiApplication::screens().isEmpty()) {
        // No screen to show it on: there is no card, and nothing to watch for.
        return;
    }

    connectKeys(*card, copyEnabled);
    card->present(placeNearPointer(card->size()));
    panel_ = card.release();
    content_ = std::move(content);

    if (auto* monitor = services().mouseDownMonitor) {
        QPointer<CardController> self(this);
        monitor_ = monitor->addMonitor([self] {
            if (self)
                self->closeAfterClickElsewhere();
        });
    }
}

void CardController::connectKeys(Card& card, bool copyEnabled)
{
    card.onCopy = nullptr;
    card.onPaste = nullptr;
    if (!copyEnabled)
        return;
    QPointer<CardController> self(this);
    card.onCopy = [self] {
        if (self)
            self->copyIt();
    };
    if (!services().focusedSelection)
        card.onPaste = [self] {
            if (self)
                self->pasteIt();
        };
}

void CardController::refill(Card& card, std::unique_ptr<Card> fresh, bool copyEnabled)
{
    auto* content = fresh->findChild<QWidget*>("content", Qt::FindDirectChildrenOnly);
    delete card.findChild<QWidget*>("content", Qt::FindDirectChildrenOnly);
    card.layout()->addWidget(content);
    card.setFixedSize(fresh->size());
    card.setWindowTitle(fresh->windowTitle());
    auto* copy = content->findChild<QPushButton*>("copy");
    card.setDefaultButton(copy);
    connectKeys(card, copyEnabled);
}

void CardController::close()
{
    release(false);
}

void CardController::closeAfterClickElsewhere()
{
    // The click itself tells the window manager where the keyboard goes next:
    // taking it back to the old window would undo a click into another one.
    release(true);
}

void CardController::release(bool clickedElsewhere)
{
    if (monitor_) {
        if (auto* monitor = services().mouseDownMonitor)
            monitor->removeMonitor(*monitor_);
        monitor_.reset();
    }
    if (panel_) {
        if (clickedElsewhere)
            panel_->dismissForClickElsewhere();
        else
            panel_->dismiss();
        // The card may be the one running this (a button, a key): it goes
        // once that is done.
        panel_->deleteLater();
        panel_ = nullptr;
        content_.reset();
    }
}

void CardController::putOnPasteboard(const std::string& text)
{
    // The card has the focus here: the clipboard takes the text from it.
    if (auto* focused = services().focusedSelection) {
        focused->copy(text);
        return;
    }
    if (auto* pasteboard = services().pasteboard) {
        pasteboard->clearContents();
        pasteboard->setString(text);
    }
}

void CardController::copyIt()
{
    // Only a card with a translation offers Copy.
    if (content_ && content_->translation)
        putOnPasteboard(content_->translation->text);
    close();
}

void CardController::pasteIt()
{
    if (services().focusedSelection || !content_ || !content_->translation)
        return;
    // Closing lets the card and what it showed go: the paste keeps its own.
    CardContent::Translation translation = *content_->translation;
    putOnPasteboard(translation.text);
    close();
    QPointer<CardController> self(this);
    services().mainQueue->asyncAfter(pasteDelay, [self, translation = std::move(translation)] {
        // A newer card has the keyboard: the paste would land in it.
        if (self && self->panel_ && self->panel_->isVisible())
            return;
        // Never into whichever window happens to have the keyboard: only
        // where the text came from.
        if (auto* program = services().focusedProgram;
            program && !program->paste(translation.pasteWindow, translation.text))
            qCWarning(lcFocus) << "the translation was not pasted: its window is gone or refused the keyboard";
    });
}

void CardController::closeIt()
{
    close();
}

} // namespace parlivo
