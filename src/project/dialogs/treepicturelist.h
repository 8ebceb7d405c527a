#pragma once

#include <QPixmap>

namespace Orivel {

// The topic tree's pictures, drawn once: books and folders in closed/open
// pairs, pages in many colours, the section and template pictures.
// Out-of-range indexes give a null pixmap.
QPixmap TreePictureAt(int index);
int TreePictureCount();
// The small pictures shown before templates (1 CHM template, 2 other).
QPixmap TreeStatePictureAt(int index);

} // namespace Orivel
