#include "help/aboutdialog.h"

#include "help/usedlibraries.h"
#include "text/programtexts.h"

#include "ui_aboutdialog.h"

#include <QtWebEngineCore/qtwebenginecoreglobal.h>

namespace Orivel {

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>())
{
    ui->setupUi(this);
    ui->lblProduct->setText(QStringLiteral("<h2>%1 %2</h2>").arg(ProductName(), VersionText()));
    QList<UsedLibrary> libraries = CoreLibraries();
    libraries.insert(1, {QStringLiteral("Qt WebEngine"),
                         tr("%1 (Chromium %2)")
                             .arg(QString::fromLatin1(qWebEngineVersion()),
                                  QString::fromLatin1(qWebEngineChromiumVersion())),
                         QStringLiteral("LGPL-3.0")});
    for (const UsedLibrary &library : std::as_const(libraries))
        new QTreeWidgetItem(ui->twLibraries,
                            {library.Name, library.Version.isEmpty() ? QStringLiteral("-") : library.Version,
                             library.License});
    for (int column = 0; column < ui->twLibraries->columnCount(); ++column)
        ui->twLibraries->resizeColumnToContents(column);
}

TfrmAbout::~TfrmAbout() = default;

} // namespace Orivel
