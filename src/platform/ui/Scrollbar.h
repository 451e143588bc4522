#pragma once

#include "platform/ui/CallbackList.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/Selectable.h"

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::Engine {

class RectTransform;

// A value from 0 to 1 along a track (the handle's parent), shown by a handle taking `size`
// of the track. Dragging moves the handle with the pointer from where it was grabbed; a
// press on the track beside the handle pages one handle size towards the pointer. A scroll
// rect drives its scrollbars and follows them. Value-changed listeners hear every change.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() : onValueChanged(this) {}

    float Value() const { return value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The handle's share of the track, 0..1.
    float Size() const { return size; }
    void SetSize(float value);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    RectTransform* Handle() const { return handle.Get(); }
    void SetHandle(RectTransform* value);
    CallbackList<float>& OnValueChanged() { return onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;
    void CheckFieldPaths(const FieldReader& fields) const override;

protected:
    void Start() override;

private:
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    RectTransform* Track() const;
    void Set(float wanted, bool notify);
    void UpdateVisuals();

    float value = 0.0f;
    float size = 0.2f;
    Direction direction = Direction::LeftToRight;
    ObjectRef<RectTransform> handle;
    std::string handlePath;
    // Where on the handle the pointer took it, from the handle's centre (track units).
    float grab = 0.0f;
    CallbackList<float> onValueChanged;
};

} // namespace Brasswick::Engine
