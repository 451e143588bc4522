/*
 * Measures and places the children of a row or column, one axis at a time. Along the main axis
 * sizes add up with spacing between them; across it the largest child counts. PreferredSize and
 * SetAxis both take main-axis sizes from ChildSize, so measuring and placing agree on them.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value)
{
    // A NaN or infinite spacing becomes 0, as it would otherwise spread into the total and each
    // later position.
    spacing = std::isfinite(value) ? value : 0.0f;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height)
{
    control[0] = width;
    control[1] = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height)
{
    expand[0] = width;
    expand[1] = height;
    SetDirty();
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const
{
    return control[axis] ? LayoutRebuilder::PreferredSize(child, axis) : child.RectSize()[axis];
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const
{
    const auto children = LayoutChildren();
    // True for width in a row and for height in a column.
    const bool main = (axis == 1) == vertical;
    float total = 0.0f;
    for (const RectTransform* child : children) {
        const float size = ChildSize(*child, axis);
        total = main ? total + size : std::max(total, size);
    }
    // Two children of 50 and 70 with spacing 10 and padding 10 in all give 140. The empty check
    // matters because size() - 1 is unsigned and would wrap.
    if (main && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return std::max(0.0f, total + PaddingAlong(axis));
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    // Widths go first, since a wrapping text's preferred height depends on the width it was just
    // given.
    SetAxis(0);
    SetAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetAxis(int axis)
{
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const float inner = std::max(0.0f, Self().RectSize()[axis] - PaddingAlong(axis));
    const float align = AnchorFraction(childAlignment, axis);
    const float start = PaddingStart(axis);
    const bool main = (axis == 1) == vertical;
    if (!main) {
        for (RectTransform* child : children) {
            float size = child->RectSize()[axis];
            if (control[axis]) size = expand[axis] ? inner : std::min(LayoutRebuilder::PreferredSize(*child, axis), inner);
            // An uncontrolled child may be larger than the inner size; the offset then turns
            // negative and the overflow is split by the alignment fraction.
            PlaceChild(*child, axis, start + (inner - size) * align, size);
        }
        return;
    }
    std::vector<float> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
        total += sizes.back();
    }
    const float spare = inner - total;
    // Inner 300 with sizes 50 and 70 and spacing 10 leaves 170 spare, so each slot grows by 85 to
    // 135 and 155. The second starts at 145 and ends exactly at 300.
    const float extra = expand[axis] && spare > 0.0f ? spare / static_cast<float>(children.size()) : 0.0f;
    // Spare room goes either into the slots or into this alignment offset, not both. When the
    // children overflow, they begin at the start padding and run past the end.
    float position = start + (extra == 0.0f && spare > 0.0f ? spare * align : 0.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float slot = sizes[i] + extra;
        const float size = control[axis] ? slot : sizes[i];
        PlaceChild(*children[i], axis, position + (slot - size) * align, size);
        position += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LoadFields(const FieldReader& fields)
{
    LayoutGroup::LoadFields(fields);
    SetSpacing(fields.GetFloat("spacing", spacing));
    control[0] = fields.GetBool("childControlWidth", control[0]);
    control[1] = fields.GetBool("childControlHeight", control[1]);
    expand[0] = fields.GetBool("childForceExpandWidth", expand[0]);
    expand[1] = fields.GetBool("childForceExpandHeight", expand[1]);
}

} // namespace Brasswick::Engine
