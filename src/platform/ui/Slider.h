#pragma once

#include "platform/ui/CallbackList.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/Selectable.h"

namespace Brasswick::Engine {

class RectTransform;

// A value between min and max, left to right along its rectangle (or its fill area when set):
// set by pressing or dragging on it, by left and right moves (a tenth of the range, or 1 for
// whole numbers), or by code. Value-changed listeners hear every change.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Slider() : onValueChanged(this) {}

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    float Value() const { return value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    CallbackList<float>& OnValueChanged() { return onValueChanged; }
    // The handle placed along the slider at the value (its anchors follow), optional.
    void SetHandle(RectTransform* handle);
    // The fill rectangle stretched from the left to the value, optional.
    void SetFill(RectTransform* fill);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;
    void CheckFieldPaths(const FieldReader& fields) const override;

protected:
    void Start() override;

private:
    void Set(float wanted, bool notify);
    void FromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    ObjectRef<RectTransform> handle;
    ObjectRef<RectTransform> fill;
    std::string handlePath;
    std::string fillPath;
    CallbackList<float> onValueChanged;
};

} // namespace Brasswick::Engine
