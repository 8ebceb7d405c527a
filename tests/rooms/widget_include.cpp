// Must not compile: the core rooms use Qt Core only.
#include "text/textfiles.h"
#include <QWidget>
