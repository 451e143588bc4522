#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IScrollHandler.h"

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::Engine {

class RectTransform;
class Scrollbar;

// Moves its content (a direct child of the viewport) inside the viewport by dragging and by
// the wheel, clamped so the content never leaves a gap (no inertia). Put a RectMask2D on the
// viewport to clip. Normalised position: 0 left / bottom, 1 right / top of the scroll range.
// Its scrollbars show that position and the visible share of the content, and moving one
// scrolls the view.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ScrollRect() : onValueChanged(this) {}

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    // The viewport (its own rectangle when unset).
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* value) { viewport = value; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    float ScrollSensitivity() const { return sensitivity; }
    void SetScrollSensitivity(float value) { sensitivity = value; }
    bool IsDragging() const { return dragging; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    // Moves the content the least that shows `target` (a rectangle inside the content) whole
    // in the viewport, along the scrolling axes; one taller than the viewport shows its top.
    void ScrollIntoView(const RectTransform& target);
    // Ends a drag in progress: later drag moves of that press are ignored.
    void StopMovement();
    CallbackList<float>& OnValueChanged() { return onValueChanged; }
    Scrollbar* HorizontalScrollbar() const { return scrollbars[0].Get(); }
    void SetHorizontalScrollbar(Scrollbar* value) { SetScrollbar(0, value); }
    Scrollbar* VerticalScrollbar() const { return scrollbars[1].Get(); }
    void SetVerticalScrollbar(Scrollbar* value) { SetScrollbar(1, value); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;
    void CheckFieldPaths(const FieldReader& fields) const override;

protected:
    void Start() override;
    // Content may have been resized by layout this frame.
    void LateUpdate() override { UpdateScrollbars(); }
    void OnDestroy() override;

private:
    // Moves the content by a canvas-unit offset, clamped.
    void MoveContent(glm::vec2 offset);
    void Clamp();
    float Scale() const;
    void SetScrollbar(int axis, Scrollbar* value);
    void UpdateScrollbars();

    ObjectRef<RectTransform> content;
    ObjectRef<RectTransform> viewport;
    std::string contentPath;
    std::string viewportPath;
    ObjectRef<Scrollbar> scrollbars[2];
    int scrollbarListeners[2] = {0, 0};
    std::string scrollbarPaths[2];
    bool horizontal = false;
    bool vertical = true;
    bool dragging = false;
    bool stopped = false;
    float sensitivity = 20.0f;
    CallbackList<float> onValueChanged;
};

} // namespace Brasswick::Engine
