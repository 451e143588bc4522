/*
 * Turns the pointer's position and button state into mouse events on colliders. Each Update
 * settles the hovered collider first, then handles a press, then a release, so enter comes before
 * down and down before up. Handlers run in between and may call Forget or SetSource, so the fields
 * are stored before each send and read again after it.
 */
#include "platform/physics/ColliderPointer.h"

#include "platform/physics/Collider.h"
#include "platform/physics/HandlerDispatch.h"
#include "platform/physics/IMouseHandler.h"
#include "platform/physics/IPointerSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace Brasswick::Engine {

namespace {

void Send(Collider* collider, void (IMouseHandler::*event)(), const char* what)
{
    // Null is accepted so that a move from or to empty space needs no test at the call.
    if (collider) {
        DispatchToHandlers<IMouseHandler>(collider->GetGameObject(), what,
                                          [event](IMouseHandler& handler) { (handler.*event)(); });
    }
}

} // namespace

void ColliderPointer::Update(PhysicsWorld& world)
{
    if (!source) return;
    Collider* target = nullptr;
    if (Camera* camera = Camera::Main()) {
        const glm::vec2 position = source->Position();
        RaycastHit hit;
        if (world.Raycast(camera->ScreenPointToRay({position.x, position.y, 0.0f}), hit, PhysicsWorld::kInfinity,
                          camera->cullingMask & PhysicsWorld::kDefaultRaycastLayers)) {
            target = hit.collider;
        }
    }
    if (target != hovered) {
        Collider* left = hovered;
        hovered = target;
        Send(left, &IMouseHandler::OnMouseExit, "OnMouseExit");
        // Reads the field, not target: an exit handler may have cleared it through Forget.
        Send(hovered, &IMouseHandler::OnMouseEnter, "OnMouseEnter");
    }
    // Handlers above may have removed colliders; Forget keeps the fields valid.
    if (source && source->LeftButtonDown() && hovered) {
        pressed = hovered;
        Send(pressed, &IMouseHandler::OnMouseDown, "OnMouseDown");
    }
    if (source && source->LeftButtonUp() && pressed) {
        Collider* released = pressed;
        pressed = nullptr;
        // Taken before OnMouseUp runs; the second comparison below drops the click if that handler
        // caused the collider to be forgotten.
        const bool over = released == hovered;
        Send(released, &IMouseHandler::OnMouseUp, "OnMouseUp");
        if (over && released == hovered) Send(released, &IMouseHandler::OnMouseUpAsButton, "OnMouseUpAsButton");
    }
}

void ColliderPointer::Forget(const Collider* collider)
{
    if (hovered == collider) hovered = nullptr;
    if (pressed == collider) pressed = nullptr;
}

} // namespace Brasswick::Engine
