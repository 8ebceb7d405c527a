#include "text/pathforms.h"
