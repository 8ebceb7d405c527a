#include "text/blockremoval.h"
