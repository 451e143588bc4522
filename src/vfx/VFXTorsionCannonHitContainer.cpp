/*
 * Plays the blast at the target and reports its progress: Play announces arrival, then starts the
 * impact and the explosion. Only the explosion is waited for; its end leads to Finish, which
 * reports completion and destroys the container. The playing flag marks that this end is still
 * due, and both the end event and the poll in Update check it, so only one of them finishes the
 * blast.
 */
#include "vfx/VFXTorsionCannonHitContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"
#include "vfx/VFXTorsionCannonHitExplosion.h"
#include "vfx/VFXTorsionCannonHitImpact.h"

namespace Cindral::Dungeon::Effects {

namespace {

using Brasswick::Engine::ChildPath;
// The order is fixed: InitializeVfx reads paths[0] as the impact and paths[1] as the explosion.
constexpr ChildPath::Field PARTS[] = {
    ChildPath::Holding<VFXTorsionCannonHitImpact>("hitImpact", "VFXTorsionCannonHitImpact"),
    ChildPath::Holding<VFXTorsionCannonHitExplosion>("hitExplosion", "VFXTorsionCannonHitExplosion"),
};

} // namespace

void VFXTorsionCannonHitContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, PARTS, paths);
}

void VFXTorsionCannonHitContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), PARTS, paths);
}

void VFXTorsionCannonHitContainer::InitializeVfx()
{
    onHitEnded = VFXGuardedListener::Make(this, &VFXTorsionCannonHitContainer::HitEndOnEnded);
    hitImpact = ChildPath::Find<VFX>(*GetGameObject(), paths[0]);
    hitExplosion = ChildPath::Find<VFX>(*GetGameObject(), paths[1]);
    if (hitImpact) AddVfx(hitImpact.Get());
    if (hitExplosion) AddVfx(hitExplosion.Get());
}

void VFXTorsionCannonHitContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    const glm::vec3 along = value - GetGameObject()->GetTransform().Position();
    if (VFX* impact = hitImpact.Get()) impact->SetPosition(value, along, true);
    if (VFX* hit = hitExplosion.Get()) hit->SetPosition(value, along, true);
}

void VFXTorsionCannonHitContainer::Play()
{
    const Brasswick::Engine::ObjectRef<VFXTorsionCannonHitContainer> self(this);
    // Listeners run before any part plays and may destroy the container, so it is tested before
    // its parts are used.
    TriggerOnDestinationReached();
    if (!self) return;
    if (VFX* impact = hitImpact.Get()) impact->Play();
    if (!self) return;
    VFX* hit = hitExplosion.Get();
    if (!hit) {
        Finish();
        return;
    }
    // Set before Play, because an explosion that ends inside its own Play would otherwise be
    // ignored and the blast would never finish.
    playing = true;
    hit->OnEnded.Add(onHitEnded);
    hit->Play();
}

void VFXTorsionCannonHitContainer::HitEndOnEnded(VFXHandle hit)
{
    if (VFX* ended = hit.Get()) ended->OnEnded.Remove(onHitEnded);
    if (playing) Finish();
}

void VFXTorsionCannonHitContainer::Finish()
{
    // Cleared before completion is reported, so a late end event or the next Update cannot finish
    // the blast twice.
    playing = false;
    const Brasswick::Engine::ObjectRef<VFXTorsionCannonHitContainer> self(this);
    TriggerOnCompleted();
    if (self) Destroy();
}

void VFXTorsionCannonHitContainer::Update()
{
    VFXProjectileContainer::Update();
    // An explosion destroyed before its end was heard still completes the blast, on the next
    // update.
    if (playing && !hitExplosion) Finish();
}

} // namespace Cindral::Dungeon::Effects
