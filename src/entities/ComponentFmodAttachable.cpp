/*
 * Gives attached sounds a position to follow and a per-frame signal.
 */
#include "entities/ComponentFmodAttachable.h"

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

glm::vec3 ComponentFmodAttachable::GetPosition() const
{
    // A null owner and an owner without a transform both end at the origin.
    const Brasswick::Engine::Transform* transform = owner ? owner->GetTransform() : nullptr;
    return transform ? transform->Position() : glm::vec3(0.0f);
}

void ComponentFmodAttachable::RaiseOnUpdate()
{
    if (OnUpdate.Count() > 0) OnUpdate.Invoke(Brasswick::Engine::Time::DeltaTime());
}

} // namespace Cindral::Dungeon::Entities
