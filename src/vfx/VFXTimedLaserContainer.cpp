/*
 * Runs a timed laser shot as a small state machine driven by its parts' events. Play starts the
 * parts, the bolt's arrival leads to Reach, which reports arrival and completion, and the end of
 * the awaited part leads to Leave, which destroys the container. The waiting flags say which event
 * is still due, while reached and done keep Reach and Leave from running twice. Update polls for
 * awaited parts that have vanished. Listeners may destroy the container, so methods keep an
 * ObjectRef to themselves and test it before touching members again.
 */
#include "vfx/VFXTimedLaserContainer.h"
#include "vfx/VFXRequiredParts.h"

#include "framework/Utils/TimeManager.h"
#include "framework/rendering/Engine3D.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "vfx/VFX.h"
#include "vfx/VFXTimedLaser.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;

namespace {

constexpr float SNIPER_DELAY = 0.1f;
constexpr float SNAPSHOT_FADE_IN = 2.0f;
constexpr float SNAPSHOT_FADE_OUT = 1.0f;
constexpr float SUN_BEAM_SHAKE = 0.2f;
constexpr float MUZZLE_REMOVE = 1.0f;

// Looks the camera up at the time of the call; null when there is no battle view.
Brasswick::Camera::CameraContainer* BattleRig()
{
    Brasswick::Rendering::Engine3D* view = Dungeon::Battle::BattleManager::engine3D;
    return view ? view->ContainerCamera() : nullptr;
}

} // namespace

VFXTimedLaserContainer::VFXTimedLaserContainer(const Profile& profile) : profile(profile) {}

void VFXTimedLaserContainer::Awake()
{
    const ObjectRef<VFXTimedLaserContainer> self(this);
    onReached = [self](VFXProjectileHandle bolt) {
        if (VFXTimedLaserContainer* container = self.Get()) container->LaserOnProjectileDestinationReached(bolt);
    };
    onEnded = [self](VFXHandle part) {
        if (VFXTimedLaserContainer* container = self.Get()) container->HitEndOnEnded(part);
    };
    VFXProjectileContainer::Awake();
}

void VFXTimedLaserContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXProjectileContainer::LoadFields(fields);
    VFXRequiredParts::Load(fields, profile.parts, paths);
}

void VFXTimedLaserContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXProjectileContainer::CheckFieldPaths(fields);
    VFXRequiredParts::Check(fields, *GetGameObject(), profile.parts, paths);
}

void VFXTimedLaserContainer::InitializeVfx()
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    barrelLoading = ChildPath::Find<VFX>(owner, paths[BARREL_LOADING]);
    barrel = ChildPath::Find<VFX>(owner, paths[BARREL]);
    laser = ChildPath::Find<VFXTimedLaser>(owner, paths[LASER]);
    hitEnd = ChildPath::Find<VFX>(owner, paths[HIT_END]);
    for (VFX* part : {barrelLoading.Get(), barrel.Get(), static_cast<VFX*>(laser.Get()), hitEnd.Get()}) {
        if (part) AddVfx(part);
    }
}

void VFXTimedLaserContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    if (VFXTimedLaser* bolt = laser.Get()) bolt->SetDestination(value);
    // Not normalized: a container at (0, 0, 1) and a target at (0, 0, 5) give (0, 0, 4).
    const glm::vec3 along = value - GetGameObject()->GetTransform().Position();
    if (VFX* hit = hitEnd.Get()) hit->SetPosition(value, along, true);
}

void VFXTimedLaserContainer::Play()
{
    const ObjectRef<VFXTimedLaserContainer> self(this);
    if (profile.chain == Chain::SunBeam) snapshot.Hold(SNAPSHOT_FADE_IN, SNAPSHOT_FADE_OUT);
    if (profile.chain == Chain::Pistol) {
        if (VFX* glow = barrelLoading.Get()) glow->Play();
    }
    if (VFX* muzzle = barrel.Get()) {
        muzzle->Play();
        if (profile.chain == Chain::SunBeam) {
            // The muzzle stops as the bolt's duration runs out; without a bolt the hold is 0.
            const float hold = laser ? laser->GetDuration() : 0.0f;
            muzzle->StopAfterSeconds(hold, MUZZLE_REMOVE);
        }
    }
    switch (profile.chain) {
    case Chain::Pistol:
        Laser();
        // Without a bolt, Laser runs the whole shot through and may destroy this object, hence the
        // test before the write.
        if (self) startTransform = nullptr;
        return;
    case Chain::Delayed:
        startTransform = nullptr;
        // The timer holds only the handle, so a container removed during the 0.1 s gets no bolt.
        Brasswick::Utils::TimeManager::Delay(SNIPER_DELAY, [self] {
            if (VFXTimedLaserContainer* container = self.Get()) container->Laser();
        });
        return;
    case Chain::Flechette:
        Laser();
        if (!self || done) return;
        // This chain starts its hit end here, so Reach does not play it. Flag and listener are set
        // before Play because the part may end inside it.
        if (VFX* hit = hitEnd.Get()) {
            waitingHitEnd = true;
            hit->OnEnded.Add(onEnded);
            hit->Play();
        } else if (reached) {
            Leave();
        }
        return;
    case Chain::Immediate:
    case Chain::SunBeam:
        if (VFXTimedLaser* bolt = laser.Get()) {
            // Without a bolt this flag stays false, and Reach then leaves as soon as it has
            // reported.
            waitingBolt = true;
            bolt->OnEnded.Add(onEnded);
            bolt->Play();
            if (!self || done) return;
        }
        Reach();
        return;
    }
}

