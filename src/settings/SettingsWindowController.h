#pragma once

#include "settings/SettingsForm.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace parlivo {

class GlossarySection;
class ShortcutRecorder;

// The one settings window: the DeepL API key, this month's usage, the two
// global shortcuts, the two languages, the history of translations and the
// glossaries. Built once, hidden when closed, refilled from the stores each
// time it is shown; nothing is stored until Save.
class SettingsWindowController final : public QObject {
public:
    // Builds the window and its controls; the window is not shown.
    SettingsWindowController();
    ~SettingsWindowController() override;

    // Refills the controls from the stores, brings the window up and refreshes
    // the usage line. The key field waits, disabled, for the keyring's answer.
    void showAndFocus();

    // The actions of the window's buttons. Save closes the window once the
    // keyring has taken the key, and then calls onSave.
    void save();
    void cancel();
    void resetShortcut();
    void resetAreaShortcut();
    void openDeepL();

    // Fills the usage line from DeepL for the stored key.
    void refreshUsage();

    // Called after every Save; set and cleared by the owner.
    std::function<void()> onSave;
    // The Clear History button, at once and whatever Save does later; set by
    // the owner of the history.
    std::function<void()> onClearHistory;

    QWidget* window() const { return window_.get(); }
    QGridLayout* grid() const { return grid_; }
    QLineEdit* keyField() const { return keyField_; }
    QComboBox* homePopUp() const { return homePopUp_; }
    QComboBox* otherPopUp() const { return otherPopUp_; }
    // Under each language, its formality; hidden where DeepL has none for it.
    QComboBox* homeFormalityPopUp() const { return homeFormality_.popUp; }
    QComboBox* otherFormalityPopUp() const { return otherFormality_.popUp; }
    ShortcutRecorder* recorder() const { return recorder_; }
    // The screen area's shortcut, under the first one.
    ShortcutRecorder* areaRecorder() const { return areaRecorder_; }
    QLabel* usageLabel() const { return usageLabel_; }
    QCheckBox* keepHistoryBox() const { return keepHistory_; }
    QSpinBox* historySizeBox() const { return historySize_; }
    QPushButton* clearHistoryButton() const { return clearHistory_; }
    GlossarySection& glossaries() const { return *glossaries_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A formality pop-up and its row's label, which show and hide together.
    struct FormalityRow {
        QLabel* label = nullptr;
        QComboBox* popUp = nullptr;
    };

    void build();
    FormalityRow addFormalityRow(int row);
    // Shows or hides the row for the language the pop-up names, with `formality` selected.
    void showFormality(const FormalityRow& row, const QComboBox* language, Formality formality);
    void keepAtLeast(QSize size);
    void takeControls();
    void showForm();
    void showKey();
    // The glossary choices follow the two languages selected.
    void showGlossaryLanguages();

    SettingsForm form_;
    std::unique_ptr<QWidget> window_;
    QGridLayout* grid_ = nullptr;
    QLineEdit* keyField_ = nullptr;
    QPushButton* getKey_ = nullptr;
    QComboBox* homePopUp_ = nullptr;
    QComboBox* otherPopUp_ = nullptr;
    FormalityRow homeFormality_;
    FormalityRow otherFormality_;
    ShortcutRecorder* recorder_ = nullptr;
    ShortcutRecorder* areaRecorder_ = nullptr;
    QLabel* usageLabel_ = nullptr;
    QCheckBox* keepHistory_ = nullptr;
    QSpinBox* historySize_ = nullptr;
    QPushButton* clearHistory_ = nullptr;
    std::unique_ptr<GlossarySection> glossaries_;
};

} // namespace parlivo
