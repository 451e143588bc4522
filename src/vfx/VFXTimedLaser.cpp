/*
 * Stretches a bolt to its target at once and replaces flight with timers: LaunchProjectile
 * schedules the arrival, DefineEnd the fade or the plain end, and StopLaser the final End. The
 * timers hold handles, so one that fires after the bolt is gone does nothing.
 */
#include "vfx/VFXTimedLaser.h"

#include "framework/Utils/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ObjectRef;
using Brasswick::Utils::TimeManager;

namespace {

constexpr float END_AFTER_FADE = 1.5f;

} // namespace

void VFXTimedLaser::SetDestination(glm::vec3 value)
{
    VFXProjectile::SetDestination(value);
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    const float along = glm::distance(value, transform.Position()) / profile.length;
    // Catches a NaN or infinite destination as well as a zero profile length; only the scale is
    // left alone, as the base has already been given the value.
    if (!std::isfinite(along)) {
        if (!warned) {
            warned = true;
            Brasswick::Engine::Log::Warning("[VFXTimedLaser] '" + GetGameObject()->Name() +
                                            "': the destination gives no usable stretch; the bolt keeps its last length");
        }
        return;
    }
    // With length 5, axis 2 and a distance of 10 the scale is (1, 1, 2).
    glm::vec3 scale(1.0f);
    scale[profile.axis] = along;
    transform.SetLocalScale(scale);
}

void VFXTimedLaser::LaunchProjectile()
{
    if (profile.arrival == Arrival::None) return;
    const float delay = profile.arrival == Arrival::Fixed ? profile.arrivalDelay : std::max(0.0f, delayProjectileDestinationReach);
    const ObjectRef<VFXTimedLaser> self(this);
    // A bolt removed before its timer reports nothing: its container sees it gone.
    TimeManager::Delay(delay, [self] {
        if (VFXTimedLaser* bolt = self.Get()) bolt->ProjectileDestinationReached();
    });
}

void VFXTimedLaser::DefineEnd()
{
    if (!profile.fades) {
        VFX::DefineEnd();
        return;
    }
    const ObjectRef<VFXTimedLaser> self(this);
    // A duration of 2 s stops the particles at 2 s and ends the bolt 1.5 s later, at 3.5 s.
    TimeManager::Delay(duration, [self] {
        if (VFXTimedLaser* bolt = self.Get()) bolt->StopLaser();
    });
}

void VFXTimedLaser::StopLaser()
{
    StopParticules();
    const ObjectRef<VFXTimedLaser> self(this);
    TimeManager::Delay(END_AFTER_FADE, [self] {
        if (VFXTimedLaser* bolt = self.Get()) bolt->End();
    });
}

} // namespace Cindral::Dungeon::Effects
