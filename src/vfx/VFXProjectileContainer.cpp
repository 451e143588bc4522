#include "vfx/VFXProjectileContainer.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Effects {

void VFXProjectileContainer::Play()
{
    VFXContainer::Play();
    reached = false;
}

void VFXProjectileContainer::Stop()
{
    if (stopped) return;
    stopped = true;
    playing = false;
    Brasswick::Engine::GameObject::Destroy(GetGameObject());
}

void VFXProjectileContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXContainer::LoadFields(fields);
    speed = fields.GetFloat("speed", speed);
}

void VFXProjectileContainer::Update()
{
    if (!playing) return;
    if (!reached) {
        Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
        const glm::vec3 from = transform.Position();
        const float left = glm::distance(from, destination);
        const float step = speed * Brasswick::Engine::Time::DeltaTime();
        // A destination that is not a number counts as reached rather than flown at forever.
        if (!(step < left) || speed <= 0.0f) {
            transform.SetPosition(destination);
            reached = true;
            // The impact's time starts at the arrival.
            elapsed = 0.0f;
            Reached();
            OnDestinationReached.Invoke(this);
            OnUpdated.Invoke(this);
            return;
        }
        transform.SetPosition(from + (destination - from) / left * step);
        OnUpdated.Invoke(this);
        return;
    }
    VFXContainer::Update();
}

} // namespace Cindral::Dungeon::Effects
