#include "vfx/VFXScathrilRayHitContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXRequiredParts.h"
#include "vfx/VFXScathrilRayHitExplosion.h"

namespace Cindral::Dungeon::Effects {

namespace {

using Brasswick::Engine::ChildPath;
constexpr ChildPath::Field PARTS[] = {
    ChildPath::Holding<VFXScathrilRayHitExplosion>("hitExplosion", "VFXScathrilRayHitExplosion"),
};

} // namespace

void VFXScathrilRayHitContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, PARTS, paths);
}

void VFXScathrilRayHitContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), PARTS, paths);
}

void VFXScathrilRayHitContainer::InitializeVfx()
{
    hitExplosion = ChildPath::Find<VFX>(*GetGameObject(), paths[0]);
    if (hitExplosion) AddVfx(hitExplosion.Get());
}

void VFXScathrilRayHitContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    const glm::vec3 along = value - GetGameObject()->GetTransform().Position();
    if (VFX* hit = hitExplosion.Get()) hit->SetPosition(value, along, true);
}

void VFXScathrilRayHitContainer::Play()
{
    const Brasswick::Engine::ObjectRef<VFXScathrilRayHitContainer> self(this);
    TriggerOnDestinationReached();
    if (!self) return;
    VFX* hit = hitExplosion.Get();
    if (hit) {
        playing = true;
        hit->OnEnded.Add(onHitEnded);
        hit->Play();
    }
    if (!self) return;
    TriggerOnCompleted();
    if (self && !hit) Destroy();
}

void VFXScathrilRayHitContainer::HitEndOnEnded(VFXHandle hit)
{
    if (VFX* ended = hit.Get()) ended->OnEnded.Remove(onHitEnded);
    if (!playing) return;
    playing = false;
    Destroy();
}

void VFXScathrilRayHitContainer::Update()
{
    VFXProjectileContainer::Update();
    if (playing && !hitExplosion) {
        playing = false;
        Destroy();
    }
}

} // namespace Cindral::Dungeon::Effects
