#include "editor/control/dhtmledit.h"
#include "editor/dialogs/dialogfields.h"

#include "editor/control/domobjects.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace Orivel {

void MakeNumberField(QLineEdit *edit, int max)
{
    const int digits = int(QString::number(max).size());
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), edit));
    edit->setMaxLength(digits);
}

void WriteAttribute(const DomElement &element, const QString &name, const QString &value)
{
    if (value.trimmed().isEmpty())
        element.removeAttribute(name);
    else
        element.setAttribute(name, value);
}

QString ReadAttribute(const DomElement &element, const QString &name)
{
    const QString value = element.getAttribute(name);
    return value.isNull() ? QString() : value;
}

} // namespace Orivel
