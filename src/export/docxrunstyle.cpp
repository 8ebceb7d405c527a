#include "export/docxrunstyle.h"

#include "export/cssvalues.h"
#include "export/docxresources.h"

#include <algorithm>
#include <cmath>

namespace Orivel::DocxHtml {

QString RunStyle::xml() const
{
    QString pr;
    // A link's runs carry the link character style: LibreOffice makes a
    // PDF link only of a link whose text has a character style.
    if (!linkAnchor.isEmpty() || !linkId.isEmpty())
        pr += QStringLiteral("<w:rStyle w:val=\"%1\"/>").arg(HyperlinkStyleId());
    if (!font.isEmpty()) {
        const QString f = XmlEscaped(font);
        pr += QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\"/>").arg(f);
    }
    if (bold)
        pr += QLatin1String("<w:b/><w:bCs/>");
    if (italic)
        pr += QLatin1String("<w:i/><w:iCs/>");
    if (strike)
        pr += QLatin1String("<w:strike/>");
    if (!color.isEmpty())
        pr += QStringLiteral("<w:color w:val=\"%1\"/>").arg(color);
    if (halfPoints > 0)
        pr += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(halfPoints);
    if (underline)
        pr += QLatin1String("<w:u w:val=\"single\"/>");
    if (!shade.isEmpty())
        pr += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(shade);
    if (superscript)
        pr += QLatin1String("<w:vertAlign w:val=\"superscript\"/>");
    else if (subscript)
        pr += QLatin1String("<w:vertAlign w:val=\"subscript\"/>");
    return pr.isEmpty() ? QString() : QLatin1String("<w:rPr>") + pr + QLatin1String("</w:rPr>");
}

void applyCss(const QHash<QString, QString> &css, RunStyle &style)
{
    if (css.contains(QStringLiteral("color"))) {
        const QString color = ParseCssColor(css.value(QStringLiteral("color")));
        if (!color.isEmpty())
            style.color = color;
    }
    const QString background = css.value(QStringLiteral("background-color"), css.value(QStringLiteral("background")));
    if (!background.isEmpty()) {
        const QString color = CssBackgroundColor(background);
        if (!color.isEmpty())
            style.shade = color;
    }
    const QString weight = css.value(QStringLiteral("font-weight")).toLower();
    if (weight == QLatin1String("bold") || weight == QLatin1String("bolder") || weight.toInt() >= 600)
        style.bold = true;
    else if (weight == QLatin1String("normal"))
        style.bold = false;
    const QString fontStyle = css.value(QStringLiteral("font-style")).toLower();
    if (fontStyle == QLatin1String("italic") || fontStyle == QLatin1String("oblique"))
        style.italic = true;
    else if (fontStyle == QLatin1String("normal"))
        style.italic = false;
    const QString decoration = css.value(QStringLiteral("text-decoration")).toLower();
    if (decoration.contains(QLatin1String("underline")))
        style.underline = true;
    if (decoration.contains(QLatin1String("line-through")))
        style.strike = true;
    if (decoration == QLatin1String("none"))
        style.underline = style.strike = false;
    const QString family = css.value(QStringLiteral("font-family"));
    if (!family.isEmpty()) {
        QString first = family.split(u',').first().trimmed();
        first.remove(u'"');
        first.remove(u'\'');
        if (!first.isEmpty())
            style.font = first;
    }
    if (const auto points = ParseCssPoints(css.value(QStringLiteral("font-size"))))
        style.halfPoints = std::clamp(int(std::lround(*points * 2)), 2, 3276);
}

} // namespace Orivel::DocxHtml
