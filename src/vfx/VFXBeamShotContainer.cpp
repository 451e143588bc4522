/*
 * Plays a beam shot whose arrival is immediate and whose completion waits for the beam. The beam's
 * end, or Update noticing that the beam has vanished, leads to Finish, which completes the shot
 * and then removes the container. Derived classes choose the delay and whether there is a barrel,
 * and can hook in through Light and Launched. Listeners may destroy the container along the way,
 * so Play checks its own handle between the later steps.
 */
#include "vfx/VFXBeamShotContainer.h"

#include "framework/Utils/TimeManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"

#include <memory>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;

namespace {

// The order fixes the indices into paths that InitializeVfx uses: 0 for the hit, 1 for the barrel,
// 2 for the beam.
constexpr ChildPath::Field PARTS[] = {
    ChildPath::Holding<VFX>("hit", "VFX"),
    ChildPath::Holding<VFX>("barrel", "VFX"),
    ChildPath::Holding<VFXProjectile>("beam", "VFXProjectile"),
};

} // namespace

void VFXBeamShotContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, PARTS, paths);
}

void VFXBeamShotContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), PARTS, paths);
}

void VFXBeamShotContainer::InitializeVfx()
{
    onBeamEnded = VFXGuardedListener::Make(this, &VFXBeamShotContainer::BeamOnEnded);
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    hit = ChildPath::Find<VFX>(owner, paths[0]);
    // Without a barrel the reference stays empty, and both the registration below and Light skip
    // it.
    if (hasBarrel) barrel = ChildPath::Find<VFX>(owner, paths[1]);
    beam = ChildPath::Find<VFXProjectile>(owner, paths[2]);
    for (VFX* part : {hit.Get(), barrel.Get(), static_cast<VFX*>(beam.Get())}) {
        if (part) AddVfx(part);
    }
}

void VFXBeamShotContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    const glm::vec3 along = value - GetGameObject()->GetTransform().Position();
    if (VFX* impact = hit.Get()) impact->SetPosition(value, along, true);
    if (VFXProjectile* ray = beam.Get()) ray->SetDestination(value);
}

void VFXBeamShotContainer::Light()
{
    if (VFX* muzzle = barrel.Get()) muzzle->Play();
}

void VFXBeamShotContainer::Play()
{
    const Brasswick::Engine::ObjectRef<VFXBeamShotContainer> self(this);
    Light();
    if (VFXProjectile* ray = beam.Get()) {
        // Set before the beam plays, so an end raised from inside Play passes the check in
        // BeamOnEnded.
        playing = true;
        ray->OnEnded.Add(onBeamEnded);
        ray->Play();
    }
    if (!self) return;
    // The hit is shown as soon as the beam stands.
    TriggerOnDestinationReached();
    if (!self) return;
    if (VFX* impact = hit.Get()) impact->Play();
    if (!self) return;
    Launched();
    // With no beam there is no end to wait for, so the shot completes here, after the impact has
    // started.
    if (self && !beam) Finish();
}

void VFXBeamShotContainer::BeamOnEnded(VFXHandle ended)
{
    if (VFX* part = ended.Get()) part->OnEnded.Remove(onBeamEnded);
    if (!playing) return;
    Finish();
}

void VFXBeamShotContainer::Finish()
{
    // Cleared first, so neither Update nor a late end can start Finish again while the
    // completion's listeners run.
    playing = false;
    if (VFXProjectile* ray = beam.Get()) ray->OnEnded.Remove(onBeamEnded);
    const Brasswick::Engine::ObjectRef<VFXBeamShotContainer> self(this);
    TriggerOnCompleted();
    if (!self) return;
    // A delay of 0 or less destroys the container at once; 0.5 leaves it standing for another half
    // second.
    if (destroyDelay <= 0.0f) {
        Destroy();
        return;
    }
    // The timer keeps the shared state and not the container, which may be gone before the delay
    // is over.
    const std::shared_ptr<Shared> events = GetShared();
    Brasswick::Utils::TimeManager::Delay(destroyDelay, [events] { VFXContainer::DestroyOn(events); });
}

void VFXBeamShotContainer::Update()
{
    VFXProjectileContainer::Update();
    if (playing && !beam) Finish();
}

} // namespace Cindral::Dungeon::Effects
