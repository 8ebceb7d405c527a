#include "export/classstyles.h"

#include "export/cssvalues.h"
#include "export/docxresources.h"

#include <QRegularExpression>

#include <cmath>

namespace Orivel {

namespace {

// The CSS properties a paragraph style takes over.
bool isStyleProperty(const QString &name)
{
    return name == QLatin1String("color") || name.startsWith(QLatin1String("background"))
           || name.startsWith(QLatin1String("border")) || name == QLatin1String("font-size")
           || name == QLatin1String("font-weight") || name == QLatin1String("font-style");
}

// A border side: width in eighths of a point and colour; empty when none.
struct Side
{
    int eighths = 0;
    QString color;
};

Side parseBorder(const QString &value)
{
    Side side;
    for (const QString &part : value.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("none") || part == QLatin1String("hidden") || part == QLatin1String("0"))
            return Side();
        if (const auto points = ParseCssPoints(part))
            side.eighths = std::clamp(int(std::lround(*points * 8)), 2, 96);
        else if (const QString color = ParseCssColor(part); !color.isEmpty())
            side.color = color;
    }
    if (side.eighths == 0 && !side.color.isEmpty())
        side.eighths = 6;
    return side;
}

QString sideXml(const char *name, const Side &side)
{
    if (side.eighths == 0)
        return QString();
    return QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"%2\" w:space=\"4\" w:color=\"%3\"/>")
        .arg(QLatin1String(name))
        .arg(side.eighths)
        .arg(side.color.isEmpty() ? QStringLiteral("auto") : side.color);
}

// The class names a style may be made for (no descendants, no pseudo-classes).
const QRegularExpression &simpleSelector()
{
    static const QRegularExpression selector(QStringLiteral("^([a-z][a-z0-9]*)?(?:\\.([A-Za-z_][A-Za-z0-9_-]*))?$"));
    return selector;
}

} // namespace

void ClassStyles::AddStyleSheet(const QString &css)
{
    QString text = css;
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    text.remove(comment);
    for (const QString &rule : text.split(u'}')) {
        const qsizetype brace = rule.indexOf(u'{');
        if (brace < 0)
            continue;
        QHash<QString, QString> css = ParseCssDeclarations(rule.mid(brace + 1));
        for (auto it = css.begin(); it != css.end();) {
            it = isStyleProperty(it.key()) ? std::next(it) : css.erase(it);
        }
        if (css.isEmpty())
            continue;
        for (QString selector : rule.left(brace).split(u',')) {
            selector = selector.trimmed().toLower();
            const auto match = simpleSelector().match(selector);
            // A class, or the code block's own tag.
            if (!match.hasMatch() || (match.captured(2).isEmpty() && selector != QLatin1String("pre")))
                continue;
            QHash<QString, QString> &target = m_rules[selector];
            for (auto it = css.cbegin(); it != css.cend(); ++it)
                target.insert(it.key(), it.value());
        }
    }
}

QHash<QString, QString> ClassStyles::declarations(const QString &tagName, const QString &className) const
{
    // The less specific rule first, so the more specific one wins.
    QHash<QString, QString> css;
    const QStringList selectors = className.isEmpty() ? QStringList{tagName}
                                                      : QStringList{u'.' + className, tagName + u'.' + className};
    for (const QString &selector : selectors) {
        const auto found = m_rules.constFind(selector);
        if (found == m_rules.cend())
            continue;
        for (auto it = found->cbegin(); it != found->cend(); ++it)
            css.insert(it.key(), it.value());
    }
    return css;
}

QString ClassStyles::StyleFor(const QString &tagName, const QString &classAttribute)
{
    if (m_rules.isEmpty())
        return QString();
    QStringList classes = classAttribute.toLower().split(u' ', Qt::SkipEmptyParts);
    if (classes.isEmpty())
        classes += QString(); // the tag's own rule
    for (const QString &className : classes) {
        const QString key = tagName + u'.' + className;
        const auto known = m_ids.constFind(key);
        if (known != m_ids.cend())
            return known.value();
        if (declarations(tagName, className).isEmpty())
            continue;
        QString id = QStringLiteral("Class");
        for (const QChar c : className.isEmpty() ? tagName : className) {
            if (c.isLetterOrNumber())
                id += c;
        }
        id += QString::number(m_used.size() + 1);
        m_ids.insert(key, id);
        m_used += key;
        return id;
    }
    return QString();
}

QString ClassStyles::styleXml(const QString &id, const QString &name, const QHash<QString, QString> &css) const
{
    QString pPr;
    Side box = parseBorder(css.value(QStringLiteral("border")));
    if (const QString color = ParseCssColor(css.value(QStringLiteral("border-color"))); !color.isEmpty() && box.eighths)
        box.color = color;
    Side left = css.contains(QStringLiteral("border-left")) ? parseBorder(css.value(QStringLiteral("border-left"))) : box;
    if (const QString color = ParseCssColor(css.value(QStringLiteral("border-left-color"))); !color.isEmpty() && left.eighths)
        left.color = color;
    const QString borders = sideXml("top", box) + sideXml("left", left) + sideXml("bottom", box) + sideXml("right", box);
    if (!borders.isEmpty())
        pPr += QLatin1String("<w:pBdr>") + borders + QLatin1String("</w:pBdr>");
    const QString fill = CssBackgroundColor(css.value(QStringLiteral("background-color"), css.value(QStringLiteral("background"))));
    if (!fill.isEmpty())
        pPr += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(fill);
    // A box keeps its text off its edges and space around it.
    if (!borders.isEmpty() || !fill.isEmpty())
        pPr += QLatin1String("<w:spacing w:before=\"200\" w:after=\"200\"/><w:ind w:left=\"160\" w:right=\"160\"/>");
    QString rPr;
    if (const QString weight = css.value(QStringLiteral("font-weight")).toLower();
        weight == QLatin1String("bold") || weight.toInt() >= 600)
        rPr += QLatin1String("<w:b/><w:bCs/>");
    if (css.value(QStringLiteral("font-style")).toLower() == QLatin1String("italic"))
        rPr += QLatin1String("<w:i/><w:iCs/>");
    if (const QString color = ParseCssColor(css.value(QStringLiteral("color"))); !color.isEmpty())
        rPr += QStringLiteral("<w:color w:val=\"%1\"/>").arg(color);
    if (const auto points = ParseCssPoints(css.value(QStringLiteral("font-size"))))
        rPr += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(std::clamp(int(std::lround(*points * 2)), 2, 3276));
    return QStringLiteral("<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"%1\"><w:name w:val=\"%2\"/>"
                          "<w:basedOn w:val=\"Normal\"/><w:qFormat/>")
               .arg(id, XmlEscaped(name))
           + (pPr.isEmpty() ? QString() : QLatin1String("<w:pPr>") + pPr + QLatin1String("</w:pPr>"))
           + (rPr.isEmpty() ? QString() : QLatin1String("<w:rPr>") + rPr + QLatin1String("</w:rPr>"))
           + QLatin1String("</w:style>");
}

QString ClassStyles::StylesXml() const
{
    QString xml;
    for (const QString &key : m_used) {
        const QString tagName = key.section(u'.', 0, 0);
        const QString className = key.section(u'.', 1);
        xml += styleXml(m_ids.value(key), className.isEmpty() ? tagName : className, declarations(tagName, className));
    }
    return xml;
}

} // namespace Orivel
