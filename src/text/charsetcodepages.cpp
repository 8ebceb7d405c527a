#include "text/charsetcodepages.h"
