#include "settings/SettingsWindowController.h"

#include "history/HistorySettings.h"
#include "hotkey/ShortcutRecorder.h"
#include "platform/api/Services.h"
#include "platform/api/UrlOpener.h"
#include "settings/GlossarySection.h"
#include "settings/SettingsLook.h"
#include "translation/LanguageCatalogue.h"
#include "translation/LanguageName.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace parlivo {

namespace {

constexpr int fieldWidth = 280;

// The sign-up address as the hint shows it: host and path, no scheme.
QString shortAddress(const std::string& url)
{
    QString text = QString::fromStdString(url);
    if (const auto scheme = text.indexOf(QLatin1String("://")); scheme >= 0)
        text.remove(0, scheme + 3);
    if (const auto end = text.indexOf(QRegularExpression(QStringLiteral("[?#]"))); end >= 0)
        text.truncate(end);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

// A pop-up's items show a language's name in the user's language and carry
// the catalogue's English name, which is the form's title of it.
void selectTitle(QComboBox* popUp, const std::optional<std::string>& title)
{
    if (!title)
        return;
    if (const int index = popUp->findData(QString::fromStdString(*title), Qt::UserRole, Qt::MatchExactly); index >= 0)
        popUp->setCurrentIndex(index);
}

std::optional<std::string> selectedTitle(const QComboBox* popUp)
{
    if (popUp->currentIndex() < 0)
        return std::nullopt;
    const QVariant carried = popUp->currentData();
    return (carried.typeId() == QMetaType::QString ? carried.toString() : popUp->currentText()).toStdString();
}

Formality selectedFormality(const QComboBox* popUp)
{
    return formalityNamed(popUp->currentData().toString().toStdString()).value_or(Formality::Default);
}

} // namespace

SettingsWindowController::SettingsWindowController()
{
    build();
    form_.onUsageChange = [this] { usageLabel_->setText(QString::fromStdString(form_.usageText())); };
    form_.onKeyLoaded = [this] { showKey(); };
    showForm();
}

SettingsWindowController::~SettingsWindowController() = default;

void SettingsWindowController::build()
{
    window_ = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window_->setWindowTitle(QCoreApplication::translate("Settings", "Parlivo Settings"));
    window_->installEventFilter(this);

    grid_ = new QGridLayout(window_.get());
    grid_->setContentsMargins(20, 20, 20, 20);
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(10);
    // The window is as big as its rows need, and follows them when a text
    // grows; it is never resized by hand.
    grid_->setSizeConstraint(QLayout::SetFixedSize);

    keyField_ = new QLineEdit;
    keyField_->setEchoMode(QLineEdit::Password);
    keyField_->setFixedWidth(fieldWidth);

    //: %1 is DeepL's sign-up address without its scheme, as "deepl.com/pro-api".
    QLabel* keyHint = hintLabel(QCoreApplication::translate("Settings", "Free keys end in :fx. Get one at %1")
                                    .arg(shortAddress(services().config.deeplSignupPage)));

    getKey_ = new QPushButton(QCoreApplication::translate("Settings", "Get a free key…"));
    connect(getKey_, &QPushButton::clicked, this, &SettingsWindowController::openDeepL);

    homePopUp_ = new QComboBox;
    otherPopUp_ = new QComboBox;
    for (QComboBox* popUp : {homePopUp_, otherPopUp_}) {
        for (const ShownLanguage& shown : shownTargets())
            popUp->addItem(QString::fromStdString(shown.name), QString::fromStdString(shown.lang->name));
        popUp->setFixedWidth(fieldWidth);
    }

    auto* cancelButton = new QPushButton(QCoreApplication::translate("Settings", "Cancel"));
    connect(cancelButton, &QPushButton::clicked, this, &SettingsWindowController::cancel);
    auto* saveButton = new QPushButton(QCoreApplication::translate("Settings", "Save"));
    saveButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &SettingsWindowController::save);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The top inset sets the buttons apart from the rows above.
    buttons->setContentsMargins(0, 12, 0, 0);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);

    keepHistory_ = new QCheckBox(QCoreApplication::translate("Settings", "Keep a history of translations"));
    historySize_ = new QSpinBox;
    historySize_->setRange(0, HistorySettings::maxSize);
    historySize_->setSingleStep(50);
    // The count alone is read with the row's label.
    historySize_->setAccessibleName(QCoreApplication::translate("Settings", "Translations kept"));
    connect(keepHistory_, &QCheckBox::toggled, historySize_, &QWidget::setEnabled);
    clearHistory_ = new QPushButton(QCoreApplication::translate("Settings", "Clear History"));
    connect(clearHistory_, &QPushButton::clicked, this, [this] {
        if (onClearHistory)
            onClearHistory();
    });
    auto* historyRow = new QHBoxLayout;
    historyRow->setSpacing(8);
    historyRow->addWidget(historySize_);
    historyRow->addWidget(clearHistory_);

    usageLabel_ = new QLabel;
    usageLabel_->setTextFormat(Qt::PlainText);
    useSecondaryColour(usageLabel_);

    // A recorder and its Reset button, which runs `reset`, side by side.
    const auto shortcutRow = [this](ShortcutRecorder* recorder, void (SettingsWindowController::*reset)()) {
        auto* resetButton = new QPushButton(QCoreApplication::translate("Settings", "Reset"));
        // A click must leave the keyboard with the recorder, or it would stop recording.
        resetButton->setFocusPolicy(Qt::TabFocus);
        connect(resetButton, &QPushButton::clicked, this, reset);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(recorder);
        row->addWidget(resetButton);
        return std::pair(row, resetButton);
    };
    recorder_ = new ShortcutRecorder(form_.shortcut);
    const auto [translateRow, resetButton] = shortcutRow(recorder_, &SettingsWindowController::resetShortcut);
    areaRecorder_ = new ShortcutRecorder(form_.areaShortcut);
    const auto [areaRow, areaResetButton] = shortcutRow(areaRecorder_, &SettingsWindowController::resetAreaShortcut);

    // Each label is its control's buddy, which is how a screen reader relates them.
    const auto rowLabel = [this](int row, const char* text, QWidget* control) {
        auto* label = new QLabel(QCoreApplication::translate("Settings", text));
        label->setBuddy(control);
        grid_->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    };
    const Qt::Alignment leading = Qt::AlignLeft | Qt::AlignVCenter;
    rowLabel(0, QT_TRANSLATE_NOOP("Settings", "DeepL API key:"), keyField_);
    grid_->addWidget(keyField_, 0, 1, leading);
    grid_->addWidget(keyHint, 1, 1, leading);
    grid_->addWidget(getKey_, 2, 1, leading);
    rowLabel(3, QT_TRANSLATE_NOOP("Settings", "Usage this month:"), usageLabel_);
    grid_->addWidget(usageLabel_, 3, 1, leading);
    rowLabel(4, QT_TRANSLATE_NOOP("Settings", "Shortcut:"), recorder_);
    grid_->addLayout(translateRow, 4, 1, leading);
    rowLabel(5, QT_TRANSLATE_NOOP("Settings", "Screen area shortcut:"), areaRecorder_);
    grid_->addLayout(areaRow, 5, 1, leading);
    grid_->addWidget(
        hintLabel(QCoreApplication::translate("Settings", "Click, then press the keys. Include Ctrl, Alt or Super.")),
        6, 1, leading);
    int row = 7;
    // Where the shortcut is not the X server's, a line says whose it is.
    if (const char* path = form_.shortcutPathText())
        grid_->addWidget(hintLabel(QCoreApplication::translate("Settings", path)), row++, 1, leading);
    rowLabel(row, QT_TRANSLATE_NOOP("Settings", "My language:"), homePopUp_);
    grid_->addWidget(homePopUp_, row++, 1, leading);
    homeFormality_ = addFormalityRow(row++);
    rowLabel(row, QT_TRANSLATE_NOOP("Settings", "Translate my language into:"), otherPopUp_);
    grid_->addWidget(otherPopUp_, row++, 1, leading);
    otherFormality_ = addFormalityRow(row++);
    // A language chosen anew shows the formality stored for it.
    const auto follow = [this](QComboBox* language, const FormalityRow* formality) {
        connect(language, &QComboBox::currentIndexChanged, this, [this, language, formality] {
            showFormality(*formality, language, SettingsForm::storedFormality(selectedTitle(language)));
        });
    };
    follow(homePopUp_, &homeFormality_);
    follow(otherPopUp_, &otherFormality_);
    grid_->addWidget(keepHistory_, row++, 1, leading);
    rowLabel(row, QT_TRANSLATE_NOOP("Settings", "Translations kept:"), historySize_);
    grid_->addLayout(historyRow, row++, 1, leading);
    glossaries_ = std::make_unique<GlossarySection>(grid_, row, window_.get());
    row += glossaries_->rowCount();
    for (QComboBox* language : {homePopUp_, otherPopUp_})
        connect(language, &QComboBox::currentIndexChanged, this, &SettingsWindowController::showGlossaryLanguages);
    grid_->addLayout(buttons, row, 1, Qt::AlignBottom);
    // Named without the colon its label ends in. Qt names a pop-up on Linux by
    // its selection and relates it to its buddy label instead.
    keyField_->setAccessibleName(QCoreApplication::translate("Settings", "DeepL API key"));
    keepAtLeast(QSize(480, 320));
    grid_->activate();

    QWidget::setTabOrder(keyField_, getKey_);
    QWidget::setTabOrder(getKey_, recorder_);
    QWidget::setTabOrder(recorder_, resetButton);
    QWidget::setTabOrder(resetButton, areaRecorder_);
    QWidget::setTabOrder(areaRecorder_, areaResetButton);
    QWidget::setTabOrder(areaResetButton, homePopUp_);
    QWidget::setTabOrder(homePopUp_, homeFormality_.popUp);
    QWidget::setTabOrder(homeFormality_.popUp, otherPopUp_);
    QWidget::setTabOrder(otherPopUp_, otherFormality_.popUp);
    QWidget::setTabOrder(otherFormality_.popUp, keepHistory_);
    QWidget::setTabOrder(keepHistory_, historySize_);
    QWidget::setTabOrder(historySize_, clearHistory_);
    QWidget::setTabOrder(clearHistory_, glossaries_->list());
    QWidget::setTabOrder(glossaries_->list(), glossaries_->nameField());
    QWidget::setTabOrder(glossaries_->nameField(), glossaries_->sourcePopUp());
    QWidget::setTabOrder(glossaries_->sourcePopUp(), glossaries_->targetPopUp());
    QWidget::setTabOrder(glossaries_->targetPopUp(), glossaries_->addButton());
    QWidget::setTabOrder(glossaries_->addButton(), glossaries_->deleteButton());
    QWidget::setTabOrder(glossaries_->deleteButton(), glossaries_->homeToOtherPopUp());
    QWidget::setTabOrder(glossaries_->homeToOtherPopUp(), glossaries_->otherToHomePopUp());
    QWidget::setTabOrder(glossaries_->otherToHomePopUp(), cancelButton);
    QWidget::setTabOrder(cancelButton, saveButton);
}

