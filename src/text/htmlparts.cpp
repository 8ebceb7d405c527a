#include "text/htmlparts.h"
