#include "card/CardController.h"

#include "card/Card.h"
#include "card/CardBody.h"
#include "card/CardLook.h"
#include "card/CardPlacement.h"
#include "card/CardTextField.h"
#include "card/CardZoom.h"
#include "card/OriginalText.h"
#include "card/Spinner.h"
#include "card/TerminalText.h"
#include "platform/api/FocusKeeper.h"
#include "platform/api/FocusedProgram.h"
#include "platform/api/FocusedSelection.h"
#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Pasteboard.h"
#include "platform/api/Services.h"
#include "platform/api/TypingAccess.h"
#include "platform/api/WindowPositioner.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QOpenGLContext>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace parlivo {

namespace {

// At the usual desktop font size; a larger one and the zoom scale them up (cardScale).
constexpr int baseCardWidth = 460;
constexpr int baseContentWidth = 420;
constexpr int baseTallestBody = 340;
constexpr int originalLines = 3;
constexpr int fieldLines = 4;
constexpr auto pasteDelay = std::chrono::milliseconds(150);
// The pause after typing that translates what is in the field.
constexpr auto typingPause = std::chrono::milliseconds(600);
// Past the card's first paint: when the next card's window is made.
constexpr auto nextCardAfter = std::chrono::milliseconds(300);

// How much larger than usual the card's text is: its sizes were made for a
// 13 px body text and grow with a larger desktop font, never shrink, and
// then with the card's zoom.
double cardScale(int zoomPercent)
{
    const QFontInfo desktop(QGuiApplication::font());
    return std::max(1.0, desktop.pixelSize() / 13.0) * zoomPercent / 100.0;
}

// The sizes of one card, at one scale.
struct Sizes {
    double scale = 1.0;

    int operator()(int size) const { return static_cast<int>(std::lround(size * scale)); }

    QFont font(int pixelSize, QFont::Weight weight = QFont::Normal) const
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize((*this)(pixelSize));
        font.setWeight(weight);
        return font;
    }
};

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

