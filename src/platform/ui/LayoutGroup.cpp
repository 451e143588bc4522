/*
 * Shared ground of the layout groups: it stores padding and alignment, lists the children to place
 * and writes their rectangles. A change of settings marks the object's rectangle with
 * LayoutRebuilder, whose pass later calls the derived group's SetLayout. That in turn can use
 * LayoutChildren and PlaceChild.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

#include <cmath>

namespace Brasswick::Engine {

void LayoutGroup::SetPadding(glm::vec4 value)
{
    // NaN and infinity become 0 side by side; negative padding is kept.
    for (int i = 0; i < 4; ++i) padding[i] = std::isfinite(value[i]) ? value[i] : 0.0f;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value)
{
    childAlignment = value;
    SetDirty();
}

void LayoutGroup::SetDirty() const
{
    const GameObject* object = GetGameObject();
    if (auto* rect = object ? object->GetComponent<RectTransform>() : nullptr) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> out;
    const GameObject* object = GetGameObject();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        GameObject* child = object->GetChild(i);
        // Tests the child's own flag, so children are listed even while the group itself is
        // inactive.
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
    }
    return out;
}

RectTransform& LayoutGroup::Self() const
{
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (!rect) rect = GetGameObject()->AddComponent<RectTransform>();
    return *rect;
}

// Position counts from the parent's left or top edge and no padding is added here. With both
// anchors on one edge, the size delta is the size itself. Across, position 10, size 100 and pivot
// 0.5 give 60; down, y points up, so position 10, size 40 and pivot 0.25 give -(10 + 30) = -40.
// The other axis is written back unchanged.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size)
{
    if (!std::isfinite(position)) position = 0.0f;
    if (!std::isfinite(size) || size < 0.0f) size = 0.0f;
    glm::vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    glm::vec2 anchored = child.AnchoredPosition(), delta = child.SizeDelta();
    const glm::vec2 pivot = child.Pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        anchored.x = position + size * pivot.x;
        delta.x = size;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        anchored.y = -(position + size * (1.0f - pivot.y));
        delta.y = size;
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::LoadFields(const FieldReader& fields)
{
    SetPadding(UIFields::Padding(fields, "padding", padding));
    childAlignment = static_cast<TextAnchor>(
        UIFields::Enum(fields, "childAlignment", kTextAnchorNames, static_cast<int>(childAlignment)));
    // SetPadding has marked the rectangle already; a second mark adds no second entry.
    SetDirty();
}

} // namespace Brasswick::Engine
