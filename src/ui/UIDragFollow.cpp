/*
 * Places dragged objects under the pointer for the drag components. PressCamera, through
 * NearestCanvas, picks the camera when a drag begins, and FollowPointer then uses it on each
 * update to turn the pointer's screen position into a point on the object's plane.
 */
#include "ui/UIDragFollow.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IUIInputSource.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIWorldPlacement.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

void FollowPointer(Engine::GameObject& object, const Engine::Camera* camera)
{
    Engine::EventSystem* events = Engine::EventSystem::Current();
    auto* rect = object.GetComponent<Engine::RectTransform>();
    // Without an event system there is no pointer position, and without a rectangle no plane to
    // meet.
    if (!events || !rect) return;
    glm::vec3 world{0.0f};
    if (rect->ScreenPointToWorldPoint(events->Input().PointerPosition(), camera, world)) {
        PlaceAtWorldPoint(object, world);
    }
}

const Engine::Camera* PressCamera(const Engine::GameObject& object)
{
    Engine::Canvas* canvas = NearestCanvas(object);
    return canvas ? canvas->EventCamera() : nullptr;
}

Engine::Canvas* NearestCanvas(const Engine::GameObject& object)
{
    return object.GetComponentInParent<Engine::Canvas>(true);
}

} // namespace Cindral::Dungeon::UI
