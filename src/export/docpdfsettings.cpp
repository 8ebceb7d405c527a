#include "export/docpdfsettings.h"
