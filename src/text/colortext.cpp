#include "text/colortext.h"
