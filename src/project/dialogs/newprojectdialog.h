#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmNew;
}

namespace Orivel {

// The new-project wizard: gathers how a project is made and what that needs;
// the caller carries it out.
class TfrmNew : public QDialog
{
    Q_OBJECT

public:
    enum Kind { EmptyProject = 0, FromHtmlFiles = 1, FromChm = 2, FromHhp = 3 };

    // documentsFolder: where the default project folder is proposed; the
    // user's documents folder when empty.
    explicit TfrmNew(QWidget *parent = nullptr, const QString &documentsFolder = QString());
    ~TfrmNew() override;

    int SelectedKind() const;
    void SelectKind(int kind);
    // Presets the CHM field, which reads the file's title and language.
    void SetChmFile(const QString &fileName);
    // Until conversions exist, kinds 2 and 3 collect their fields only.
    void SetConversionAvailable(bool available);

    QString Title() const;
    QString Folder() const; // as shown, possibly with "<My Documents>"
    int TitleSourceIndex() const;
    bool KeepFolderStructure() const;
    QString ChmFile() const;
    int LanguageIndex() const;
    bool ExtractContent() const;
    QString HhpFile() const;

    // Whether "确定" may be pressed for the current fields.
    bool CanAccept() const;

private:
    void synchronise();
    void updateOk();
    void chmFileChanged();
    void browseFolder();
    void browseChm();
    void browseHhp();
    QString proposedFolder() const;

    std::unique_ptr<Ui::TfrmNew> ui;
    QString m_documentsFolder;
    bool m_conversionAvailable = false;
};

} // namespace Orivel
