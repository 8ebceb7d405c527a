#pragma once

namespace Orivel {

// Prepares the process for the web engine; call before the application object
// exists. Running as root the engine's sandbox cannot start, so it is switched
// off there (and only there); without a display (offscreen) the engine is
// told not to look for a GPU. Settings already in the environment are kept.
void PrepareWebEngineEnvironment();

} // namespace Orivel
