#pragma once

class QFile;

namespace Orivel {

struct ChmDirectoryHeader;

// chmlib trusts what a file says about its index and its compression: a loop
// in the index makes a search by name go round forever, and a damaged
// compression block makes it divide by zero or decompress without a window.
// True when the file cannot lead it into either.
bool ChmlibCanOpen(QFile &file, const ChmDirectoryHeader &header);

} // namespace Orivel
