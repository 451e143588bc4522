/*
 * Looks the collider up once in Awake, so floorCollider is not set before that.
 */
#include "framework/rendering/Floor.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void Floor::Awake() { floorCollider = GetGameObject()->GetComponent<Engine::Collider>(); }

} // namespace Brasswick::Rendering
