#include "output/chmproject.h"
