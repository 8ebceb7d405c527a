#pragma once

#include <QString>

namespace Orivel {

// The content extraction shared by a page and its bookmark pieces. The marks
// are 1-based positions: text counts from headerMark up to footerMark. A piece
// has no marks, a lower threshold, and its own title rule (see DistillPiece).
struct ContentScanOptions
{
    bool Piece = false;
    int HeaderMark = 0;
    int FooterMark = 0;
    QString Title1; // page: the contents title; piece: the bookmark's title
    QString Title2; // page only: the page's own title
};

struct ContentScanResult
{
    QString Content;
    bool TitleFound = false;
};

ContentScanResult ScanContent(const QString &body, const ContentScanOptions &options);

} // namespace Orivel
