#include "text/codepages.h"