// Reached with Tab, never by a click: a click leaves the keyboard where it
// was (in the text field, say).
QPushButton* button(const QString& title, bool enabled, const QFont& font)
{
    auto* button = new QPushButton(title);
    button->setStyleSheet(CardLook::buttonStyle());
    button->setFont(font);
    button->setEnabled(enabled);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A small flat control in the header's line.
QToolButton* headerControl(const QString& title, const QString& accessibleName, const QFont& font)
{
    auto* control = new QToolButton;
    control->setText(title);
    control->setAccessibleName(accessibleName);
    control->setFont(font);
    control->setStyleSheet(CardLook::headerControlStyle());
    control->setFocusPolicy(Qt::TabFocus);
    control->setCursor(Qt::PointingHandCursor);
    return control;
}

QString fromUtf8(const std::string& text, std::size_t start, std::size_t length)
{
    return QString::fromUtf8(text.data() + start, static_cast<qsizetype>(length));
}

// The screen the card is on, or the one under the pointer for a new card.
QScreen* screenFor(const QWidget* card)
{
    if (card && card->isVisible() && card->screen())
        return card->screen();
    if (auto* under = QGuiApplication::screenAt(QCursor::pos()))
        return under;
    return QGuiApplication::primaryScreen();
}

// Nothing where the desktop does not say where the pointer is.
std::optional<QPoint> pointerPosition()
{
    if (auto* positioner = services().windowPositioner)
        return positioner->pointerPosition();
    return QCursor::pos();
}

// Every screen as the card sees it; `main` learns which is the primary one.
std::vector<CardScreen> cardScreens(std::optional<std::size_t>& main)
{
    std::vector<CardScreen> screens;
    for (auto* screen : QGuiApplication::screens()) {
        if (screen == QGuiApplication::primaryScreen())
            main = screens.size();
        screens.push_back({screen->geometry(), screen->availableGeometry()});
    }
    return screens;
}

// Nothing where the desktop places the card itself.
std::optional<QPoint> placeNearPointer(QSize card)
{
    const auto pointer = pointerPosition();
    if (!pointer)
        return std::nullopt;
    std::optional<std::size_t> main;
    const auto screens = cardScreens(main);
    return cardTopLeft(*pointer, screens, main, card);
}

// Under `area`, its left edge with the area's, kept on the area's screen as
// a card at the pointer is.
std::optional<QPoint> placeUnder(const QRect& area, QSize card)
{
    std::optional<std::size_t> main;
    const auto screens = cardScreens(main);
    // cardTopLeft puts the card 30 points left of and 24 below the point it is given.
    return cardTopLeft(QPoint(area.left() + 30, area.bottom() - 16), screens, main, card);
}

// Why Replace is off where the selection is read through the card: on KDE the
// user can still turn it on.
QString noReplaceReason()
{
    const TypingAccess* permission = services().typingAccess;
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
    delete cardWindow_;
}

void CardController::setRequests(CardRequests requests)
{
    requests_ = std::move(requests);
}

Card* CardController::cardWindow() const
{
    return cardWindow_;
}

const CardContent* CardController::shown() const
{
    return content_ ? &*content_ : nullptr;
}

std::unique_ptr<Card> CardController::buildCard(const CardContent& content)
{
    const Sizes size{cardScale(zoom_)};
    // Never wider than the screen: a zoomed card wraps its text instead.
    int cardWidth = size(baseCardWidth);
    if (auto* screen = screenFor(cardWindow_))
        cardWidth = std::min(cardWidth, screen->availableGeometry().width() - 16);
    const int contentWidth = cardWidth - (size(baseCardWidth) - size(baseContentWidth));
    const int tallestBody = size(baseTallestBody);
    const bool copyEnabled = content.translation.has_value();
    const bool workspace = requests_.translate && (editing_ || (content.original && !content.original->empty()));
    auto* drawn = new QWidget;
    drawn->setObjectName("content");
    auto* stack = new QVBoxLayout(drawn);
    stack->setSpacing(8);
    stack->setContentsMargins(20, 16, 20, 16);
    std::vector<QWidget*> tabOrder;

    const QString header = QString::fromStdString(content.header).toUpper();
    const QFont headerFont = size.font(10, QFont::DemiBold);
    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(0);
    const auto& target = content.target;
    const bool targetControl = workspace && requests_.targets && target && target->length > 0
        && target->start + target->length <= content.header.size();
    QLabel* headerLabel = nullptr;
    if (targetControl) {
        // The header as it reads, its target the one part that is a control.
        headerLabel = oneLineLabel(
            fromUtf8(content.header, 0, target->start).toUpper(), headerFont, CardLook::secondaryLabel());
        auto* into
            = headerControl(fromUtf8(content.header, target->start, target->length).toUpper() + QStringLiteral(" ▾"),
                QCoreApplication::translate("Card", "Translate into"), headerFont);
        into->setObjectName("translateInto");
        connect(into, &QToolButton::clicked, this, &CardController::showTargetMenu);
        headerRow->addWidget(headerLabel);
        headerRow->addWidget(into);
        tabOrder.push_back(into);
        const std::size_t end = target->start + target->length;
        if (end < content.header.size()) {
            auto* after = oneLineLabel(fromUtf8(content.header, end, content.header.size() - end).toUpper(), headerFont,
                CardLook::secondaryLabel());
            after->setObjectName("headerAfter");
            headerRow->addWidget(after);
        }
    } else {
        headerLabel = oneLineLabel(header, headerFont, CardLook::secondaryLabel());
        headerRow->addWidget(headerLabel);
    }
    // The marks of capitals ("ČEŠTINA", "FRANZÖSISCH") rise above the font's
    // ascent at this size: room for them on both sides of the centred line.
    const QFontMetrics metrics(headerFont);
    if (const int above = -metrics.tightBoundingRect(header).top() - metrics.ascent(); above > 0)
        headerLabel->setMinimumHeight(metrics.height() + 2 * above);
    headerLabel->setObjectName("header");
    headerRow->addStretch();
    if (workspace) {
        auto* edit = headerControl(
            QCoreApplication::translate("Card", "Edit"), QCoreApplication::translate("Card", "Edit text"), headerFont);
        edit->setObjectName("edit");
        edit->setCheckable(true);
        edit->setChecked(editing_);
        //: The tool tip of the card's Edit control: what it does and its key.
        edit->setToolTip(QCoreApplication::translate("Card", "Type or edit the text (Ctrl+E)"));
        connect(edit, &QToolButton::clicked, this, [this](bool on) { setEditing(on); });
        auto* pin = headerControl(
            QCoreApplication::translate("Card", "Pin"), QCoreApplication::translate("Card", "Pin"), headerFont);
        pin->setObjectName("pin");
        pin->setCheckable(true);
        pin->setChecked(pinned_);
        //: The tool tip of the card's Pin control: what it does and its key.
        pin->setToolTip(QCoreApplication::translate("Card", "Keep the card open and movable (Ctrl+P)"));
        connect(pin, &QToolButton::clicked, this, [this](bool on) { setPinned(on); });
        headerRow->addSpacing(size(8));
        headerRow->addWidget(edit);
        headerRow->addSpacing(size(4));
        headerRow->addWidget(pin);
        tabOrder.push_back(edit);
        tabOrder.push_back(pin);
    }
    stack->addLayout(headerRow);

    const CardBody shownBody = cardBody(QString::fromStdString(content.body));
    auto* bodyLabel = wrappingLabel(shownBody.text, size.font(17), CardLook::label(), contentWidth, shownBody.wrapMode);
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
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(bodyHeight == tallestBody ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(bodyLabel);
    // setWidget gives the body a ground of its own; the card's shows through.
    bodyLabel->setAutoFillBackground(false);
    scroll->setFixedSize(contentWidth, bodyHeight + 2);
    // A card still waiting for its first words while the user types shows none.
    if (!(editing_ && content.body.empty()))
        stack->addWidget(scroll, 0, Qt::AlignLeft);
    else
        delete scroll;

    if (editing_) {
        CardTextField* field = field_;
        if (!field) {
            field = new CardTextField;
            field->setObjectName("field");
            field->setAccessibleName(QCoreApplication::translate("Card", "Text to translate"));
            field->setPlaceholderText(QCoreApplication::translate("Card", "Type or paste the text to translate"));
            field->setPlainText(QString::fromStdString(content.original.value_or(std::string())));
            field->moveCursor(QTextCursor::End);
            QPointer<CardController> self(this);
            field->onSubmit = [self] {
                if (self)
                    self->translateField();
            };
            field->onEdited = [self] {
                if (!self)
                    return;
                const auto edit = ++self->edits_;
                services().mainQueue->asyncAfter(typingPause, [self, edit] {
                    if (self && self->edits_ == edit)
                        self->translateField();
                });
            };
            field_ = field;
        }
        field->setFont(size.font(13));
        colourText(field, CardLook::label());
        field->setStyleSheet(CardLook::fieldStyle());
        const int lineHeight = QFontMetrics(field->font()).lineSpacing();
        field->setFixedSize(contentWidth, fieldLines * lineHeight + 2 * size(6));
        stack->addWidget(field, 0, Qt::AlignLeft);
        tabOrder.push_back(field);
    } else if (content.original && !content.original->empty()) {
        const QFont font = size.font(11);
        const QString shortened = QString::fromStdString(shortenedOriginal(*content.original));
        auto* originalLabel = wrappingLabel(clampedToLines(shortened, font, contentWidth, originalLines), font,
            CardLook::tertiaryLabel(), contentWidth);
        originalLabel->setObjectName("original");
        originalLabel->setAccessibleName(QCoreApplication::translate("Card", "Original text"));
        stack->addWidget(originalLabel, 0, Qt::AlignLeft);
    }

    // Where the selection is read through the card, nothing can type into
    // the program it came from; a typed text has no selection to replace.
    const bool canReplace = services().focusedSelection == nullptr;
    // A typed text, and a translation whose window is gone, have no selection to replace.
    const bool replaceable = copyEnabled && content.translation->replaceable && !content.typed;
    const QFont buttonFont = size.font(13);
    //: The card's buttons: the action, two spaces, its key as the desktop writes it.
    auto* copy = button(QCoreApplication::translate("Card", "Copy  Ctrl+C"), copyEnabled, buttonFont);
    auto* replace = button(
        QCoreApplication::translate("Card", "Replace selection  Ctrl+V"), replaceable && canReplace, buttonFont);
    auto* closeButton = button(QCoreApplication::translate("Card", "Close"), true, buttonFont);
    copy->setObjectName("copy");
    replace->setObjectName("replace");
    closeButton->setObjectName("close");
    // A screen reader names the action; the key is not part of its name.
    copy->setAccessibleName(QCoreApplication::translate("Card", "Copy"));
    replace->setAccessibleName(QCoreApplication::translate("Card", "Replace selection"));
    closeButton->setAccessibleName(QCoreApplication::translate("Card", "Close"));
    connect(copy, &QPushButton::clicked, this, &CardController::copyIt);
    connect(replace, &QPushButton::clicked, this, &CardController::pasteIt);
    connect(closeButton, &QPushButton::clicked, this, &CardController::closeIt);
    tabOrder.insert(tabOrder.end(), {copy, replace, closeButton});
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
    if (replaceable && !canReplace) {
        auto* reason = oneLineLabel(noReplaceReason(), size.font(11), CardLook::tertiaryLabel());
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
    // The order a person reads them in: the header's controls, the field, the buttons.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    card->setDefaultButton(copy);
    copy->setDefault(true);
    return card;
}

std::unique_ptr<Card> CardController::emptyCard()
{
    auto card = std::make_unique<Card>(baseCardWidth, baseTallestBody);
    auto* frame = new QVBoxLayout(card.get());
    frame->setContentsMargins(0, 0, 0, 0);
    return card;
}

void CardController::warmUp()
{
    // Fonts, glyphs and the buttons' style sheet are loaded by the first card
    // drawn: draw one off screen. Its window, never shown, is the next card's.
    // A card on screen has done that already.
    if (cardWindow_)
        return;
    zoom_ = CardZoom::stored();
    const CardContent sample{.header = "German → English",
        .body = "Good morning",
        .original = "Guten Morgen",
        .translation = CardContent::Translation{.text = "Good morning"}};
    auto card = emptyCard();
    refill(*card, buildCard(sample), sample);
    card->ensurePolished();
    QPixmap picture(card->size());
    picture.fill(Qt::transparent);
    card->render(&picture);
    card->winId();
    nextCard_ = std::move(card);
    // A Wayland client's first window asks the platform whether it can draw
    // with OpenGL, which loads EGL and a renderer (some 50-90 ms): ask now.
    // Never on X11, where the answer costs a GLX context, 11 MB of memory.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QOpenGLContext::supportsThreadedOpenGL();
}

void CardController::prepareNextCard()
{
    if (nextCard_)
        return;
    nextCard_ = emptyCard();
    nextCard_->winId();
}

void CardController::show(CardContent content, WhenClosed whenClosed)
{
    // A pinned card takes the outcome where it stands; and where the
    // selection is read through the card, the compositor need not give a
    // second window the focus: the card on screen takes it.
    if ((pinned_ || services().focusedSelection) && cardWindow_ && cardWindow_->isVisible()) {
        // New content, not the answer to what the card asked: a field opens
        // with its text, and nothing chosen on the old content carries over.
        field_ = nullptr;
        editing_ = content.editing;
        chosenTarget_.reset();
        lastAsked_.reset();
        update(std::move(content), std::move(whenClosed));
        return;
    }
    close();
    zoom_ = CardZoom::stored();
    editing_ = content.editing;
    chosenTarget_.reset();
    lastAsked_.reset();

    if (QGuiApplication::screens().isEmpty()) {
        // No screen to show it on: there is no card, and nothing to watch for.
        return;
    }
    // A new card is a new window: the one made ready while nothing happened.
    auto fresh = buildCard(content);
    std::unique_ptr<Card> card = nextCard_ ? std::move(nextCard_) : emptyCard();
    refill(*card, std::move(fresh), content);
    QPointer<CardController> self(this);
    card->onClosed = [self] {
        if (self)
            self->closed();
    };
    card->present(content.area ? placeUnder(*content.area, card->size()) : placeNearPointer(card->size()));
    qCInfo(lcTiming, "card shown %.1f", timingNow());
    cardWindow_ = card.release();
    content_ = std::move(content);
    whenClosed_ = std::move(whenClosed);
    ++shows_;
    if (field_)
        field_->setFocus(Qt::ActiveWindowFocusReason);

    if (auto* monitor = services().mouseDownMonitor) {
        monitor_ = monitor->addMonitor([self] {
            if (self)
                self->closeAfterClickElsewhere();
        });
    }
    // The next card's window, once this one is drawn and nothing else runs.
    if (auto* queue = services().mainQueue)
        queue->asyncAfter(nextCardAfter, [self] {
            if (self)
                self->prepareNextCard();
        });
}

bool CardController::update(CardContent content, WhenClosed whenClosed)
{
    if (!cardWindow_ || !cardWindow_->isVisible())
        return false;
    if (content.editing)
        editing_ = true;
    if (!editing_)
        field_ = nullptr;
    content_ = std::move(content);
    whenClosed_ = std::move(whenClosed);
    rebuild();
    ++shows_;
    return true;
}

void CardController::rebuild()
{
    if (!cardWindow_ || !content_)
        return;
    // The keyboard stays in the field the user types in.
    const bool typing = field_ && field_->hasFocus();
    refill(*cardWindow_, buildCard(*content_), *content_);
    if (field_ && (typing || !cardWindow_->focusWidget() || cardWindow_->focusWidget() == cardWindow_))
        field_->setFocus(Qt::OtherFocusReason);
}

void CardController::connectKeys(Card& card, const CardContent& content)
{
    card.onCopy = nullptr;
    card.onPaste = nullptr;
    QPointer<CardController> self(this);
    card.onCommand = [self](Card::Command command) {
        if (self)
            self->run(static_cast<int>(command));
    };
    if (!content.translation)
        return;
    card.onCopy = [self] {
        if (self)
            self->copyIt();
    };
    if (!services().focusedSelection && content.translation->replaceable && !content.typed)
        card.onPaste = [self] {
            if (self)
                self->pasteIt();
        };
}

void CardController::run(int command)
{
    const bool workspace = requests_.translate && cardWindow_ && cardWindow_->findChild<QToolButton*>("pin");
    switch (static_cast<Card::Command>(command)) {
    case Card::Command::Pin:
        if (workspace)
            setPinned(!pinned_);
        break;
    case Card::Command::Edit:
        if (workspace)
            setEditing(!editing_);
        break;
    case Card::Command::ZoomIn:
        zoom(1);
        break;
    case Card::Command::ZoomOut:
        zoom(-1);
        break;
    case Card::Command::ZoomReset:
        zoom(0);
        break;
    }
}

void CardController::refill(Card& card, std::unique_ptr<Card> fresh, const CardContent& shows)
{
    auto* content = fresh->findChild<QWidget*>("content", Qt::FindDirectChildrenOnly);
    // The old content may hold the control running this (a menu, a button):
    // it goes once that is done.
    if (auto* old = card.findChild<QWidget*>("content", Qt::FindDirectChildrenOnly)) {
        card.layout()->removeWidget(old);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    card.layout()->addWidget(content);
    // Shown now, not on a later turn of the loop: the card's next paint has
    // the new content, never the bare ground.
    content->show();
    card.setFixedSize(fresh->size());
    // A card grown past the bottom of its screen rises just enough, as one
    // placed at that height would have been.
    if (const auto* screen = QGuiApplication::screenAt(card.pos()))
        card.move(grownCardTopLeft(card.pos(), screen->availableGeometry(), card.size()));
    card.setWindowTitle(fresh->windowTitle());
    auto* copy = content->findChild<QPushButton*>("copy");
    card.setDefaultButton(copy);
    card.setMovable(pinned_);
    connectKeys(card, shows);
    // A card zoomed wider moves left just enough to stay 8 points inside its screen.
    if (const auto* screen = QGuiApplication::screenAt(card.pos())) {
        const QRect free = screen->availableGeometry();
        const int right = free.x() + free.width() - 8 - card.width();
        if (card.x() > right)
            card.move(std::max(free.x() + 8, right), card.y());
    }
}

void CardController::setPinned(bool pinned)
{
    pinned_ = pinned;
    if (cardWindow_) {
        cardWindow_->setMovable(pinned);
        if (auto* pin = cardWindow_->findChild<QToolButton*>("pin"))
            pin->setChecked(pinned);
    }
    qCInfo(lcApp) << (pinned ? "the card is pinned" : "the card is unpinned");
}

void CardController::setEditing(bool editing)
{
    if (!cardWindow_ || !content_ || editing == editing_)
        return;
    if (!editing && field_) {
        // What was typed stays as the original the card translates.
        content_->original = field_->toPlainText().toStdString();
        field_ = nullptr;
    }
    editing_ = editing;
    rebuild();
    if (field_) {
        // Typing needs the keyboard, also on a card that had given it back.
        cardWindow_->activateWindow();
        field_->setFocus(Qt::OtherFocusReason);
    }
}

std::string CardController::workingText() const
{
    if (editing_ && field_)
        return field_->toPlainText().toStdString();
    return content_ && content_->original ? *content_->original : std::string();
}

void CardController::ask(TranslationRequest request)
{
    if (!requests_.translate || !content_)
        return;
    // The card waits where it stands, showing what it has until the answer.
    content_->spinner = true;
    rebuild();
    const auto translate = requests_.translate;
    translate(request);
}

void CardController::translateField()
{
    if (!field_ || !content_)
        return;
    ++edits_;
    const std::string text = field_->toPlainText().toStdString();
    if (QString::fromStdString(text).trimmed().isEmpty() || lastAsked_ == text)
        return;
    lastAsked_ = text;
    // Only the captured text itself may replace the selection it came from.
    const bool captured = !content_->typed && content_->original == text;
    ask({.text = text,
        .target = chosenTarget_,
        .pasteWindow = captured ? content_->originalWindow : FocusedProgram::noWindow,
        .typed = !captured,
        .html = captured ? content_->originalHtml : std::nullopt});
}

void CardController::translateInto(const std::string& target)
{
    if (!content_)
        return;
    chosenTarget_ = target;
    const std::string text = workingText();
    if (QString::fromStdString(text).trimmed().isEmpty())
        return;
    lastAsked_ = text;
    const bool captured = !content_->typed && content_->original == text;
    ask({.text = text,
        .target = target,
        .pasteWindow = captured ? content_->originalWindow : FocusedProgram::noWindow,
        .typed = !captured,
        .html = captured ? content_->originalHtml : std::nullopt});
}

void CardController::showTargetMenu()
{
    auto* into = cardWindow_ ? cardWindow_->findChild<QToolButton*>("translateInto") : nullptr;
    if (!into || !content_ || !content_->target || !requests_.targets)
        return;
    // Its own window: the card is rebuilt under it once a language is chosen.
    QMenu menu;
    menu.setAccessibleName(QCoreApplication::translate("Card", "Translate into"));
    const std::string current = content_->target->code;
    const auto groups = requests_.targets(current);
    const auto add = [&](QMenu& list, const TargetChoice& choice) {
        QAction* item = list.addAction(QString::fromStdString(choice.name));
        item->setData(QString::fromStdString(choice.code));
        // Only the language it is in now wears a mark.
        item->setCheckable(choice.code == current);
        item->setChecked(choice.code == current);
    };
    for (std::size_t group = 0; group + 1 < groups.size(); ++group) {
        if (groups[group].empty())
            continue;
        if (!menu.isEmpty())
            menu.addSeparator();
        for (const TargetChoice& choice : groups[group])
            add(menu, choice);
    }
    // The whole list would fill the screen: it waits in a submenu of its own.
    if (!groups.empty() && !groups.back().empty()) {
        if (!menu.isEmpty())
            menu.addSeparator();
        QMenu* all = menu.addMenu(QCoreApplication::translate("Card", "All languages"));
        for (const TargetChoice& choice : groups.back())
            add(*all, choice);
    }
    // Opened below the control, with the keyboard on its first language.
    QAction* chosen = menu.exec(into->mapToGlobal(QPoint(0, into->height())));
    if (chosen && chosen->data().isValid())
        translateInto(chosen->data().toString().toStdString());
}

void CardController::zoom(int direction)
{
    const int next = CardZoom::stepped(zoom_, direction);
    if (next == zoom_)
        return;
    zoom_ = next;
    CardZoom::store(next);
    rebuild();
}

void CardController::handBackKeyboard()
{
    if (cardWindow_ && cardWindow_->isVisible() && cardWindow_->isActiveWindow())
        if (auto* keeper = services().focusKeeper)
            keeper->restore();
}

void CardController::closed()
{
    // However it went, the next card starts unpinned.
    pinned_ = false;
    if (const auto run = std::exchange(whenClosed_, {}))
        run();
}

void CardController::close()
{
    release(false);
}

void CardController::closeAfterClickElsewhere()
{
    // A pinned card stays whatever the user does elsewhere.
    if (pinned_ && cardWindow_ && cardWindow_->isVisible())
        return;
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
    pinned_ = false;
    editing_ = false;
    field_ = nullptr;
    if (cardWindow_) {
        if (clickedElsewhere)
            cardWindow_->dismissForClickElsewhere();
        else
            cardWindow_->dismiss();
        // The card may be the one running this (a button, a key): it goes
        // once that is done.
        cardWindow_->deleteLater();
        cardWindow_ = nullptr;
        content_.reset();
    }
}

void CardController::putOnPasteboard(const std::string& text, const std::optional<std::string>& html)
{
    // The card has the focus here: the clipboard takes the text from it.
    if (auto* focused = services().focusedSelection) {
        focused->copy(text);
        return;
    }
    if (auto* pasteboard = services().pasteboard) {
        pasteboard->clearContents();
        if (html) {
            pasteboard->setTextWithHtml(text, *html);
            qCInfo(lcClipboard) << "offered the translation as text/html and as plain text";
        } else {
            pasteboard->setString(text);
            qCInfo(lcClipboard) << "offered the translation as plain text";
        }
    }
}

void CardController::copyIt()
{
    // Only a card with a translation offers Copy.
    if (content_ && content_->translation)
        putOnPasteboard(content_->translation->text, content_->translation->html);
    // A pinned card stays for the next text.
    if (!pinned_)
        close();
}

void CardController::pasteIt()
{
    if (services().focusedSelection || !content_ || !content_->translation || !content_->translation->replaceable
        || content_->typed)
        return;
    // Closing lets the card and what it showed go: the paste keeps its own.
    CardContent::Translation translation = *content_->translation;
    // A triple-click takes the line break along; at a prompt it would run the line.
    if (auto* program = services().focusedProgram; program && program->isTerminal(translation.pasteWindow)) {
        translation.text = safeForTerminal(translation.text);
        translation.html.reset();
    }
    putOnPasteboard(translation.text, translation.html);
    if (pinned_)
        handBackKeyboard();
    else
        close();
    QPointer<CardController> self(this);
    services().mainQueue->asyncAfter(pasteDelay, [self, translation = std::move(translation), shows = shows_] {
        // A newer card has the keyboard: the paste would land in it.
        if (!self || self->shows_ != shows)
            return;
        // Never into whichever window happens to have the keyboard: only
        // where the text came from.
        auto* program = services().focusedProgram;
        if (!program || program->paste(translation.pasteWindow, translation.text))
            return;
        qCWarning(lcFocus) << "the translation was not pasted: its window is gone or lost the keyboard";
        self->show({.header = QCoreApplication::translate("CardController", "Not pasted").toStdString(),
            .body = QCoreApplication::translate("CardController",
                "Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is "
                "on the clipboard.")
                        .toStdString(),
            .translation = translation});
    });
}

void CardController::closeIt()
{
    close();
}

} // namespace parlivo
