#include "text/stringutils.h"
