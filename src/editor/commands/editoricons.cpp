#include "editor/commands/editoricons.h"

#include <QPainter>
#include <QPixmap>

namespace Orivel {

namespace {

constexpr int Size = 16;
const QColor Ink(0x30, 0x30, 0x30);
const QColor Accent(0x1f, 0x6f, 0xb2);

QPixmap blank()
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A glyph centred in the picture.
QPixmap glyph(const QString &text, int pointSize = 11, bool bold = false, bool italic = false,
              bool underline = false, const QColor &color = Ink)
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, text);
    return pixmap;
}

// Lines of text as in an aligned paragraph.
QPixmap lines(Qt::Alignment alignment)
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(QPen(Ink, 1));
    const int widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        const int x = alignment == Qt::AlignLeft ? 1 : alignment == Qt::AlignRight ? 15 - w : (16 - w) / 2;
        painter.drawLine(x, 3 + i * 3, x + w - 1, 3 + i * 3);
    }
    return pixmap;
}

QPixmap list(bool numbered)
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(6);
    painter.setFont(font);
    for (int i = 0; i < 3; ++i) {
        const int y = 3 + i * 5;
        painter.setPen(Accent);
        if (numbered)
            painter.drawText(QRect(0, y - 3, 5, 7), Qt::AlignCenter, QString::number(i + 1));
        else
            painter.fillRect(1, y - 1, 3, 3, Accent);
        painter.setPen(Ink);
        painter.drawLine(6, y, 15, y);
    }
    return pixmap;
}

QPixmap indent(bool in)
{
    QPixmap pixmap = lines(Qt::AlignRight);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Accent, 1.5));
    if (in) {
        painter.drawLine(1, 5, 4, 8);
        painter.drawLine(4, 8, 1, 11);
    } else {
        painter.drawLine(4, 5, 1, 8);
        painter.drawLine(1, 8, 4, 11);
    }
    return pixmap;
}

QPixmap picture()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Ink);
    painter.setBrush(QColor(0xdd, 0xee, 0xff));
    painter.drawRect(1, 2, 13, 11);
    painter.setBrush(QColor(0x3a, 0x9a, 0x3a));
    const QPointF hill[] = {{2, 13}, {7, 6}, {13, 13}};
    painter.drawPolygon(hill, 3);
    painter.setBrush(QColor(0xff, 0xc0, 0x20));
    painter.drawEllipse(QPointF(11, 5.5), 1.8, 1.8);
    return pixmap;
}

QPixmap chain()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Accent, 1.6));
    painter.translate(8, 8);
    painter.rotate(-45);
    painter.drawRoundedRect(QRectF(-7, -2.5, 8, 5), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(-1, -2.5, 8, 5), 2.5, 2.5);
    return pixmap;
}

QPixmap table(bool edit)
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(Ink);
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 13, 11);
    painter.fillRect(2, 3, 12, 3, QColor(0xb8, 0xd0, 0xe8));
    painter.drawLine(1, 6, 14, 6);
    painter.drawLine(1, 9, 14, 9);
    painter.drawLine(5, 2, 5, 13);
    painter.drawLine(10, 2, 10, 13);
    if (edit)
        painter.fillRect(10, 9, 5, 5, Accent);
    return pixmap;
}

QPixmap borders()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(QPen(Ink, 1, Qt::DotLine));
    painter.drawRect(1, 1, 13, 13);
    painter.drawLine(1, 7, 14, 7);
    painter.drawLine(7, 1, 7, 14);
    return pixmap;
}

QPixmap clipboard()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(Ink);
    painter.setBrush(QColor(0xc8, 0xa0, 0x60));
    painter.drawRect(2, 2, 11, 13);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 4, 7, 9);
    painter.fillRect(5, 1, 5, 3, Ink);
    return pixmap;
}

QPixmap copies()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(Ink);
    painter.setBrush(Qt::white);
    painter.drawRect(1, 1, 9, 10);
    painter.drawRect(5, 4, 9, 10);
    for (int y = 7; y <= 11; y += 2)
        painter.drawLine(7, y, 12, y);
    return pixmap;
}

QPixmap spelling()
{
    QPixmap pixmap = glyph(QStringLiteral("abc"), 8, true);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x20, 0x90, 0x30), 2));
    painter.drawLine(6, 13, 9, 15);
    painter.drawLine(9, 15, 15, 9);
    return pixmap;
}

QPixmap removeFormat()
{
    QPixmap pixmap = glyph(QStringLiteral("A"), 12, true);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2));
    painter.drawLine(3, 14, 14, 3);
    return pixmap;
}

QPixmap pictureFor(int tag)
{
    switch (tag) {
    case 4002: return borders();
    case 4003: return glyph(QStringLiteral("¶"), 13);
    case 4100: return table(false);
    case 4102: return glyph(QStringLiteral("―"), 13, true);
    case 4103: return glyph(QStringLiteral("↵"), 13);
    case 4104: return glyph(QStringLiteral("©"), 13);
    case 4105:
    case 4109:
    case 4110:
    case 5006:
    case 5007:
    case 5020:
    case 5021: return table(true);
    case 4106: return glyph(QStringLiteral("✎"), 13);
    case 4107: return picture();
    case 4108: return chain();
    case 4114: return glyph(QStringLiteral("⚑"), 13, false, false, false, QColor(0xd0, 0x20, 0x20));
    case 4200: return glyph(QStringLiteral("↶"), 14, true);
    case 4201: return glyph(QStringLiteral("↷"), 14, true);
    case 5000: return glyph(QStringLiteral("B"), 13, true);
    case 5002: return copies();
    case 5003: return glyph(QStringLiteral("✂"), 13);
    case 5004: return glyph(QStringLiteral("✕"), 12);
    case 5008: return glyph(QStringLiteral("⌕"), 14, true);
    case 5018: return indent(true);
    case 5023: return glyph(QStringLiteral("I"), 13, true, true);
    case 5024: return lines(Qt::AlignHCenter);
    case 5025: return lines(Qt::AlignLeft);
    case 5026: return lines(Qt::AlignRight);
    case 5030: return list(true);
    case 5031: return indent(false);
    case 5032: return clipboard();
    case 5034: return removeFormat();
    case 5042: return glyph(QStringLiteral("ab"), 10, true);
    case 5046: return glyph(QStringLiteral("A"), 12, true);
    case 5048: return glyph(QStringLiteral("U"), 12, true, false, true);
    case 5051: return list(false);
    default: return QPixmap();
    }
}

} // namespace

QIcon SpellCheckIcon()
{
    return QIcon(spelling());
}

QIcon EditorIcon(int tag)
{
    const QPixmap pixmap = pictureFor(tag);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon SpecialCharacterIcon(int picture)
{
    static const char *const glyphs[] = {"©", "®", "™", "€", "£", "¥", "␣", "↵"};
    if (picture < 30 || picture > 37)
        return QIcon();
    return QIcon(glyph(QString::fromUtf8(glyphs[picture - 30]), 13));
}

QIcon ColorButtonIcon(int tag, unsigned rgb)
{
    QPixmap pixmap = pictureFor(tag);
    QPainter painter(&pixmap);
    painter.fillRect(0, 12, Size, 4, QColor::fromRgb(rgb));
    return QIcon(pixmap);
}

QIcon ColorSwatch(unsigned rgb)
{
    QPixmap pixmap(32, 13);
    pixmap.fill(QColor::fromRgb(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 31, 12);
    return QIcon(pixmap);
}

} // namespace Orivel
