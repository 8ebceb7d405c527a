#include "text/papersizes.h"
