#include "text/htmlcharset.h"
