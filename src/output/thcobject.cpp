#include "output/thcobject.h"

namespace Orivel {

void TThcObject::ReadInfo(const void *, const QString &info)
{
    Info(info);
}

} // namespace Orivel
