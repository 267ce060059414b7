#pragma once
// Where a stack's amount label goes so that no two shown amounts overlap: the first free
// place nearest to the stack's own spot above it, among places round the stack a label's
// width or height apart, that overlaps none of the boxes already taken and stays inside the
// bounds. Boxes are centre and size, in any one unit with y up.
#include <optional>
#include <vector>

namespace game {

struct LabelBox {
    float x = 0, y = 0;  // centre
    float w = 0, h = 0;

    bool Overlaps(const LabelBox& o) const;
    bool Inside(const LabelBox& bounds) const;
};

// The label's centre, or nullopt when every place within a few labels of the stack is taken.
std::optional<LabelBox> PlaceStakeLabel(const LabelBox& stack, float labelW, float labelH,
                                        const std::vector<LabelBox>& taken, const LabelBox& bounds);

}  // namespace game
