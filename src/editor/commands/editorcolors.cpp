#include "editor/commands/editorcolors.h"

namespace Orivel {

const std::array<NamedColor, 22> &NamedColors()
{
    static const std::array<NamedColor, 22> colors{{
        {"Black", 0x000000},      {"Maroon", 0x800000},    {"Green", 0x008000},
        {"Olive", 0x808000},      {"Navy", 0x000080},      {"Purple", 0x800080},
        {"Teal", 0x008080},       {"Gray", 0x808080},      {"Silver", 0xc0c0c0},
        {"Red", 0xff0000},        {"Lime", 0x00ff00},      {"Yellow", 0xffff00},
        {"Blue", 0x0000ff},       {"Fuchsia", 0xff00ff},   {"Aqua", 0x00ffff},
        {"LtGray", 0xc0c0c0},     {"DkGray", 0x808080},    {"White", 0xffffff},
        {"MoneyGreen", 0xc0dcc0}, {"SkyBlue", 0xa6caf0},   {"Cream", 0xfffbf0},
        {"MedGray", 0xa0a0a4},
    }};
    return colors;
}

QString ColorText(unsigned rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace Orivel
