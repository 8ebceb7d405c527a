#include "output/contents.h"

namespace Orivel {

TContents::TContents(const QString &programFolder) : CDir(programFolder) {}
TContents::~TContents() = default;

} // namespace Orivel
