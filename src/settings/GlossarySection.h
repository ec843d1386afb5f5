#pragma once

#include "translation/GlossaryClient.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace parlivo {

// The settings window's glossaries: the account's list (name, languages,
// entries, and the first entries of the one selected), a new one made from a
// TSV or CSV file, Delete, and the glossary chosen for each direction
// between the user's two languages. Adding and deleting act on DeepL at
// once; the choices are stored with the window's Save.
class GlossarySection final : public QObject {
public:
    // Puts its rows into `grid` from `row` on, each control in column 1.
    GlossarySection(QGridLayout* grid, int row, QWidget* window);
    ~GlossarySection() override;

    // The rows it took.
    int rowCount() const { return rowCount_; }

    // Reads the account's glossaries again.
    void refresh();
    // The two choices follow the languages chosen in the window (codes).
    void setLanguages(const std::string& home, const std::string& other);
    // Stores the two choices for the languages last set.
    void save() const;

    // Picks the file to add; a file dialog unless a test says otherwise.
    std::function<QString()> chooseFile;
    // Whether to delete the glossary of that name; asks unless a test says otherwise.
    std::function<bool(const QString& name)> confirmDelete;

    QTreeWidget* list() const { return list_; }
    QLabel* status() const { return status_; }
    QLineEdit* nameField() const { return name_; }
    QComboBox* sourcePopUp() const { return source_; }
    QComboBox* targetPopUp() const { return target_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    // The glossary from the home language into the other one, and back.
    QComboBox* homeToOtherPopUp() const { return homeToOther_.popUp; }
    QComboBox* otherToHomePopUp() const { return otherToHome_.popUp; }
    QLabel* homeToOtherLabel() const { return homeToOther_.label; }

    void addFromFile();
    void deleteSelected();

private:
    struct Choice {
        QLabel* label = nullptr;
        QComboBox* popUp = nullptr;
        std::string from, into;
    };
    void showList();
    void showChoice(Choice& choice, const std::string& from, const std::string& into);
    void showSelected();
    void showStatus(const QString& text);

    QWidget* window_;
    int rowCount_ = 0;
    QTreeWidget* list_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* target_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    Choice homeToOther_;
    Choice otherToHome_;
    std::vector<GlossaryInfo> glossaries_;
    bool listed_ = false;
    // Pending answers hold this weakly, so they cannot outlive the section.
    std::shared_ptr<GlossarySection*> self_;
};

} // namespace parlivo
