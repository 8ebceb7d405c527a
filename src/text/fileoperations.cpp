#include "text/fileoperations.h"
