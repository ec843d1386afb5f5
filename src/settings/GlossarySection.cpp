#include "settings/GlossarySection.h"

#include "settings/SettingsLook.h"
#include "translation/DeepLRequest.h"
#include "translation/LanguageName.h"
#include "translation/Prefs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

namespace parlivo {

namespace {

constexpr int listWidth = 280;
// The file's first errors; a long list would only push the window off the screen.
constexpr std::size_t shownErrors = 8;

QString text(const char* source)
{
    return QCoreApplication::translate("Glossaries", source);
}

QString qs(const std::string& value)
{
    return QString::fromStdString(value);
}

QString languageText(const std::string& code)
{
    return qs(languageName(code));
}

QComboBox* glossaryLanguagePopUp()
{
    auto* popUp = new QComboBox;
    for (const std::string& code : glossaryLanguages())
        popUp->addItem(languageText(code), qs(code));
    return popUp;
}

// The errors of a file, the first ones of them.
QString errorsText(const std::vector<std::string>& errors)
{
    QStringList lines;
    for (std::size_t i = 0; i < errors.size() && i < shownErrors; ++i)
        lines << qs(errors[i]);
    if (errors.size() > shownErrors)
        //: After the first lines with errors of a glossary file; %1 is how many more there are.
        lines << text(QT_TRANSLATE_NOOP("Glossaries", "More lines with errors: %1.")).arg(errors.size() - shownErrors);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

GlossarySection::GlossarySection(QGridLayout* grid, int row, QWidget* window)
    : window_(window)
    , self_(std::make_shared<GlossarySection*>(this))
{
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(window_, text(QT_TRANSLATE_NOOP("Glossaries", "Add a Glossary")), QString(),
            text(QT_TRANSLATE_NOOP("Glossaries", "Glossary files (*.tsv *.csv)")));
    };
    confirmDelete = [this](const QString& name) {
        //: %1 is the glossary's name.
        return QMessageBox::question(window_, text(QT_TRANSLATE_NOOP("Glossaries", "Delete Glossary")),
                   text(QT_TRANSLATE_NOOP("Glossaries", "Delete the glossary “%1” from your DeepL account?")).arg(name))
            == QMessageBox::Yes;
    };
    const int first = row;
    const Qt::Alignment leading = Qt::AlignLeft | Qt::AlignVCenter;
    const auto rowLabel = [grid](int at, const QString& words, QWidget* control) {
        auto* label = new QLabel(words);
        label->setBuddy(control);
        grid->addWidget(label, at, 0, Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };

    list_ = new QTreeWidget;
    list_->setColumnCount(3);
    list_->setHeaderLabels({text(QT_TRANSLATE_NOOP("Glossaries", "Name")),
        text(QT_TRANSLATE_NOOP("Glossaries", "Languages")), text(QT_TRANSLATE_NOOP("Glossaries", "Entries"))});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFixedWidth(listWidth);
    list_->setFixedHeight(list_->fontMetrics().height() * 6);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list_->setAccessibleName(text(QT_TRANSLATE_NOOP("Glossaries", "Glossaries")));
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &GlossarySection::showSelected);
    rowLabel(row, text(QT_TRANSLATE_NOOP("Glossaries", "Glossaries:")), list_)
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(list_, row++, 1, leading);

    status_ = hintLabel({});
    status_->setWordWrap(true);
    status_->setFixedWidth(listWidth);
    grid->addWidget(status_, row++, 1, leading);

    name_ = new QLineEdit;
    name_->setPlaceholderText(text(QT_TRANSLATE_NOOP("Glossaries", "Name of the new glossary")));
    name_->setFixedWidth(listWidth);
    name_->setAccessibleName(text(QT_TRANSLATE_NOOP("Glossaries", "Name of the new glossary")));
    rowLabel(row, text(QT_TRANSLATE_NOOP("Glossaries", "New glossary:")), name_);
    grid->addWidget(name_, row++, 1, leading);

    source_ = glossaryLanguagePopUp();
    target_ = glossaryLanguagePopUp();
    source_->setAccessibleName(text(QT_TRANSLATE_NOOP("Glossaries", "From")));
    target_->setAccessibleName(text(QT_TRANSLATE_NOOP("Glossaries", "Into")));
    add_ = new QPushButton(text(QT_TRANSLATE_NOOP("Glossaries", "Add from File…")));
    connect(add_, &QPushButton::clicked, this, &GlossarySection::addFromFile);
    delete_ = new QPushButton(text(QT_TRANSLATE_NOOP("Glossaries", "Delete")));
    delete_->setEnabled(false);
    connect(delete_, &QPushButton::clicked, this, &GlossarySection::deleteSelected);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(6);
    auto* arrow = new QLabel(QStringLiteral("→"));
    // The two pop-ups and the arrow are as wide as the controls above them.
    const int popUpWidth = (listWidth - arrow->sizeHint().width() - 2 * pair->spacing()) / 2;
    source_->setFixedWidth(popUpWidth);
    target_->setFixedWidth(popUpWidth);
    pair->addWidget(source_);
    pair->addWidget(arrow);
    pair->addWidget(target_);
    pair->addStretch();
    grid->addLayout(pair, row++, 1, leading);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(add_);
    buttons->addWidget(delete_);
    buttons->addStretch();
    grid->addLayout(buttons, row++, 1, leading);

    for (Choice* choice : {&homeToOther_, &otherToHome_}) {
        choice->popUp = new QComboBox;
        choice->popUp->setFixedWidth(listWidth);
        choice->label = rowLabel(row, {}, choice->popUp);
        grid->addWidget(choice->popUp, row++, 1, leading);
    }
    rowCount_ = row - first;
}

GlossarySection::~GlossarySection() = default;

void GlossarySection::refresh()
{
    // The choices are read from the store again, not kept from the last time on screen.
    for (Choice* choice : {&homeToOther_, &otherToHome_})
        choice->popUp->setProperty("pair", QVariant());
    showStatus(text(QT_TRANSLATE_NOOP("Glossaries", "Reading your glossaries…")));
    std::weak_ptr<GlossarySection*> section = self_;
    listGlossaries([section](GlossaryListOutcome outcome) {
        const auto alive = section.lock();
        if (!alive)
            return;
        GlossarySection& self = **alive;
        if (outcome.error) {
            self.showStatus(qs(*outcome.error));
            return;
        }
        self.glossaries_ = std::move(outcome.glossaries);
        self.listed_ = true;
        self.showList();
        self.showStatus(self.glossaries_.empty()
                ? text(QT_TRANSLATE_NOOP("Glossaries", "No glossaries in your DeepL account yet."))
                : QString());
    });
}

void GlossarySection::setLanguages(const std::string& home, const std::string& other)
{
    showChoice(homeToOther_, home, other);
    showChoice(otherToHome_, other, home);
    // A new glossary goes between the two languages unless the user says otherwise.
    if (const int index = source_->findData(qs(deeplSourceCode(home))); index >= 0)
        source_->setCurrentIndex(index);
    if (const int index = target_->findData(qs(deeplSourceCode(other))); index >= 0)
        target_->setCurrentIndex(index);
}

void GlossarySection::save() const
{
    for (const Choice* choice : {&homeToOther_, &otherToHome_}) {
        // Between a language and itself there is nothing to choose.
        if (choice->from.empty() || languageBase(choice->from) == languageBase(choice->into))
            continue;
        const QString id = choice->popUp->currentData().toString();
        if (id.isEmpty())
            Prefs::setGlossaryFor(choice->from, choice->into, std::nullopt);
        else
            Prefs::setGlossaryFor(choice->from, choice->into,
                ChosenGlossary{id.toStdString(), choice->popUp->currentText().toStdString()});
    }
}

void GlossarySection::showList()
{
    list_->clear();
    for (const GlossaryInfo& glossary : glossaries_) {
        auto* item = new QTreeWidgetItem(
            list_, {qs(glossary.name), qs(glossaryPairText(glossary)), QString::number(glossary.entryCount)});
        item->setData(0, Qt::UserRole, qs(glossary.id));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    showChoice(homeToOther_, homeToOther_.from, homeToOther_.into);
    showChoice(otherToHome_, otherToHome_.from, otherToHome_.into);
    delete_->setEnabled(false);
}

void GlossarySection::showChoice(Choice& choice, const std::string& from, const std::string& into)
{
    choice.from = from;
    choice.into = into;
    //: The row of the glossary chosen for one direction; %1 and %2 are language names.
    choice.label->setText(
        text(QT_TRANSLATE_NOOP("Glossaries", "Glossary %1 → %2:")).arg(languageText(from), languageText(into)));
    // The one on screen now, else the stored one.
    std::optional<std::string> selected;
    if (choice.popUp->count() > 0 && choice.popUp->property("pair").toString() == qs(from + ">" + into))
        selected = choice.popUp->currentData().toString().toStdString();
    const auto stored = Prefs::glossaryFor(from, into);
    if (!selected && stored)
        selected = stored->id;
    choice.popUp->clear();
    choice.popUp->setProperty("pair", qs(from + ">" + into));
    choice.popUp->addItem(text(QT_TRANSLATE_NOOP("Glossaries", "None")), QString());
    bool found = false;
    for (const GlossaryInfo& glossary : glossaries_) {
        if (!glossaryServes(glossary, from, into))
            continue;
        choice.popUp->addItem(qs(glossary.name), qs(glossary.id));
        found = found || (selected && glossary.id == *selected);
    }
    // Until the list is read, the stored choice stays as it is.
    if (!listed_ && stored && selected == stored->id && !found) {
        choice.popUp->addItem(qs(stored->name), qs(stored->id));
        found = true;
    }
    const int index = found ? choice.popUp->findData(qs(*selected)) : 0;
    choice.popUp->setCurrentIndex(std::max(index, 0));
    const bool shown = languageBase(from) != languageBase(into);
    choice.label->setVisible(shown);
    choice.popUp->setVisible(shown);
}

void GlossarySection::showSelected()
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    delete_->setEnabled(!selected.isEmpty());
    if (selected.isEmpty())
        return;
    const std::string id = selected.front()->data(0, Qt::UserRole).toString().toStdString();
    std::weak_ptr<GlossarySection*> section = self_;
    glossaryEntries(id, [section, id](GlossaryEntriesOutcome outcome) {
        const auto alive = section.lock();
        if (!alive)
            return;
        GlossarySection& self = **alive;
        const QList<QTreeWidgetItem*> still = self.list_->selectedItems();
        if (still.isEmpty() || still.front()->data(0, Qt::UserRole).toString().toStdString() != id)
            return;
        if (outcome.error) {
            self.showStatus(qs(*outcome.error));
            return;
        }
        QStringList shown;
        for (std::size_t i = 0; i < outcome.entries.size() && i < 3; ++i)
            shown << qs(outcome.entries[i].first) + QStringLiteral(" → ") + qs(outcome.entries[i].second);
        if (outcome.entries.size() > 3)
            shown << QStringLiteral("…");
        self.showStatus(shown.join(QStringLiteral(", ")));
    });
}

void GlossarySection::addFromFile()
{
    const QString path = chooseFile();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 is the file's name, %2 why it could not be read.
        showStatus(text(QT_TRANSLATE_NOOP("Glossaries", "Couldn't read %1: %2"))
                       .arg(QFileInfo(path).fileName(), file.errorString()));
        return;
    }
    // One byte past the limit is enough to know the file is over it.
    const QByteArray content = file.read(static_cast<qint64>(maxGlossaryFileBytes) + 1);
    const std::string source = source_->currentData().toString().toStdString();
    const std::string target = target_->currentData().toString().toStdString();
    if (source == target) {
        showStatus(text(QT_TRANSLATE_NOOP("Glossaries", "A glossary goes from one language into another.")));
        return;
    }
    GlossaryFile read
        = readGlossaryFile(std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
            entriesFormatOfFile(path.toStdString()), source, target);
    if (!read.errors.empty()) {
        showStatus(errorsText(read.errors));
        return;
    }
    QString name = name_->text().trimmed();
    if (name.isEmpty())
        name = QFileInfo(path).completeBaseName();
    //: %1 is the new glossary's name.
    showStatus(text(QT_TRANSLATE_NOOP("Glossaries", "Adding “%1”…")).arg(name));
    add_->setEnabled(false);
    std::weak_ptr<GlossarySection*> section = self_;
    createGlossary(name.toStdString(), source, target, read.entries, [section](GlossaryOutcome outcome) {
        const auto alive = section.lock();
        if (!alive)
            return;
        GlossarySection& self = **alive;
        self.add_->setEnabled(true);
        if (outcome.error) {
            self.showStatus(qs(*outcome.error));
            return;
        }
        self.name_->clear();
        self.glossaries_.push_back(*outcome.glossary);
        self.showList();
        //: %1 is the glossary's name, %2 how many entries it has.
        self.showStatus(text(QT_TRANSLATE_NOOP("Glossaries", "Added “%1” with %2 entries."))
                            .arg(qs(outcome.glossary->name))
                            .arg(outcome.glossary->entryCount));
    });
}

void GlossarySection::deleteSelected()
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    const std::string id = selected.front()->data(0, Qt::UserRole).toString().toStdString();
    const QString name = selected.front()->text(0);
    if (!confirmDelete(name))
        return;
    showStatus(text(QT_TRANSLATE_NOOP("Glossaries", "Deleting “%1”…")).arg(name));
    delete_->setEnabled(false);
    std::weak_ptr<GlossarySection*> section = self_;
    deleteGlossary(id, [section, id, name](std::optional<std::string> error) {
        const auto alive = section.lock();
        if (!alive)
            return;
        GlossarySection& self = **alive;
        if (error) {
            self.showStatus(qs(*error));
            self.delete_->setEnabled(true);
            return;
        }
        // A glossary gone is chosen nowhere, whether or not the window is saved.
        for (const Choice* choice : {&self.homeToOther_, &self.otherToHome_}) {
            if (const auto stored = Prefs::glossaryFor(choice->from, choice->into); stored && stored->id == id)
                Prefs::setGlossaryFor(choice->from, choice->into, std::nullopt);
        }
        std::erase_if(self.glossaries_, [&id](const GlossaryInfo& glossary) { return glossary.id == id; });
        self.showList();
        self.showStatus(text(QT_TRANSLATE_NOOP("Glossaries", "Deleted “%1”.")).arg(name));
    });
}

void GlossarySection::showStatus(const QString& words)
{
    status_->setText(words);
    status_->setVisible(!words.isEmpty());
}

} // namespace parlivo
