/*
 * Plays a beam shot with no flight time: glow, beam and hit start in the same call, and the
 * arrival and completion are raised there too. The container then lives until the hit explosion
 * ends or disappears. The playing flag marks that wait, and whichever of HitEndOnEnded() and
 * Update() clears it destroys the container.
 */
#include "vfx/VFXIsotrelCarbineContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXIsotrelCarbineBarrelLoading.h"
#include "vfx/VFXIsotrelCarbineBeam.h"
#include "vfx/VFXIsotrelCarbineHitExplosion.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"

namespace Cindral::Dungeon::Effects {

namespace {

using Brasswick::Engine::ChildPath;
// InitializeVfx() reads the paths by position: 0 is the glow, 1 the beam, 2 the hit. Reordering
// this table means changing those indexes too.
constexpr ChildPath::Field PARTS[] = {
    ChildPath::Holding<VFXIsotrelCarbineBarrelLoading>("barrelLoading", "VFXIsotrelCarbineBarrelLoading"),
    ChildPath::Holding<VFXIsotrelCarbineBeam>("beam", "VFXIsotrelCarbineBeam"),
    ChildPath::Holding<VFXIsotrelCarbineHitExplosion>("hitExplosion", "VFXIsotrelCarbineHitExplosion"),
};

} // namespace

void VFXIsotrelCarbineContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, PARTS, paths);
}

void VFXIsotrelCarbineContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), PARTS, paths);
}

void VFXIsotrelCarbineContainer::InitializeVfx()
{
    onHitEnded = VFXGuardedListener::Make(this, &VFXIsotrelCarbineContainer::HitEndOnEnded);
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    barrelLoading = ChildPath::Find<VFXProjectile>(owner, paths[0]);
    beam = ChildPath::Find<VFXProjectile>(owner, paths[1]);
    hitExplosion = ChildPath::Find<VFX>(owner, paths[2]);
    for (VFX* part : {static_cast<VFX*>(barrelLoading.Get()), static_cast<VFX*>(beam.Get()), hitExplosion.Get()}) {
        if (part) AddVfx(part);
    }
}

void VFXIsotrelCarbineContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    // Only the hit needs a direction; glow and beam get the end point. From (1,0,2) to (1,0,8) the
    // hit faces (0,0,6).
    const glm::vec3 along = value - GetGameObject()->GetTransform().Position();
    if (VFXProjectile* glow = barrelLoading.Get()) glow->SetDestination(value);
    if (VFXProjectile* ray = beam.Get()) ray->SetDestination(value);
    if (VFX* hit = hitExplosion.Get()) hit->SetPosition(value, along, true);
}

void VFXIsotrelCarbineContainer::Play()
{
    const Brasswick::Engine::ObjectRef<VFXIsotrelCarbineContainer> self(this);
    if (VFXProjectile* glow = barrelLoading.Get()) glow->Play();
    if (VFXProjectile* ray = beam.Get()) ray->Play();
    // A listener on any of these events may destroy the container, hence the check after each one.
    if (!self) return;
    TriggerOnDestinationReached();
    if (!self) return;
    if (VFX* hit = hitExplosion.Get()) {
        // Set before the hit plays, or an end raised inside Play() would be ignored by
        // HitEndOnEnded().
        playing = true;
        hit->OnEnded.Add(onHitEnded);
        hit->Play();
    }
    if (!self) return;
    TriggerOnCompleted();
    if (!self) return;
    startTransform = nullptr;
    // With no hit there is no end to wait for, and playing may never have been set for Update() to
    // act on, so the container goes now.
    if (!hitExplosion) Destroy();
}

void VFXIsotrelCarbineContainer::HitEndOnEnded(VFXHandle hit)
{
    if (VFX* ended = hit.Get()) ended->OnEnded.Remove(onHitEnded);
    // Ignores an end that arrives when the wait is already over, so Destroy() isn't called again.
    if (!playing) return;
    playing = false;
    Destroy();
}

void VFXIsotrelCarbineContainer::Update()
{
    VFXProjectileContainer::Update();
    // A hit destroyed from outside leaves its reference empty and may never raise OnEnded; this
    // keeps the container from waiting forever.
    if (playing && !hitExplosion) {
        playing = false;
        Destroy();
    }
}

} // namespace Cindral::Dungeon::Effects
