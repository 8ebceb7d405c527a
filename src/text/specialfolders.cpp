#include "text/specialfolders.h"
