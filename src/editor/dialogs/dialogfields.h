#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace Orivel {

class DomElement;

// Helpers the property dialogs share.

// A number field that may also be left empty: digits only, up to max.
void MakeNumberField(QLineEdit *edit, int max);

// A browse button that replaces the field's text by what choose gives for
// it; a null string (cancelled) leaves the field alone.
void ConnectBrowseButton(QPushButton *button, QLineEdit *field,
                         const std::function<QString(const QString &current)> &choose);

// Writes an attribute as the dialogs do: an empty (or blank) value removes
// it, any other value sets it.
void WriteAttribute(const DomElement &element, const QString &name, const QString &value);

// The attribute as written, "" when it is missing.
QString ReadAttribute(const DomElement &element, const QString &name);

} // namespace Orivel
