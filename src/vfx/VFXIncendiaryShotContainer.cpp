/*
 * Drives flash, bullet and hit explosion as one chain whose callbacks may destroy the container
 * midway. Shot() starts it, the bullet's arrival leads to Land(), and the explosion's end leads to
 * Leave(). The flags fired, reached and done only go from false to true, so landing and leaving
 * happen once each. Update() moves the chain on when a part vanishes without raising its event.
 */
#include "vfx/VFXIncendiaryShotContainer.h"
#include "vfx/VFXRequiredParts.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXIncendiaryBullet.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;

void VFXIncendiaryShotContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, profile.parts, paths);
}

void VFXIncendiaryShotContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), profile.parts, paths);
}

void VFXIncendiaryShotContainer::InitializeVfx()
{
    onReached = VFXGuardedListener::Make(this, &VFXIncendiaryShotContainer::OnProjectileDestinationReached);
    onHitEnded = VFXGuardedListener::Make(this, &VFXIncendiaryShotContainer::HitExplosionEnded);
    bullet1 = ChildPath::Find<VFXIncendiaryBullet>(*GetGameObject(), paths[BULLET]);
    barrelExplosion1 = ChildPath::Find<VFX>(*GetGameObject(), paths[BARREL]);
    hitExplosion1 = ChildPath::Find<VFX>(*GetGameObject(), paths[HIT]);
    // The cast gives the list a single element type; parts that weren't found are not added.
    for (VFX* part : {static_cast<VFX*>(bullet1.Get()), barrelExplosion1.Get(), hitExplosion1.Get()}) {
        if (part) AddVfx(part);
    }
}

void VFXIncendiaryShotContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    // Flash and burst share the line of fire. From (2,1,0) to (2,1,5), both face (0,0,5), the
    // flash at the start and the burst at the end.
    const glm::vec3 from = GetGameObject()->GetTransform().Position();
    if (VFXIncendiaryBullet* shot = bullet1.Get()) shot->SetDestination(value);
    if (VFX* flash = barrelExplosion1.Get()) flash->SetPosition(from, value - from, true);
    if (VFX* hit = hitExplosion1.Get()) hit->SetPosition(value, value - from, true);
}

void VFXIncendiaryShotContainer::Play() { Shot(); }

void VFXIncendiaryShotContainer::Shot()
{
    const ObjectRef<VFXIncendiaryShotContainer> self(this);
    if (VFX* flash = barrelExplosion1.Get()) flash->Play();
    // Playing the flash can run code that destroys this container, so no member may be touched
    // until this check.
    if (!self) return;
    fired = true;
    VFXIncendiaryBullet* shot = bullet1.Get();
    if (!shot) {
        startTransform = nullptr;
        Land();
        return;
    }
    // Added before Play(), so an arrival raised during that call is not missed.
    shot->OnProjectileDestinationReached.Add(onReached);
    shot->Play();
    if (self) startTransform = nullptr;
}

void VFXIncendiaryShotContainer::OnProjectileDestinationReached(VFXProjectileHandle arrived)
{
    if (VFXProjectile* shot = arrived.Get()) shot->OnProjectileDestinationReached.Remove(onReached);
    Land();
}

void VFXIncendiaryShotContainer::Land()
{
    // Both the bullet's event and Update() can lead here; the second call must not raise the
    // arrival again.
    if (reached || done) return;
    reached = true;
    const ObjectRef<VFXIncendiaryShotContainer> self(this);
    TriggerOnDestinationReached();
    if (!self) return;
    TriggerOnCompleted();
    if (!self) return;
    VFX* hit = hitExplosion1.Get();
    if (!hit) {
        Leave();
        return;
    }
    hit->OnEnded.Add(onHitEnded);
    hit->Play();
    if (VFX* live = hitExplosion1.Get()) Impact(*live);
}

void VFXIncendiaryShotContainer::HitExplosionEnded(VFXHandle ended)
{
    if (VFX* hit = ended.Get()) hit->OnEnded.Remove(onHitEnded);
    if (reached) Leave();
}

void VFXIncendiaryShotContainer::Leave()
{
    if (done) return;
    // Set before Destroy(), so a call coming back in through it stops at the check above.
    done = true;
    Destroy();
}

void VFXIncendiaryShotContainer::Update()
{
    VFXProjectileContainer::Update();
    if (done || !fired) return;
    // Removed from outside: nothing will raise what the chain waits for.
    if (!reached && !bullet1) Land();
    // Checks done again because Land() just above may already have left.
    if (reached && !done && !hitExplosion1) Leave();
}

} // namespace Cindral::Dungeon::Effects
