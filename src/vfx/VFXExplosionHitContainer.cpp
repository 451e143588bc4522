/*
 * Plays one explosion at the destination and removes the container when that explosion is over.
 * InitializeVfx finds the explosion, SetDestination places it, and Play raises arrival, starts it
 * and raises completion in one call. Removal then comes from the explosion's end or from Update
 * noticing that it has vanished, both through Leave.
 */
#include "vfx/VFXExplosionHitContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;

VFXExplosionHitContainer::VFXExplosionHitContainer(const ChildPath::Field& explosion) : parts{explosion} {}

void VFXExplosionHitContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXProjectileContainer::LoadFields(fields);
    VFXRequiredParts::Load(fields, parts, paths);
}

void VFXExplosionHitContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXProjectileContainer::CheckFieldPaths(fields);
    VFXRequiredParts::Check(fields, *GetGameObject(), parts, paths);
}

void VFXExplosionHitContainer::InitializeVfx()
{
    onHitEnded = VFXGuardedListener::Make(this, &VFXExplosionHitContainer::HitEndOnEnded);
    hitExplosion = ChildPath::Find<VFX>(*GetGameObject(), paths[0]);
    if (hitExplosion) AddVfx(hitExplosion.Get());
}

void VFXExplosionHitContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    const glm::vec3 along = value - GetGameObject()->GetTransform().Position();
    // The explosion is oriented along the line from the container to the target, so the container
    // should be in place before the destination is set.
    if (VFX* hit = hitExplosion.Get()) hit->SetPosition(value, along, true);
}

void VFXExplosionHitContainer::Play()
{
    // Listeners of the arrival and of the explosion may destroy this container, so the handle is
    // tested after each step that can run them.
    const Brasswick::Engine::ObjectRef<VFXExplosionHitContainer> self(this);
    TriggerOnDestinationReached();
    if (!self) return;
    VFX* hit = hitExplosion.Get();
    if (hit) {
        // Set before the explosion plays: if it ends within its own Play, HitEndOnEnded already
        // sees the flag and leaves.
        playing = true;
        hit->OnEnded.Add(onHitEnded);
        hit->Play();
    }
    if (!self) return;
    TriggerOnCompleted();
    // With no explosion there is no end to wait for, so the container leaves right after
    // completion.
    if (self && !hit) Leave();
}

void VFXExplosionHitContainer::HitEndOnEnded(VFXHandle hit)
{
    if (VFX* ended = hit.Get()) ended->OnEnded.Remove(onHitEnded);
    if (!playing) return;
    Leave();
}

void VFXExplosionHitContainer::Update()
{
    VFXProjectileContainer::Update();
    // An explosion removed from outside never ends.
    if (playing && !hitExplosion) Leave();
}

void VFXExplosionHitContainer::Leave()
{
    // Lets only the first call destroy the container.
    if (done) return;
    done = true;
    playing = false;
    Destroy();
}

} // namespace Cindral::Dungeon::Effects
