#include "export/pdffinisher.h"
