/*
 * Keeps a scrollbar's value, size and handle anchors in step. Changes by code or pointer end in
 * UpdateVisuals, which places the handle by its anchors within its parent, the track. A press goes
 * through the Selectable base first, then either stores the grab offset for later drags or pages
 * the value; a drag turns the pointer back into a value with PointerFraction. A handle named by
 * path is looked up in Start.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/ChildPath.h"
#include "platform/ui/UIFields.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void Scrollbar::SetValue(float v) { Set(v, true); }

void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float v)
{
    if (!std::isfinite(v)) return;
    size = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction v)
{
    direction = v;
    UpdateVisuals();
}

void Scrollbar::SetHandle(RectTransform* rect)
{
    handle = rect;
    UpdateVisuals();
}

// Non-finite input is dropped and the rest clamped, so value stays within 0..1. Value and handle
// are updated before the listeners run: a listener sees the new state, and one that sets the same
// value again does not recurse.
void Scrollbar::Set(float wanted, bool notify)
{
    if (!std::isfinite(wanted)) return;
    wanted = std::clamp(wanted, 0.0f, 1.0f);
    const bool changed = wanted != value;
    value = wanted;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

RectTransform* Scrollbar::Track() const
{
    RectTransform* h = handle.Get();
    GameObject* parent = h ? h->GetGameObject()->Parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* h = handle.Get();
    if (!h) return;
    const int axis = Axis();
    // The handle's low edge travels only through the room its size leaves free: value 0.5 with
    // size 0.2 gives anchors 0.4 to 0.6, and value 1 gives 0.8 to 1.
    const float start = (Reversed() ? 1.0f - value : value) * (1.0f - size);
    glm::vec2 lo = h->AnchorMin(), hi = h->AnchorMax();
    lo[axis] = start;
    hi[axis] = start + size;
    // The scroll rect refreshes its bars every frame: leave an unmoved handle alone.
    if (lo == h->AnchorMin() && hi == h->AnchorMax()) return;
    h->SetAnchorMin(lo);
    h->SetAnchorMax(hi);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    // Reset first, so a drag that follows a press beside the handle centres the handle on the
    // pointer.
    grab = 0.0f;
    RectTransform* h = handle.Get();
    RectTransform* track = Track();
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable() || !h || !track) return;
    glm::vec2 onHandle;
    if (!PointerLocal(*h, eventData, onHandle)) return;
    const UIRect box = h->Rect();
    const int axis = Axis();
    if (box.Contains(onHandle)) {
        grab = onHandle[axis] - box.Center()[axis];
        return;
    }
    // On the track: one page towards the pointer.
    const bool towardsHigh = onHandle[axis] > box.Center()[axis];
    // Value falls towards the high end on a reversed bar, so the sign flips: with RightToLeft, a
    // press left of the handle adds one size.
    Set(value + ((towardsHigh != Reversed()) ? size : -size), true);
}

void Scrollbar::OnDrag(PointerEventData& eventData)
{
    RectTransform* track = Track();
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable() || !track) return;
    float t = 0.0f;
    if (!PointerFraction(*track, eventData, Axis(), size, grab, t)) return;
    // The fraction counts from the low end and can pass 0 or 1 when the pointer leaves the track;
    // Set clamps it.
    Set(Reversed() ? 1.0f - t : t, true);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::Start()
{
    Selectable::Start();
    // A handle already set by code wins over the loaded path.
    if (!handle && !handlePath.empty()) {
        if (GameObject* found = GetGameObject()->FindChild(handlePath)) handle = found->GetComponent<RectTransform>();
    }
    UpdateVisuals();
}

void Scrollbar::CheckFieldPaths(const FieldReader& fields) const
{
    Selectable::CheckFieldPaths(fields);
    ChildPath::Check<RectTransform>(fields, *GetGameObject(), "handle", handlePath, "RectTransform");
}

void Scrollbar::LoadFields(const FieldReader& fields)
{
    Selectable::LoadFields(fields);
    // The result is cast straight to Direction, so the names must stay in the order of that enum.
    direction = static_cast<Direction>(UIFields::Enum(
        fields, "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, static_cast<int>(direction)));
    handlePath = fields.GetString("handle", handlePath);
    const float s = fields.GetFloat("size", size);
    if (!std::isfinite(s)) fields.Fail("size", "not a finite number");
    size = std::clamp(s, 0.0f, 1.0f);
    Set(fields.GetFloat("value", value), false);
    onValueChanged.Persistent().Load(fields, "onValueChanged");
}

} // namespace Brasswick::Engine
