/*
 * Flies an effect to its destination and turns the arrival into its end. Play starts the base
 * effect and then LaunchProjectile, which moves the transform and schedules the arrival separately
 * with the time manager. The arrival raises the event and then ends the effect through
 * ProjectileEnd. The event and the handle live in a shared block that the scheduled call also
 * holds, so the arrival is reported even when the projectile has gone.
 */
#include "vfx/VFXProjectile.h"

#include "framework/Utils/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Cindral::Dungeon::Effects {

namespace {

// Rejects NaN, infinities and negative speeds; 0 passes because LaunchProjectile replaces it.
bool UsableSpeed(float speed) { return std::isfinite(speed) && speed >= 0.0f; }

} // namespace

VFXProjectile::VFXProjectile()
    : arrival(std::make_shared<Arrival>()), OnProjectileDestinationReached(arrival->onReached)
{
    arrival->self = VFXProjectileHandle(this);
}

void VFXProjectile::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFX::LoadFields(fields);
    speed = fields.GetFloat("speed", speed);
    delayProjectileDestinationReach = fields.GetFloat("delayProjectileDestinationReach", delayProjectileDestinationReach);
    // Loaded all the same: the shot then arrives without flying.
    if (!UsableSpeed(speed)) {
        Brasswick::Engine::Log::Error(fields.Context() + ": field \"speed\" must be a finite number of 0 or more");
    }
}

void VFXProjectile::SetDestination(glm::vec3 value)
{
    destination = value;
    if (!updateLockat) return;
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    // A destination equal to the current position gives no direction to face, so the rotation is
    // kept.
    if (glm::distance(transform.Position(), destination) > 0.0f) transform.LookAt(destination);
}

void VFXProjectile::Play()
{
    VFX::Play();
    LaunchProjectile();
}

Brasswick::Engine::Routine VFXProjectile::PlayWithDelay(VFXProjectileHandle self, float delay)
{
    // The wait may outlast the projectile, so it is held by handle and looked up again before
    // playing.
    co_yield Brasswick::Engine::WaitForSeconds(delay);
    if (VFXProjectile* projectile = self.Get()) projectile->Play();
}

void VFXProjectile::Play(float delay) { StartRoutine(PlayWithDelay(VFXProjectileHandle(this), delay)); }

void VFXProjectile::LaunchProjectile()
{
    // Avoids a division by zero and stays in the field: 5 units at 0.01 take 500 s.
    if (speed == 0.0f) speed = 0.01f;
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    const float distance = glm::distance(transform.Position(), destination);
    // 10 units at speed 4 take 2.5 s; an unusable speed gives 0, which places the projectile at
    // its destination at once.
    const float time = UsableSpeed(speed) ? distance / speed : 0.0f;
    if (time > 0.0f) {
        Brasswick::Engine::Tweens::Move(transform, destination, time)->SetEase(Brasswick::Engine::Ease::Linear).SetTarget(&transform);
    } else {
        transform.SetPosition(destination);
    }
    const std::shared_ptr<VFX::State> effect = GetState();
    // Flight and delay add up, so 2.5 s with a delay of 0.5 arrives at 3 s; a negative delay
    // brings the arrival forward, but never below 0.
    Brasswick::Utils::TimeManager::Delay(std::max(0.0f, time + delayProjectileDestinationReach),
                                         [effect, reached = arrival] {
                                             if (VFXProjectile* projectile = reached->self.Get()) {
                                                 // Goes through the virtual method, so a subclass can
                                                 // change what an arrival does.
                                                 projectile->ProjectileDestinationReached();
                                                 return;
                                             }
                                             // Gone before its arrival: the events still come, the
                                             // end as the base gives it.
                                             reached->onReached.Invoke(reached->self);
                                             EndOn(effect);
                                         });
}

void VFXProjectile::ProjectileDestinationReached()
{
    // A listener may destroy the projectile at once: go on over the shared blocks.
    const std::shared_ptr<Arrival> keep = arrival;
    // Taken before the listeners run, because the projectile may no longer be there to ask
    // afterwards.
    const std::shared_ptr<VFX::State> effect = GetState();
    keep->onReached.Invoke(keep->self);
    if (VFXProjectile* projectile = keep->self.Get()) {
        projectile->ProjectileEnd();
    } else {
        EndOn(effect);
    }
}

void VFXProjectile::ProjectileEnd() { End(); }

} // namespace Cindral::Dungeon::Effects
