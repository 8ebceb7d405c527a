#pragma once

// The character look of the Word export's runs.

#include <QHash>
#include <QString>

namespace Orivel::DocxHtml {

struct RunStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool superscript = false;
    bool subscript = false;
    QString font;
    QString color; // RRGGBB
    QString shade; // RRGGBB
    int halfPoints = 0;
    QString linkAnchor;
    QString linkId;

    // The run properties (w:rPr) of the style; empty when it has none.
    QString xml() const;
};

void applyCss(const QHash<QString, QString> &css, RunStyle &style);

} // namespace Orivel::DocxHtml
