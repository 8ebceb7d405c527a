#pragma once

namespace Orivel {

// Whether the word processor that the Word and PDF builds drive (LibreOffice)
// is installed.
bool IsWordInstalled();

} // namespace Orivel
