#include "text/userprompts.h"
