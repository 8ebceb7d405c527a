#include "text/htmltags.h"
