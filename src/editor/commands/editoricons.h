#pragma once

#include <QIcon>

namespace Orivel {

// The pictures of the editor's commands by command number, drawn in code
// (16 x 16): letters for the character formats, small drawings for the rest.
QIcon EditorIcon(int tag);
// The spell checker's button.
QIcon SpellCheckIcon();
// The pictures of the special-character entries by their picture number.
QIcon SpecialCharacterIcon(int picture);
// A colour button's picture with its lowest four rows in the colour.
QIcon ColorButtonIcon(int tag, unsigned rgb);
// A colour menu's swatch: the colour inside a black frame, 32 x 13.
QIcon ColorSwatch(unsigned rgb);

} // namespace Orivel
