#include "text/chmsysteminfo.h"
