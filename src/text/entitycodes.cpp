#include "text/entitycodes.h"
