#pragma once

namespace Orivel {

class TopicNode;

// Indexes into the topic tree's picture list.
namespace TreePicture {
inline constexpr int SectionRoot = 42;
inline constexpr int SectionRootOpen = 43;
inline constexpr int OutsideTocWithChildren = 44;
inline constexpr int OutsideTocWithChildrenOpen = 45;
inline constexpr int OutsideTocPage = 46;
inline constexpr int TemplateWithoutChildren = 47;
inline constexpr int Template = 51;
inline constexpr int WebHelpTemplate = 52;
inline constexpr int DefaultNoChild = 10;
} // namespace TreePicture

// State pictures shown before templates.
namespace TreeStatePicture {
inline constexpr int None = -1;
inline constexpr int ChmTemplate = 1;
inline constexpr int OtherTemplate = 2;
} // namespace TreeStatePicture

// The member of a picture's closed/open pair for the state: (0,1), (2,3),
// (4,5), (6,7), (42,43) and (44,45), closed even. Other pictures stay.
int PictureForExpansion(int picture, bool expanded);

// The picture of a node of the given section kind (0 table of contents,
// 1 pages outside it, 2 templates), from its icon choice, its children and
// whether it is expanded; -1 for any other kind (nothing to change).
int TopicPicture(const TopicNode &node, int kind, int hasChildPicture, int noChildPicture);

} // namespace Orivel
