/*
 * Draws the topic tree's small pictures in code instead of loading image files. drawn() maps a
 * picture number to a shape and colour and leaves the painting to drawBook(), drawFolder() or
 * drawPage(); pictures() runs it once per number and keeps the results for TreePictureAt(). The
 * state pictures take a separate path through drawnState(). Drawing waits for the first request,
 * since a QPixmap needs an existing QGuiApplication.
 */
#include "project/dialogs/treepicturelist.h"

#include "project/treepictures.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace Orivel {

namespace {

// The shapes below use fixed coordinates for a 16-pixel square, so another Side would change the
// canvas without scaling them. Their .5 positions put one-pixel antialiased lines on pixel
// centres, which keeps upright and level ones sharp.
constexpr int Side = 16;
constexpr int PictureCount = 53;

QPixmap blank()
{
    QPixmap pixmap(Side, Side);
    // A new pixmap's contents are undefined, so it is cleared before anything is painted on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawBook(QPainter &p, const QColor &cover, bool open)
{
    p.setPen(QPen(cover.darker(160), 1));
    // An open book has white leaves and shows the cover's colour only in outlines and lines; the
    // early return keeps the closed book from being painted over it.
    if (open) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{1.5, 3.5}, {7.5, 5}, {7.5, 14.5}, {1.5, 13}}));
        p.drawPolygon(QPolygonF({{14.5, 3.5}, {8.5, 5}, {8.5, 14.5}, {14.5, 13}}));
        p.setPen(QPen(cover, 1));
        for (int y = 7; y <= 11; y += 2) {
            p.drawLine(QPointF(3, y), QPointF(6, y + 0.6));
            p.drawLine(QPointF(10, y + 0.6), QPointF(13, y));
        }
        return;
    }
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(3.5, 1.5, 10, 13), 1.5, 1.5);
    p.setPen(QPen(cover.lighter(170), 1));
    p.drawLine(QPointF(5.5, 2), QPointF(5.5, 14));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(7, 4, 5, 2));
}

void drawFolder(QPainter &p, const QColor &colour, bool open)
{
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour.darker(115));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(colour);
    if (open)
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
    else
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

void drawPage(QPainter &p, const QColor &accent, int mark)
{
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(10, 1.5);
    page.lineTo(13.5, 5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 100, 120), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(10, 1.5), QPointF(10, 5));
    p.drawLine(QPointF(10, 5), QPointF(13.5, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The remainder lets a running number choose the mark: 6 % 4 = 2 gives the dot.
    switch (mark % 4) {
    case 0: // text lines
        for (int y = 7; y <= 12; y += 2)
            p.drawRect(QRectF(5, y, 7, 1));
        break;
    case 1: // a band
        p.drawRect(QRectF(4, 7, 9, 4));
        break;
    case 2: // a dot
        p.drawEllipse(QRectF(5.5, 7, 6, 6));
        break;
    default: // a corner
        p.drawPolygon(QPolygonF({{4, 14}, {13, 14}, {13, 8}}));
        break;
    }
}

QPixmap drawn(int index)
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor pairColours[] = {QColor(52, 101, 164), QColor(78, 154, 6),
                                         QColor(237, 180, 40), QColor(204, 0, 0)};
    // The first eight numbers are four colours in closed/open pairs: for 5, 5 / 2 = 2 picks the
    // yellow folder and 5 % 2 = 1 opens it.
    if (index < 8) {
        const QColor colour = pairColours[index / 2];
        if (index / 2 == 2)
            drawFolder(p, colour, index % 2 == 1);
        else
            drawBook(p, colour, index % 2 == 1);
    } else if (index < TreePicture::SectionRoot) {
        const int step = index - 8;
        // Steps of 37 degrees set neighbours apart in hue; step 10 gives 370 % 360 = 10. As 37 and
        // 360 share no factor, a hue returns only after 360 steps.
        const QColor accent = QColor::fromHsv((step * 37) % 360, 170, 200);
        drawPage(p, accent, step);
    } else if (index <= TreePicture::SectionRootOpen) {
        // Each branch relies on the earlier ones having taken the lower numbers, so the tests must
        // stay in the order of the TreePicture values.
        drawFolder(p, QColor(70, 110, 180), index == TreePicture::SectionRootOpen);
    } else if (index <= TreePicture::OutsideTocWithChildrenOpen) {
        drawFolder(p, QColor(160, 160, 160), index == TreePicture::OutsideTocWithChildrenOpen);
    } else if (index == TreePicture::OutsideTocPage) {
        drawPage(p, QColor(150, 150, 150), 0);
    } else if (index == TreePicture::WebHelpTemplate) {
        drawPage(p, QColor(40, 150, 110), 1);
    } else {
        drawPage(p, QColor(120, 80, 170), 1);
    }
    return pixmap;
}

const QList<QPixmap> &pictures()
{
    static const QList<QPixmap> list = [] {
        QList<QPixmap> result;
        for (int i = 0; i < PictureCount; ++i)
            result.append(drawn(i));
        return result;
    }();
    return list;
}

QPixmap drawnState(int index)
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = index == TreeStatePicture::ChmTemplate ? QColor(52, 101, 164)
                                                                 : QColor(78, 154, 6);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    return pixmap;
}

} // namespace

QPixmap TreePictureAt(int index)
{
    if (index < 0 || index >= PictureCount)
        return {};
    return pictures().at(index);
}

int TreePictureCount()
{
    return PictureCount;
}

// drawnState() paints green for any number but ChmTemplate, so unknown numbers are turned away
// here first.
QPixmap TreeStatePictureAt(int index)
{
    if (index != TreeStatePicture::ChmTemplate && index != TreeStatePicture::OtherTemplate)
        return {};
    static const QPixmap chm = drawnState(TreeStatePicture::ChmTemplate);
    static const QPixmap other = drawnState(TreeStatePicture::OtherTemplate);
    return index == TreeStatePicture::ChmTemplate ? chm : other;
}

} // namespace Orivel
