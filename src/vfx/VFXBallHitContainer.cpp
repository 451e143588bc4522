/*
 * Plays one explosion at the destination and keeps the container and its camera shake until that
 * explosion ends or vanishes. Play reports arrival and completion without waiting for the blast;
 * only the removal waits. The playing flag marks that stretch and leads to Finish, which gives the
 * shake back.
 */
#include "vfx/VFXBallHitContainer.h"

#include "framework/rendering/Engine3D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;

namespace {

Brasswick::Camera::CameraContainer* BattleRig()
{
    // Without a battle view the result is null, and Play hands that on to the shake as it is.
    Brasswick::Rendering::Engine3D* view = Dungeon::Battle::BattleManager::engine3D;
    return view ? view->ContainerCamera() : nullptr;
}

} // namespace

void VFXBallHitContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, table, paths);
}

void VFXBallHitContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), table, paths);
}

void VFXBallHitContainer::InitializeVfx()
{
    onHitEnded = VFXGuardedListener::Make(this, &VFXBallHitContainer::HitEndOnEnded);
    hitExplosion = ChildPath::Find<VFX>(*GetGameObject(), paths[0]);
    if (hitExplosion) AddVfx(hitExplosion.Get());
}

void VFXBallHitContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    // The explosion sits at the target but takes its direction from the line of the shot.
    const glm::vec3 along = value - GetGameObject()->GetTransform().Position();
    if (VFX* hit = hitExplosion.Get()) hit->SetPosition(value, along, true);
}

void VFXBallHitContainer::Play()
{
    const ObjectRef<VFXBallHitContainer> self(this);
    VFX* hit = hitExplosion.Get();
    if (hit) {
        // The flag and the listener are in place before the explosion plays, so an end raised from
        // inside Play is handled.
        playing = true;
        hit->OnEnded.Add(onHitEnded);
        hit->Play();
        if (!self) return;
        shake.Hold(BattleRig(), SHAKE);
    }
    TriggerOnDestinationReached();
    if (!self) return;
    TriggerOnCompleted();
    if (!self) return;
    // Nothing to wait for.
    if (!hit) Destroy();
}

void VFXBallHitContainer::HitEndOnEnded(VFXHandle ended)
{
    if (VFX* hit = ended.Get()) hit->OnEnded.Remove(onHitEnded);
    // Finish clears the flag, so a late end cannot release the shake and destroy the container
    // again.
    if (playing) Finish();
}

void VFXBallHitContainer::Finish()
{
    playing = false;
    shake.Release();
    Destroy();
}

void VFXBallHitContainer::Update()
{
    VFXProjectileContainer::Update();
    // An explosion removed from outside may never raise its end, which would leave the shake held.
    if (playing && !hitExplosion) Finish();
}

} // namespace Cindral::Dungeon::Effects
