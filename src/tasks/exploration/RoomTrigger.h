#pragma once

#include "platform/physics/IMouseHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RaycastResult.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class EventSystem;
class PointerEventData;
}

namespace Cindral::Dungeon::Exploration {

class RoomTile;

// The pointer collider of a room tile: hovering the room raises its walls, a click selects it.
// A click is a release over the collider within kClickTolerance pixels of where the button
// went down, not over the interface.
class RoomTrigger : public Brasswick::Engine::Component, public Brasswick::Engine::IMouseHandler {
public:
    static constexpr const char* UI_LAYER_NAME = "UI";
    static constexpr float kClickTolerance = 5.0f;

    RoomTrigger();
    ~RoomTrigger() override;

    glm::vec3 mousePositionDown{0.0f};
    // The interface pointer record, bound to the event system it was made for.
    std::unique_ptr<Brasswick::Engine::PointerEventData> pointer;
    std::vector<Brasswick::Engine::RaycastResult> raycastResults;

    void OnMouseDown() override;
    void OnMouseUpAsButton() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

    // The pointer is over an interface element on the "UI" layer; false without an event system.
    bool HasOverUiObject();

private:
    RoomTile* Room() const;

    // The event system the pointer record was made for: a scene change replaces the system,
    // and a record bound to the old one must not be used.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::EventSystem> pointerSystem;
};

} // namespace Cindral::Dungeon::Exploration
