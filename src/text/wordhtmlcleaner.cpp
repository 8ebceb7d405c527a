#include "text/wordhtmlcleaner.h"
