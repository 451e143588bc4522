/*
 * Plays the rifle's glow, beam and hit together and lives until the hit ends. InitializeVfx finds
 * the parts, SetDestination aims them, and Play starts them and schedules the arrival and
 * completion events on a fixed delay, independent of the beam's own arrival. The container
 * destroys itself when the hit ends, when the hit vanishes, or straight away when there is none.
 */
#include "vfx/VFXQuelliteRifleContainer.h"

#include "framework/Utils/TimeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXQuelliteRifleBarrelLoading.h"
#include "vfx/VFXQuelliteRifleBeam.h"
#include "vfx/VFXQuelliteRifleHitExplosion.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"

#include <memory>

namespace Cindral::Dungeon::Effects {

namespace {

using Brasswick::Engine::ChildPath;
// The order matters: InitializeVfx reads paths[0], paths[1] and paths[2] as glow, beam and hit.
constexpr ChildPath::Field PARTS[] = {
    ChildPath::Holding<VFXQuelliteRifleBarrelLoading>("barrelLoading", "VFXQuelliteRifleBarrelLoading"),
    ChildPath::Holding<VFXQuelliteRifleBeam>("beam", "VFXQuelliteRifleBeam"),
    ChildPath::Holding<VFXQuelliteRifleHitExplosion>("hitExplosion", "VFXQuelliteRifleHitExplosion"),
};
constexpr float EVENTS_AFTER = 0.2f;

} // namespace

void VFXQuelliteRifleContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, PARTS, paths);
}

void VFXQuelliteRifleContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), PARTS, paths);
}

void VFXQuelliteRifleContainer::InitializeVfx()
{
    // Kept as a member so that the listener added in Play can be removed again in HitEndOnEnded.
    onHitEnded = VFXGuardedListener::Make(this, &VFXQuelliteRifleContainer::HitEndOnEnded);
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    barrelLoading = ChildPath::Find<VFX>(owner, paths[0]);
    beam = ChildPath::Find<VFXProjectile>(owner, paths[1]);
    hitExplosion = ChildPath::Find<VFX>(owner, paths[2]);
    // The cast gives the list a single element type, as the beam is held as a VFXProjectile; parts
    // that were not found are skipped.
    for (VFX* part : {barrelLoading.Get(), static_cast<VFX*>(beam.Get()), hitExplosion.Get()}) {
        if (part) AddVfx(part);
    }
}

void VFXQuelliteRifleContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    // The base call only turns the container, so this runs from its position to the target and
    // becomes the hit's direction.
    const glm::vec3 along = value - GetGameObject()->GetTransform().Position();
    if (VFXProjectile* ray = beam.Get()) ray->SetDestination(value);
    if (VFX* hit = hitExplosion.Get()) hit->SetPosition(value, along, true);
}

void VFXQuelliteRifleContainer::Play()
{
    const Brasswick::Engine::ObjectRef<VFXQuelliteRifleContainer> self(this);
    if (VFX* glow = barrelLoading.Get()) glow->Play();
    if (VFXProjectile* ray = beam.Get()) ray->Play();
    if (VFX* hit = hitExplosion.Get()) {
        // The flag and the listener are set before the hit plays, so an end raised inside Play is
        // still caught.
        playing = true;
        hit->OnEnded.Add(onHitEnded);
        hit->Play();
    }
    // Starting a part can run code that destroys the container; in that case no member may be
    // touched and no events are scheduled.
    if (!self) return;
    startTransform = nullptr;
    // The events come whatever becomes of the container: only its event block is read.
    const std::shared_ptr<Shared> events = GetShared();
    Brasswick::Utils::TimeManager::Delay(EVENTS_AFTER, [events] {
        if (events->onDestinationReached.Count() > 0) events->onDestinationReached.Invoke();
        if (events->onCompleted.Count() > 0) events->onCompleted.Invoke();
    });
    // With no hit there is no end to wait for; the events above still come 0.2 s later.
    if (!hitExplosion) Destroy();
}

void VFXQuelliteRifleContainer::HitEndOnEnded(VFXHandle hit)
{
    if (VFX* ended = hit.Get()) ended->OnEnded.Remove(onHitEnded);
    // Lets only the first of this callback and the check in Update destroy the container.
    if (!playing) return;
    playing = false;
    Destroy();
}

void VFXQuelliteRifleContainer::Update()
{
    VFXProjectileContainer::Update();
    // A hit destroyed without raising its end would otherwise leave the container waiting for
    // good.
    if (playing && !hitExplosion) {
        playing = false;
        Destroy();
    }
}

} // namespace Cindral::Dungeon::Effects
