#include "text/installedprograms.h"