void VFXTimedLaserContainer::Laser()
{
    VFXTimedLaser* bolt = laser.Get();
    if (!bolt) {
        // Nothing to wait for: the shot arrives now.
        Reach();
        return;
    }
    // Set before Play, since a bolt with no delay can arrive inside it and its event is ignored
    // while the flag is off.
    waitingArrival = true;
    bolt->OnProjectileDestinationReached.Add(onReached);
    bolt->Play();
}

void VFXTimedLaserContainer::LaserOnProjectileDestinationReached(VFXProjectileHandle bolt)
{
    if (VFXProjectile* part = bolt.Get()) part->OnProjectileDestinationReached.Remove(onReached);
    // Drops an arrival that comes after the shot has already been counted as arrived.
    if (!waitingArrival) return;
    Reach();
}

void VFXTimedLaserContainer::Reach()
{
    if (reached || done) return;
    waitingArrival = false;
    // Set before the listeners run, so that a call back into Reach stops at the guard above.
    reached = true;
    const ObjectRef<VFXTimedLaserContainer> self(this);
    TriggerOnDestinationReached();
    if (!self) return;
    const bool playsHit = profile.chain != Chain::Flechette;
    VFX* hit = hitEnd.Get();
    if (playsHit && hit) {
        // In the immediate and sun-beam chains the bolt's end decides when to leave, so the hit
        // end plays without being listened to.
        if (profile.chain != Chain::Immediate && profile.chain != Chain::SunBeam) {
            waitingHitEnd = true;
            hit->OnEnded.Add(onEnded);
        }
        hit->Play();
        if (!self) return;
    }
    if (profile.chain == Chain::SunBeam) shake.Hold(BattleRig(), SUN_BEAM_SHAKE);
    TriggerOnCompleted();
    if (!self || done) return;
    // What the chain waits for next is gone already.
    if (!waitingHitEnd && !waitingBolt && (profile.chain != Chain::Flechette || !hit)) Leave();
    // A completion listener may have destroyed the bolt, and with it the awaited end.
    if (waitingBolt && !laser) Leave();
}

void VFXTimedLaserContainer::HitEndOnEnded(VFXHandle part)
{
    if (VFX* ended = part.Get()) ended->OnEnded.Remove(onEnded);
    if (!waitingHitEnd && !waitingBolt) return;
    // A bolt that ends inside its own Play (a duration of 0): the shot still reports first.
    if (!reached) {
        const ObjectRef<VFXTimedLaserContainer> self(this);
        // With this cleared, an immediate shot already leaves at the end of Reach and the Leave
        // below does nothing. A flechette's hit end that finishes before the bolt arrives also
        // passes here; waitingHitEnd is still set, so the Leave below ends it.
        waitingBolt = false;
        Reach();
        if (!self) return;
    }
    Leave();
}

void VFXTimedLaserContainer::Update()
{
    VFXProjectileContainer::Update();
    if (done) return;
    // A lost bolt counts as arrived; Reach may set waitingHitEnd, which the last test then checks
    // in the same frame.
    if (waitingArrival && !laser) Reach();
    if (done) return;
    if ((waitingHitEnd && !hitEnd) || (waitingBolt && !laser)) Leave();
}

void VFXTimedLaserContainer::Leave()
{
    if (done) return;
    // Set before the releases and Destroy, so that anything they set off finds the shot closed.
    done = true;
    waitingArrival = waitingHitEnd = waitingBolt = false;
    snapshot.Release(SNAPSHOT_FADE_OUT);
    shake.Release();
    Destroy();
}

void VFXTimedLaserContainer::OnDestroy()
{
    // Removed from outside: what the shot holds goes back once.
    snapshot.Release(SNAPSHOT_FADE_OUT);
    shake.Release();
    VFXProjectileContainer::OnDestroy();
}

} // namespace Cindral::Dungeon::Effects
