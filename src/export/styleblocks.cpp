#include "export/styleblocks.h"
