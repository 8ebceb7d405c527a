#include "text/textfiles.h"