SettingsWindowController::FormalityRow SettingsWindowController::addFormalityRow(int row)
{
    FormalityRow added;
    added.popUp = new QComboBox;
    added.popUp->setFixedWidth(fieldWidth);
    for (const auto& [formality, text] : {std::pair{Formality::Default, QT_TRANSLATE_NOOP("Settings", "Default")},
             std::pair{Formality::Formal, QT_TRANSLATE_NOOP("Settings", "Formal")},
             std::pair{Formality::Informal, QT_TRANSLATE_NOOP("Settings", "Informal")}})
        added.popUp->addItem(
            QCoreApplication::translate("Settings", text), QString::fromStdString(formalityName(formality)));
    added.label = new QLabel(QCoreApplication::translate("Settings", "Formality:"));
    added.label->setBuddy(added.popUp);
    grid_->addWidget(added.label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid_->addWidget(added.popUp, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    return added;
}

void SettingsWindowController::showFormality(const FormalityRow& row, const QComboBox* language, Formality formality)
{
    const bool shown = SettingsForm::titleHasFormality(selectedTitle(language));
    row.label->setVisible(shown);
    row.popUp->setVisible(shown);
    const int index = row.popUp->findData(QString::fromStdString(formalityName(formality)));
    row.popUp->setCurrentIndex(std::max(index, 0));
}

void SettingsWindowController::keepAtLeast(QSize size)
{
    // Room the rows do not need goes above the buttons and to the right of the
    // controls, which keep their own widths.
    const QSize natural = grid_->sizeHint();
    if (natural.height() < size.height()) {
        const int buttonsRow = grid_->rowCount() - 1;
        const int buttonsHeight = grid_->itemAtPosition(buttonsRow, 1)->sizeHint().height();
        grid_->setRowMinimumHeight(buttonsRow, buttonsHeight + size.height() - natural.height());
    }
    if (natural.width() < size.width()) {
        int widest = 0;
        for (int row = 0; row < grid_->rowCount(); ++row)
            widest = std::max(widest, grid_->itemAtPosition(row, 1)->sizeHint().width());
        grid_->setColumnMinimumWidth(1, widest + size.width() - natural.width());
    }
}

void SettingsWindowController::showAndFocus()
{
    takeControls();
    form_.loadForShow();
    glossaries_->refresh();
    showForm();

    QRect frame = window_->frameGeometry();
    frame.moveCenter(window_->screen()->availableGeometry().center());
    window_->move(frame.topLeft());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void SettingsWindowController::save()
{
    takeControls();
    glossaries_->save();
    form_.save([this](SettingsForm::SaveResult result) {
        // A key the keyring refused, or settings the disk refused, keep the
        // window open with the usage line saying so.
        if (result == SettingsForm::SaveResult::Saved)
            window_->close();
        if (onSave && result != SettingsForm::SaveResult::SettingsNotStored)
            onSave();
    });
}

void SettingsWindowController::cancel()
{
    window_->close();
}

void SettingsWindowController::resetShortcut()
{
    takeControls();
    form_.resetShortcut();
    showForm();
}

void SettingsWindowController::resetAreaShortcut()
{
    takeControls();
    form_.resetAreaShortcut();
    showForm();
}

void SettingsWindowController::openDeepL()
{
    services().urlOpener->openUrl(services().config.deeplSignupPage);
}

void SettingsWindowController::refreshUsage()
{
    form_.refreshUsage();
}

bool SettingsWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // Return is Save's key equivalent: it reaches the window whenever the
    // focused control has no use for it (the recorder keeps it while recording).
    if (watched == window_.get() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            save();
            return true;
        }
        // Esc and the desktop's close key (Ctrl+W) put the window away as Cancel does.
        if ((plain && key->key() == Qt::Key_Escape) || key->matches(QKeySequence::Close)) {
            cancel();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SettingsWindowController::takeControls()
{
    form_.keyText = keyField_->text().toStdString();
    form_.homeTitle = selectedTitle(homePopUp_);
    form_.otherTitle = selectedTitle(otherPopUp_);
    form_.homeFormality = selectedFormality(homeFormality_.popUp);
    form_.otherFormality = selectedFormality(otherFormality_.popUp);
    form_.shortcut = recorder_->combination();
    form_.areaShortcut = areaRecorder_->combination();
    form_.keepHistory = keepHistory_->isChecked();
    form_.historySize = historySize_->value();
}

void SettingsWindowController::showForm()
{
    showKey();
    selectTitle(homePopUp_, form_.homeTitle);
    selectTitle(otherPopUp_, form_.otherTitle);
    showFormality(homeFormality_, homePopUp_, form_.homeFormality);
    showFormality(otherFormality_, otherPopUp_, form_.otherFormality);
    recorder_->set(form_.shortcut);
    areaRecorder_->set(form_.areaShortcut);
    keepHistory_->setChecked(form_.keepHistory);
    historySize_->setValue(form_.historySize);
    historySize_->setEnabled(form_.keepHistory);
    showGlossaryLanguages();
}

void SettingsWindowController::showGlossaryLanguages()
{
    const auto home = SettingsForm::codeOfTitle(selectedTitle(homePopUp_));
    const auto other = SettingsForm::codeOfTitle(selectedTitle(otherPopUp_));
    if (home && other)
        glossaries_->setLanguages(*home, *other);
}

void SettingsWindowController::showKey()
{
    // Setting the same text again would lose the cursor and the undo history.
    if (const QString key = QString::fromStdString(form_.keyText); keyField_->text() != key) {
        keyField_->setText(key);
        // A long key shows from its start, not cut off at the left.
        keyField_->setCursorPosition(0);
    }
    // Nothing typed while the key is on its way can be lost under it.
    const bool wasLoading = !keyField_->isEnabled();
    const auto source = form_.keySource();
    keyField_->setEnabled(source != SettingsForm::KeySource::Loading);
    if (source == SettingsForm::KeySource::Loading)
        keyField_->setPlaceholderText(QCoreApplication::translate("Settings", "Reading the keyring…"));
    else if (source == SettingsForm::KeySource::Unread)
        keyField_->setPlaceholderText(QCoreApplication::translate("Settings", "Stored key kept; type to replace"));
    else
        keyField_->setPlaceholderText(QCoreApplication::translate("Settings", "Paste your DeepL API key"));
    // The focus skipped the field while it waited; it belongs there.
    if (wasLoading && keyField_->isEnabled() && window_->focusWidget() == getKey_)
        keyField_->setFocus();
}

} // namespace parlivo
