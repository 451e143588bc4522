/*
 * Moves the container itself in a straight line to its target, then waits out the impact before
 * completing. Play resets the flight, and Update advances it by frame time, raising arrival first
 * and completion in a later update. Stop ends the shot without raising completion itself.
 */
#include "vfx/VFXFlightContainer.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Effects {

void VFXFlightContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    speed = fields.GetFloat("speed", speed);
    duration = fields.GetFloat("duration", duration);
}

void VFXFlightContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    target = value;
}

void VFXFlightContainer::Play()
{
    // The shot leaves the muzzle at once.
    startTransform = nullptr;
    playing = true;
    reached = false;
    elapsed = 0.0f;
}

void VFXFlightContainer::Stop()
{
    if (stopped) return;
    stopped = true;
    playing = false;
    Destroy();
}

void VFXFlightContainer::Update()
{
    bool arrivedNow = false;
    if (playing && !reached) {
        Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
        const glm::vec3 from = transform.Position();
        const float left = glm::distance(from, target);
        // At speed 10 and a frame of 0.02 s the step is 0.2; with 0.15 left the shot lands exactly
        // on the target instead of overshooting.
        const float step = speed * Brasswick::Engine::Time::DeltaTime();
        // A destination that is not a number counts as reached rather than flown at forever.
        if (!(step < left) || speed <= 0.0f) {
            transform.SetPosition(target);
            // Set before the arrival is raised, so listeners already see HasReached as true.
            reached = true;
            arrivedNow = true;
            Reached();
            TriggerOnDestinationReached();
        } else {
            // The distance left is greater than the step here, hence above zero, so the division
            // is sound.
            transform.SetPosition(from + (target - from) / left * step);
        }
    } else if (playing) {
        elapsed += Brasswick::Engine::Time::DeltaTime();
    }
    VFXProjectileContainer::Update();
    // The impact's time starts at the arrival.
    if (playing && reached && !arrivedNow && elapsed >= duration) {
        // Cleared before the listeners run, so a further update cannot complete the shot twice.
        playing = false;
        TriggerOnCompleted();
        Destroy();
    }
}

} // namespace Cindral::Dungeon::Effects
