#include "history/HistoryWindowController.h"

#include "history/ClearHistoryQuestion.h"
#include "history/HistoryListModel.h"
#include "history/HistoryRowDelegate.h"
#include "history/HistorySettings.h"
#include "history/TranslationHistory.h"
#include "platform/api/Services.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace parlivo {

namespace {

bool isPlain(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

HistoryWindowController::HistoryWindowController(TranslationHistory& history, Actions actions)
    : history_(history)
    , actions_(std::move(actions))
{
    build();
    reload();
    changes_ = services().notificationCenter.addObserver("HistoryChanged", [this] { reload(); });
}

HistoryWindowController::~HistoryWindowController()
{
    services().notificationCenter.removeObserver(changes_);
}

void HistoryWindowController::build()
{
    window_ = std::make_unique<QWidget>(nullptr, Qt::Window);
    window_->setWindowTitle(QCoreApplication::translate("History", "Parlivo History"));
    window_->installEventFilter(this);

    search_ = new QLineEdit;
    search_->setPlaceholderText(QCoreApplication::translate("History", "Search translations and originals"));
    search_->setClearButtonEnabled(true);
    search_->setAccessibleName(QCoreApplication::translate("History", "Search"));
    search_->installEventFilter(this);
    connect(search_, &QLineEdit::textChanged, this, [this] { narrow(); });

    model_ = new HistoryListModel;
    model_->setParent(this);
    list_ = new QListView;
    list_->setModel(model_);
    list_->setItemDelegate(new HistoryRowDelegate(list_));
    // One height for every row: the list lays out a thousand of them at once.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setAccessibleName(QCoreApplication::translate("History", "Translations"));
    list_->installEventFilter(this);
    list_->setMinimumSize(520, 320);
    connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        choose(index.row());
        openChosen();
    });

    empty_ = new QLabel;
    empty_->setTextFormat(Qt::PlainText);
    empty_->setWordWrap(true);
    empty_->setAlignment(Qt::AlignCenter);
    QPalette pale = empty_->palette();
    pale.setColor(QPalette::WindowText, pale.color(QPalette::PlaceholderText));
    empty_->setPalette(pale);

    clear_ = new QPushButton(QCoreApplication::translate("History", "Clear History"));
    connect(clear_, &QPushButton::clicked, this, &HistoryWindowController::clearHistory);
    delete_ = new QPushButton(QCoreApplication::translate("History", "Delete"));
    delete_->setToolTip(QCoreApplication::translate("History", "Removes the chosen translation (Delete)"));
    connect(delete_, &QPushButton::clicked, this, &HistoryWindowController::deleteChosen);
    copy_ = new QPushButton(QCoreApplication::translate("History", "Copy"));
    copy_->setToolTip(
        QCoreApplication::translate("History", "Copies the chosen translation and closes the window (Return)"));
    copy_->setDefault(true);
    connect(copy_, &QPushButton::clicked, this, &HistoryWindowController::copyChosen);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(clear_);
    buttons->addStretch();
    buttons->addWidget(delete_);
    buttons->addWidget(copy_);

    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    layout->addWidget(empty_);
    layout->addLayout(buttons);

    QWidget::setTabOrder(search_, list_);
    QWidget::setTabOrder(list_, clear_);
    QWidget::setTabOrder(clear_, delete_);
    QWidget::setTabOrder(delete_, copy_);
}

void HistoryWindowController::showAndFocus()
{
    search_->clear();
    reload();
    choose(0);
    if (!window_->isVisible()) {
        window_->adjustSize();
        QRect frame = window_->frameGeometry();
        frame.moveCenter(window_->screen()->availableGeometry().center());
        window_->move(frame.topLeft());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    search_->setFocus();
}

void HistoryWindowController::reload()
{
    const HistoryEntry* before = chosen();
    const std::uint64_t id = before ? before->id : 0;
    const int row = list_->currentIndex().row();
    model_->setEntries(history_.entries());
    // The same entry stays chosen; one removed gives way to the next.
    const int again = model_->rowOf(id);
    choose(again >= 0 ? again : std::min(row, model_->rowCount() - 1));
    showState();
}

void HistoryWindowController::narrow()
{
    model_->setSearch(search_->text());
    choose(0);
    showState();
}

void HistoryWindowController::choose(int row)
{
    if (row < 0 || row >= model_->rowCount()) {
        list_->setCurrentIndex({});
        return;
    }
    const QModelIndex index = model_->index(row);
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
}

const HistoryEntry* HistoryWindowController::chosen() const
{
    return model_->entryAt(list_->currentIndex().row());
}

void HistoryWindowController::showState()
{
    const bool any = model_->rowCount() > 0;
    if (model_->entryCount() == 0)
        empty_->setText(HistorySettings::keepHistory()
                ? QCoreApplication::translate("History", "No translations yet. Each translation you make is kept here.")
                : QCoreApplication::translate(
                    "History", "Keeping a history of translations is off. You can turn it on in the settings."));
    else if (!any)
        empty_->setText(QCoreApplication::translate("History", "No translation matches the search."));
    empty_->setVisible(!any);
    copy_->setEnabled(any);
    delete_->setEnabled(any);
    clear_->setEnabled(model_->entryCount() > 0);
}

void HistoryWindowController::copyChosen()
{
    const HistoryEntry* entry = chosen();
    if (!entry)
        return;
    // Copied while the window still has the keyboard: where the clipboard is
    // reached through a focused window, it needs one of ours.
    if (actions_.copy)
        actions_.copy(*entry);
    window_->close();
}

void HistoryWindowController::deleteChosen()
{
    if (const HistoryEntry* entry = chosen())
        history_.remove(entry->id);
}

void HistoryWindowController::openChosen()
{
    const HistoryEntry* entry = chosen();
    if (entry && actions_.open)
        actions_.open(*entry);
}

void HistoryWindowController::clearHistory()
{
    if (!confirmClearHistory())
        return;
    history_.clear();
    search_->setFocus();
}

bool HistoryWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = isPlain(key);
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        copyChosen();
        return true;
    }
    if ((plain && key->key() == Qt::Key_Escape) || key->matches(QKeySequence::Close)) {
        window_->close();
        return true;
    }
    // In the list Delete removes the entry; in the search field it edits the search.
    if (watched == list_ && plain && key->key() == Qt::Key_Delete) {
        deleteChosen();
        return true;
    }
    // The arrows move through the list while the search field keeps the keyboard.
    if (watched == search_ && plain
        && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up || key->key() == Qt::Key_PageDown
            || key->key() == Qt::Key_PageUp)) {
        QCoreApplication::sendEvent(list_, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace parlivo
