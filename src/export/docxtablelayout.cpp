#include "export/docxtablelayout.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Orivel {

namespace {

constexpr qint64 EmuPerTwip = 635;

// Every twip width of a table (table, grid columns, cells) and every picture
// extent in the range, multiplied by factor.
QString scaled(const QString &xml, double factor)
{
    static const QRegularExpression number(
        QStringLiteral("(<w:(?:tblW|gridCol|tcW) w:w=\")(\\d+)|(<(?:wp:extent|a:ext) cx=\")(\\d+)(\" cy=\")(\\d+)"));
    QString out;
    out.reserve(xml.size());
    qsizetype at = 0;
    for (auto it = number.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        out += QStringView(xml).mid(at, match.capturedStart() - at);
        const auto scale = [factor](const QString &value) {
            return QString::number(std::max<qint64>(1, std::llround(value.toLongLong() * factor)));
        };
        if (match.hasCaptured(1))
            out += match.captured(1) + scale(match.captured(2));
        else
            out += match.captured(3) + scale(match.captured(4)) + match.captured(5) + scale(match.captured(6));
        at = match.capturedEnd();
    }
    out += QStringView(xml).mid(at);
    return out;
}

// Pictures wider than the width, outside tables, made as wide as it.
QString fitPictures(const QString &xml, int widthTwips)
{
    static const QRegularExpression extent(QStringLiteral("<(?:wp:extent|a:ext) cx=\"(\\d+)\" cy=\"(\\d+)\""));
    const qint64 widest = qint64(widthTwips) * EmuPerTwip;
    QString out;
    qsizetype at = 0;
    for (auto it = extent.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        const qint64 cx = match.captured(1).toLongLong();
        if (cx <= widest)
            continue;
        const qint64 cy = std::max<qint64>(1, match.captured(2).toLongLong() * widest / cx);
        out += QStringView(xml).mid(at, match.capturedStart(1) - at);
        out += QString::number(widest) + QStringLiteral("\" cy=\"") + QString::number(cy);
        at = match.capturedEnd(2);
    }
    if (at == 0)
        return xml;
    out += QStringView(xml).mid(at);
    return out;
}

} // namespace

QString FitContentToWidth(const QString &xml, int widthTwips)
{
    if (widthTwips <= 0 || (!xml.contains(QLatin1String("<w:tbl>")) && !xml.contains(QLatin1String("<wp:extent"))))
        return xml;
    static const QRegularExpression tableWidth(QStringLiteral("<w:tblW w:w=\"(\\d+)\""));
    QString out;
    qsizetype at = 0;
    while (at < xml.size()) {
        const qsizetype start = xml.indexOf(QLatin1String("<w:tbl>"), at);
        if (start < 0)
            break;
        // The end of this outermost table, past the tables nested in it.
        qsizetype end = start + 7;
        for (int depth = 1; depth > 0;) {
            const qsizetype open = xml.indexOf(QLatin1String("<w:tbl>"), end);
            const qsizetype close = xml.indexOf(QLatin1String("</w:tbl>"), end);
            if (close < 0) {
                end = xml.size();
                break;
            }
            if (open >= 0 && open < close) {
                ++depth;
                end = open + 7;
            } else {
                --depth;
                end = close + 8;
            }
        }
        out += fitPictures(xml.mid(at, start - at), widthTwips);
        const QString table = xml.mid(start, end - start);
        const auto width = tableWidth.match(table);
        const int tableTwips = width.hasMatch() ? width.captured(1).toInt() : 0;
        out += tableTwips > widthTwips ? scaled(table, double(widthTwips) / tableTwips) : table;
        at = end;
    }
    out += fitPictures(xml.mid(at), widthTwips);
    return out;
}

int ContentTextLength(const QString &xml)
{
    static const QRegularExpression text(QStringLiteral("<w:t(?: [^>]*)?>([^<]*)</w:t>"));
    int length = 0;
    for (auto it = text.globalMatch(xml); it.hasNext();)
        length += int(it.next().capturedLength(1));
    return length;
}

int ContentMinimumWidth(const QString &xml)
{
    // About the width of an average character of body text.
    constexpr int TwipsPerCharacter = 120;
    static const QRegularExpression text(QStringLiteral("<w:t(?: [^>]*)?>([^<]*)</w:t>"));
    static const QRegularExpression extent(QStringLiteral("<wp:extent cx=\"(\\d+)\""));
    int widest = 0;
    // Runs of one word may be split across elements; the text is joined
    // per paragraph.
    for (const QString &paragraph : xml.split(QLatin1String("</w:p>"))) {
        QString joined;
        for (auto it = text.globalMatch(paragraph); it.hasNext();)
            joined += it.next().captured(1);
        for (const QString &word : joined.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, int(std::min<qsizetype>(word.size(), 40)) * TwipsPerCharacter);
    }
    // A picture is scaled into its cell, but not below an inch; a nested
    // table keeps a little room for each of its columns.
    constexpr int SmallestPicture = 1440;
    constexpr int SmallestNestedColumn = 720;
    if (!xml.contains(QLatin1String("<w:tbl>"))) {
        for (auto it = extent.globalMatch(xml); it.hasNext();)
            widest = std::max(widest, int(std::min<qint64>(it.next().captured(1).toLongLong() / EmuPerTwip, SmallestPicture)));
    } else {
        const qsizetype grid = xml.indexOf(QLatin1String("<w:tblGrid>"));
        const qsizetype gridEnd = xml.indexOf(QLatin1String("</w:tblGrid>"), grid);
        if (grid >= 0 && gridEnd > grid)
            widest = std::max(widest, int(xml.mid(grid, gridEnd - grid).count(QLatin1String("<w:gridCol "))) * SmallestNestedColumn);
    }
    return widest;
}

bool IsAllBold(const QString &xml)
{
    static const QRegularExpression run(QStringLiteral("<w:r>(.*?)</w:r>"));
    bool anyText = false;
    for (auto it = run.globalMatch(xml); it.hasNext();) {
        const QString inner = it.next().captured(1);
        if (!inner.contains(QLatin1String("<w:t")))
            continue;
        anyText = true;
        if (!inner.contains(QLatin1String("<w:b/>")))
            return false;
    }
    return anyText;
}

} // namespace Orivel
