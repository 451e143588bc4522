/*
 * Turns mouse messages on a room's collider into calls on the RoomTile above it in the hierarchy.
 * Entering and leaving pass straight through, while a click must first pass the interface test and
 * the distance test. The press stores the pointer position that the release is measured against,
 * so OnMouseDown has to come before OnMouseUpAsButton. The room is looked up on each message, and
 * without one nothing happens.
 */
#include "tasks/exploration/RoomTrigger.h"

#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "tasks/exploration/RoomTile.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Exploration {

namespace {

glm::vec3 MousePosition()
{
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    const glm::vec2 position = input ? input->GetMouse().Position() : glm::vec2(0.0f);
    return glm::vec3(position, 0.0f);
}

} // namespace

RoomTrigger::RoomTrigger() = default;
RoomTrigger::~RoomTrigger() = default;

RoomTile* RoomTrigger::Room() const
{
    return GetGameObject()->GetComponentInParent<RoomTile>(true);
}

void RoomTrigger::OnMouseDown()
{
    mousePositionDown = MousePosition();
}

void RoomTrigger::OnMouseUpAsButton()
{
    if (HasOverUiObject()) return;
    // Pressed at (100, 100) and released at (103, 104), the pointer moved exactly 5 and the room
    // is still selected; at (104, 104) it moved about 5.7 and the release is ignored.
    if (glm::distance(MousePosition(), mousePositionDown) > kClickTolerance) return;
    if (RoomTile* room = Room()) room->OnRoomSelected();
}

void RoomTrigger::OnMouseEnter()
{
    if (RoomTile* room = Room()) room->OnRoomEnter();
}

void RoomTrigger::OnMouseExit()
{
    if (RoomTile* room = Room()) room->OnRoomExit();
}

bool RoomTrigger::HasOverUiObject()
{
    Brasswick::Engine::EventSystem* current = Brasswick::Engine::EventSystem::Current();
    if (!current) return false;
    if (!pointer || pointerSystem.Get() != current) {
        pointer = std::make_unique<Brasswick::Engine::PointerEventData>(current);
        pointerSystem = current;
    }
    pointer->position = glm::vec2(MousePosition());
    // The vector is kept between calls, so hits from an earlier click must be dropped before the
    // new ones are read.
    raycastResults.clear();
    current->RaycastAll(pointer->position, raycastResults);
    const int uiLayer = Brasswick::Engine::Physics::NameToLayer(UI_LAYER_NAME);
    for (const auto& hit : raycastResults) {
        // With a negative layer index no hit can match, and the answer is false whatever the ray
        // struck.
        if (uiLayer >= 0 && hit.gameObject && hit.gameObject->Layer() == uiLayer) return true;
    }
    return false;
}

} // namespace Cindral::Dungeon::Exploration
