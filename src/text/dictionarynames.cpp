#include "text/dictionarynames.h"
