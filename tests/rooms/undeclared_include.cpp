// Must not compile: the export room does not use the output room.
#include "export/docxdocument.h"
#include "output/contents.h"
