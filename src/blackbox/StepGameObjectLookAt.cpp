/*
 * Turns a scene object toward a stored point at start, or warns and leaves when the object is
 * gone.
 */
#include "blackbox/StepGameObjectLookAt.h"

#include "blackbox/StepWarnings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectLookAt::StepGameObjectLookAt(Brasswick::Engine::GameObject* gameObject, glm::vec3 lookAt)
    : StepItem(gameObject), lookAt(lookAt)
{
}

void StepGameObjectLookAt::Start()
{
    Brasswick::Engine::GameObject* object = item.Get();
    if (!object) {
        StepWarnings::Missing(*this, "scene object");
        return;
    }
    Brasswick::Engine::Transform& transform = object->GetTransform();
    // Taking the object's own height keeps the turn level: with the object at y = 2, the point (5,
    // 9, 1) becomes (5, 2, 1).
    glm::vec3 point = lookAt;
    point.y = transform.Position().y;
    transform.LookAt(point);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
