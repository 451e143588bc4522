#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Brasswick::Engine {

// The state of one pointer button as the event system routes it.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};       // pixels, bottom-left origin
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Handles, as the data lives across frames and its objects may die meanwhile.
    ObjectRef<GameObject> pointerEnter;     // the object under the pointer
    ObjectRef<GameObject> pointerPress;     // the object that took the down (its down or click handler)
    ObjectRef<GameObject> rawPointerPress;  // the object hit by the down, handler or not
    ObjectRef<GameObject> pointerDrag;      // the object being dragged (its drag handler)
    ObjectRef<GameObject> lastPress;
    std::vector<ObjectRef<GameObject>> hovered;  // objects that got an enter and no exit yet
    double clickTime = -1.0;                // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

} // namespace Brasswick::Engine
