#pragma once

#include "text/fileresult.h"

#include <QString>

namespace Orivel {

// Sets how a PDF opens by writing keys into its document catalog:
//  pageLayout     1 single page, 3 continuous facing pages; others add nothing
//                 (2, continuous, is what readers do without the key);
//  panes          1 bookmarks, 2 thumbnails beside the pages; others nothing;
//  magnification  1 fit the window, 2 fit the width, 3 fit the visible part,
//                 4 zoom 100 %, each on the first page; others nothing.
// With all three 0 nothing is read or written. The result goes to outputFile
// (which may be sourceFile) through a temporary file, so on failure the
// output keeps its old contents. Stream data and object streams are kept
// as they are.
FileResult FinishPdf(const QString &sourceFile, const QString &outputFile, int panes,
                     int pageLayout, int magnification);

} // namespace Orivel
