/*
 * Turns the camera's object to face the ship each frame. The scene field gives only a path, which
 * Start resolves to an object once and LateUpdate then follows.
 */
#include "hub/StarholdShipCamera.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UIObjectPath.h"

namespace Cindral::Hub {

void StarholdShipCamera::Start()
{
    // A reference that is already set wins over the path; an empty path leaves the camera unaimed.
    if (!starhold && !starholdPath.empty()) starhold = Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), starholdPath);
}

void StarholdShipCamera::LateUpdate()
{
    // With no ship to follow, the camera keeps its last rotation.
    if (Brasswick::Engine::GameObject* ship = starhold.Get()) {
        GetGameObject()->GetTransform().LookAt(ship->GetTransform().Position());
    }
}

void StarholdShipCamera::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    starholdPath = fields.GetString("starhold", starholdPath);
}

void StarholdShipCamera::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // An empty path passes, since the field may be left out.
    if (!starholdPath.empty() && !Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), starholdPath)) {
        fields.Fail("starhold", "names no object '" + starholdPath + "' in the scene");
    }
}

} // namespace Cindral::Hub
