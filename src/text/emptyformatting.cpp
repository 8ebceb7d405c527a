#include "text/emptyformatting.h"
