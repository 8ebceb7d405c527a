#pragma once

#include <QByteArray>
#include <QString>

namespace Orivel {

// A text kept compressed while it waits, so that work holding many pages at
// once (the distiller) needs a fraction of their size. The text comes back
// exactly, whatever its characters.
class PackedText
{
public:
    PackedText() = default;
    explicit PackedText(const QString &text);

    QString text() const;
    qsizetype size() const { return m_size; }

private:
    QByteArray m_data;   // compressed UTF-16 units, or the units themselves when stored
    qsizetype m_size = 0; // in UTF-16 units
    bool m_stored = false;
};

} // namespace Orivel
