#include "text/htmlentities.h"
