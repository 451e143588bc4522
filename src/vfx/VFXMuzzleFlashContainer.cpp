/*
 * Plays a single flash and ties the container's lifetime to it. InitializeVfx prepares the
 * listener and finds the flash, SetDestination turns it towards the target, and Play starts it and
 * raises the completion. The `playing` flag makes sure that only one of two paths, the flash's own
 * event or Update, destroys the container.
 */
#include "vfx/VFXMuzzleFlashContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;

void VFXMuzzleFlashContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, table, paths);
}

void VFXMuzzleFlashContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), table, paths);
}

void VFXMuzzleFlashContainer::InitializeVfx()
{
    // Kept as a member because the same delegate is needed again to remove the listener.
    onFlashDestroyed = VFXGuardedListener::Make(this, &VFXMuzzleFlashContainer::BarrelExplosion1OnDestroyed);
    barrelExplosion1 = ChildPath::Find<VFX>(*GetGameObject(), paths[0]);
    if (barrelExplosion1) AddVfx(barrelExplosion1.Get());
}

void VFXMuzzleFlashContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    const glm::vec3 from = GetGameObject()->GetTransform().Position();
    if (VFX* flash = barrelExplosion1.Get()) flash->SetPosition(from, value - from, true);
}

void VFXMuzzleFlashContainer::Play()
{
    // Playing the flash may lead to this container being destroyed, so the handle is tested before
    // any member is touched again.
    const ObjectRef<VFXMuzzleFlashContainer> self(this);
    Shot();
    if (!self) return;
    TriggerOnCompleted();
}

void VFXMuzzleFlashContainer::Shot()
{
    VFX* flash = barrelExplosion1.Get();
    // Nothing to show: the container goes at its next frame.
    playing = true;
    if (!flash) return;
    flash->OnDestroyed.Add(onFlashDestroyed);
    flash->Play();
}

void VFXMuzzleFlashContainer::BarrelExplosion1OnDestroyed(VFXHandle gone)
{
    if (VFX* flash = gone.Get()) flash->OnDestroyed.Remove(onFlashDestroyed);
    if (!playing) return;
    // Cleared before Destroy, so a later Update does not destroy the container a second time.
    playing = false;
    Destroy();
}

void VFXMuzzleFlashContainer::Update()
{
    VFXProjectileContainer::Update();
    // The flash removed from outside: nothing will raise its destruction.
    if (playing && !barrelExplosion1) {
        playing = false;
        Destroy();
    }
}

} // namespace Cindral::Dungeon::Effects
