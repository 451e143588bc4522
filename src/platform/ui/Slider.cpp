/*
 * Holds a slider's value within its limits and places the handle and fill to show it. Pointer
 * presses and drags become a fraction of the slider's own rectangle, left and right moves become
 * steps, and both end in Set, as the code setters do. Set clamps, rounds, redraws and then
 * notifies. Handle and fill are optional, and paths naming them are resolved in Start.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/ChildPath.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void Slider::SetRange(float min, float max)
{
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    minValue = min;
    maxValue = max;
    // Fits the current value to the new limits: 8 becomes 5 in a range of 0 to 5, and listeners
    // hear it. A value that still fits is not announced, but the handle moves because its fraction
    // changed.
    Set(value, true);
}

void Slider::SetWholeNumbers(bool v)
{
    wholeNumbers = v;
    Set(value, true);
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const
{
    // Equal limits would divide by zero. Swapped limits work: from 10 to 0, a value of 7.5 gives
    // -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float v)
{
    if (!std::isfinite(v)) return;
    Set(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f), true);
}

void Slider::Set(float wanted, bool notify)
{
    if (!std::isfinite(wanted)) return;
    // Sorted because std::clamp needs its low bound first, while minValue may be the larger.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    wanted = std::clamp(wanted, lo, hi);
    if (wholeNumbers) wanted = std::round(wanted);
    const bool changed = wanted != value;
    value = wanted;
    // Comes before the listeners, so they see the handle and fill already in place.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::SetHandle(RectTransform* rect)
{
    handle = rect;
    UpdateVisuals();
}

void Slider::SetFill(RectTransform* rect)
{
    fill = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const float t = NormalizedValue();
    if (RectTransform* h = handle.Get()) {
        h->SetAnchorMin({t, h->AnchorMin().y});
        h->SetAnchorMax({t, h->AnchorMax().y});
        // Only the horizontal part is touched, so the handle sits right at its anchor while its
        // vertical layout is kept.
        h->SetAnchoredPosition({0.0f, h->AnchoredPosition().y});
    }
    if (RectTransform* f = fill.Get()) {
        f->SetAnchorMin({0.0f, f->AnchorMin().y});
        f->SetAnchorMax({t, f->AnchorMax().y});
    }
}

void Slider::FromPointer(const PointerEventData& eventData)
{
    const auto* rect = GetGameObject()->GetComponent<RectTransform>();
    float t = 0.0f;
    // With no span or grab the result is the pointer's plain fraction of the width. It may pass 0
    // or 1 when dragged beyond the ends; SetNormalizedValue clamps it.
    if (rect && PointerFraction(*rect, eventData, 0, 0.0f, 0.0f, t)) SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) FromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) FromPointer(eventData);
}

// Lets a drag begin without first travelling the threshold distance, so the value follows small
// movements.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& eventData)
{
    // Up and down moves, or any move while not interactable, go to neighbour navigation instead.
    if (!IsInteractable() || (eventData.moveDir != MoveDirection::Left && eventData.moveDir != MoveDirection::Right)) {
        Selectable::OnMove(eventData);
        return;
    }
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    Set(value + (eventData.moveDir == MoveDirection::Right ? step : -step), true);
    // Used even at the end of the range, so a sideways move there does not shift the selection.
    eventData.Use();
}

void Slider::Start()
{
    Selectable::Start();
    if (!handle && !handlePath.empty()) {
        if (GameObject* found = GetGameObject()->FindChild(handlePath)) handle = found->GetComponent<RectTransform>();
    }
    if (!fill && !fillPath.empty()) {
        if (GameObject* found = GetGameObject()->FindChild(fillPath)) fill = found->GetComponent<RectTransform>();
    }
    UpdateVisuals();
}

void Slider::CheckFieldPaths(const FieldReader& fields) const
{
    Selectable::CheckFieldPaths(fields);
    ChildPath::Check<RectTransform>(fields, *GetGameObject(), "handle", handlePath, "RectTransform");
    ChildPath::Check<RectTransform>(fields, *GetGameObject(), "fill", fillPath, "RectTransform");
}

void Slider::LoadFields(const FieldReader& fields)
{
    Selectable::LoadFields(fields);
    minValue = fields.GetFloat("minValue", minValue);
    maxValue = fields.GetFloat("maxValue", maxValue);
    wholeNumbers = fields.GetBool("wholeNumbers", wholeNumbers);
    handlePath = fields.GetString("handle", handlePath);
    fillPath = fields.GetString("fill", fillPath);
    // Must follow the limits and wholeNumbers, since Set applies them: 50 meant for 0 to 100 would
    // be cut to 1 by the default limits. Loading does not notify listeners.
    Set(fields.GetFloat("value", value), false);
    onValueChanged.Persistent().Load(fields, "onValueChanged");
}

} // namespace Brasswick::Engine
