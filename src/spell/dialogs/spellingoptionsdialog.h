#pragma once

#include "spell/dictionaryfolders.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TfrmSpellingOptions;
}

namespace Orivel {

// Chooses the project's dictionary among the installed ones; "自定义词典..."
// opens the custom dictionary in the desktop's text editor.
class TfrmSpellingOptions : public QDialog
{
    Q_OBJECT

public:
    // folders: where dictionaries are looked for; customDictionary: the file
    // that "自定义词典..." opens; note: a line about where it is kept.
    TfrmSpellingOptions(const QStringList &folders, const QString &customDictionary, const QString &note,
                        QWidget *parent = nullptr);
    ~TfrmSpellingOptions() override;

    const QList<InstalledDictionary> &Dicts() const { return m_dicts; }
    // Selects the entry of the Id (letter case ignored); none when missing.
    void SetDict(const QString &dict);
    // The Id of the selected entry; empty when none is selected.
    QString SelectedDict() const;
    QStringList DisplayNames() const;

    void Button1Click();
    // Opens a file with the desktop; tests watch it instead.
    std::function<void(const QString &file)> OpenFile;

private:
    void FillDictionaryList(const QStringList &folders);

    std::unique_ptr<Ui::TfrmSpellingOptions> ui;
    QList<InstalledDictionary> m_dicts;
    QString m_customDictionary;
};

} // namespace Orivel
