/*
 * Runs one beam shot as a chain of events: Play starts the charge or calls Fire, Fire subscribes
 * to the beam and plays it, and the beam's arrival, stop and end events then drive the rest. The
 * chain kind in the profile decides at each step which parts play and when arrival and completion
 * are raised. Flags make arrival, completion and departure happen once, whichever path gets there
 * first. After raising an event, the handlers test a handle to the container before they touch it
 * again, because a listener may have destroyed it.
 */
#include "vfx/VFXSustainedLaserContainer.h"
#include "vfx/VFXRequiredParts.h"

#include "framework/Utils/TimeManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXSustainedLaser.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;

namespace {

constexpr float BARREL_STOP = 0.3f;
constexpr float HIT_STOP = 1.0f;
constexpr float RAY_CHARGE = 1.2f;
constexpr float SNAPSHOT_FADE_IN = 2.0f;
constexpr float SNAPSHOT_FADE_OUT = 1.0f;

} // namespace

VFXSustainedLaserContainer::VFXSustainedLaserContainer(const Profile& profile) : profile(profile) {}

void VFXSustainedLaserContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXProjectileContainer::LoadFields(fields);
    VFXRequiredParts::Load(fields, profile.parts, paths);
}

void VFXSustainedLaserContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXProjectileContainer::CheckFieldPaths(fields);
    VFXRequiredParts::Check(fields, *GetGameObject(), profile.parts, paths);
}

void VFXSustainedLaserContainer::InitializeVfx()
{
    // The delegates are kept as members so that Add and Remove are given the same one, and they
    // are made here so that they exist before Play subscribes.
    onBarrelLoadingEnd = VFXGuardedListener::Make(this, &VFXSustainedLaserContainer::BarrelLoadingEnd);
    onReach = VFXGuardedListener::Make(this, &VFXSustainedLaserContainer::LaserDestinationReach);
    onStop = VFXGuardedListener::Make(this, &VFXSustainedLaserContainer::LaserStop);
    onEnded = VFXGuardedListener::Make(this, &VFXSustainedLaserContainer::LaserEnded);
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    barrelLoading = ChildPath::Find<VFX>(owner, paths[BARREL_LOADING]);
    barrel = ChildPath::Find<VFX>(owner, paths[BARREL]);
    laser = ChildPath::Find<VFXSustainedLaser>(owner, paths[LASER]);
    hitExplosion = ChildPath::Find<VFX>(owner, paths[HIT_EXPLOSION]);
    // The torsion beam comes before its barrel.
    if (profile.chain == Chain::Torsion) {
        if (laser) AddVfx(laser.Get());
        if (barrel) AddVfx(barrel.Get());
        return;
    }
    // The cast gives the braced list a single element type, without which it would not compile.
    for (VFX* part : {barrelLoading.Get(), barrel.Get(), static_cast<VFX*>(laser.Get()), hitExplosion.Get()}) {
        if (part) AddVfx(part);
    }
}

void VFXSustainedLaserContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    const glm::vec3 from = GetGameObject()->GetTransform().Position();
    const glm::vec3 along = value - from;
    if (VFXSustainedLaser* beam = laser.Get()) beam->SetDestination(value);
    if (profile.chain == Chain::Torsion || profile.chain == Chain::Overload) return;
    if (profile.chain == Chain::Ray) {
        if (VFX* glow = barrelLoading.Get()) glow->SetPosition(from, along, true);
        return;
    }
    // The barrel sits at the muzzle and the hit at the target, both facing along the shot: from
    // (0, 0, 0) to (0, 0, 10) both get the direction (0, 0, 10), which is not normalized.
    if (VFX* flash = barrel.Get()) flash->SetPosition(from, along, true);
    if (VFX* hit = hitExplosion.Get()) hit->SetPosition(value, along, true);
}

void VFXSustainedLaserContainer::Play()
{
    playing = true;
    switch (profile.chain) {
    case Chain::Charged:
        if (VFX* glow = barrelLoading.Get()) {
            // Set before the glow plays, since BarrelLoadingEnd ignores an end that comes while
            // this is false; a glow that ends inside its own Play still fires the shot.
            charging = true;
            glow->OnEnded.Add(onBarrelLoadingEnd);
            glow->Play();
            return;
        }
        Fire();
        return;
    case Chain::Ray: {
        if (VFX* glow = barrelLoading.Get()) glow->Play();
        charging = true;
        const ObjectRef<VFXSustainedLaserContainer> self(this);
        Brasswick::Utils::TimeManager::Delay(RAY_CHARGE, [self] {
            if (VFXSustainedLaserContainer* container = self.Get()) container->Fire();
        });
        return;
    }
    case Chain::Torsion:
        // Held before firing, because Fire may go straight to BeamLost, which releases it.
        snapshot.Hold(SNAPSHOT_FADE_IN, SNAPSHOT_FADE_OUT);
        startTransform = nullptr;
        Fire();
        return;
    default:
        Fire();
        return;
    }
}

void VFXSustainedLaserContainer::BarrelLoadingEnd(VFXHandle glow)
{
    if (VFX* ended = glow.Get()) ended->OnEnded.Remove(onBarrelLoadingEnd);
    // Update may have fired already when the glow vanished; this keeps the shot from being fired
    // twice.
    if (!charging) return;
    Fire();
}

void VFXSustainedLaserContainer::Fire()
{
    charging = false;
    fired = true;
    const ObjectRef<VFXSustainedLaserContainer> self(this);
    const bool plainChain = profile.chain != Chain::Torsion && profile.chain != Chain::Ray;
    if (plainChain) {
        if (VFX* flash = barrel.Get()) flash->Play();
    }
    VFXSustainedLaser* beam = laser.Get();
    if (!beam) {
        BeamLost();
        return;
    }
    // Subscribed before Play, so that events the beam raises inside Play are caught. The ray
    // leaves out the arrival listener because it raises arrival itself just below.
    beam->OnEnded.Add(onEnded);
    if (profile.chain != Chain::Ray) beam->OnProjectileDestinationReached.Add(onReach);
    beam->OnLaserStopped.Add(onStop);
    beam->Play();
    if (!self) return;
    if (profile.chain == Chain::Ray) {
        Reach();
        if (!self) return;
        Complete();
        if (!self) return;
    }
    // Early completion and overload keep their start transform and go on following the muzzle; the
    // others stay where they fired.
    if (profile.chain != Chain::EarlyCompletion && profile.chain != Chain::Overload) startTransform = nullptr;
}

void VFXSustainedLaserContainer::LaserDestinationReach(VFXProjectileHandle beam)
{
    if (VFXProjectile* part = beam.Get()) part->OnProjectileDestinationReached.Remove(onReach);
    const ObjectRef<VFXSustainedLaserContainer> self(this);
    // Arrival is announced before the hit explosion plays, so a listener that destroys the
    // container also prevents the explosion.
    Reach();
    if (!self) return;
    if (profile.chain == Chain::EarlyCompletion) {
        Complete();
        if (!self) return;
    }
    const bool hasHit = profile.chain != Chain::Torsion && profile.chain != Chain::Overload;
    if (hasHit) {
        if (VFX* hit = hitExplosion.Get()) hit->Play();
    }
}

void VFXSustainedLaserContainer::LaserStop(VFXProjectileHandle beam)
{
    if (VFXSustainedLaser* part = dynamic_cast<VFXSustainedLaser*>(beam.Get())) part->OnLaserStopped.Remove(onStop);
    const ObjectRef<VFXSustainedLaserContainer> self(this);
    // Early completion raised it on arrival and the ray inside Fire, so here it is due for the
    // other chains only.
    if (profile.chain != Chain::EarlyCompletion && profile.chain != Chain::Ray) {
        Complete();
        if (!self) return;
    }
    if (profile.chain == Chain::Torsion || profile.chain == Chain::Ray || profile.chain == Chain::Overload) return;
    if (VFX* flash = barrel.Get()) flash->Stop(BARREL_STOP);
    if (VFX* hit = hitExplosion.Get()) hit->Stop(HIT_STOP);
}

void VFXSustainedLaserContainer::LaserEnded(VFXHandle beam)
{
    if (VFX* part = beam.Get()) part->OnEnded.Remove(onEnded);
    if (done) return;
    done = true;
    snapshot.Release(SNAPSHOT_FADE_OUT);
    Unsubscribe();
    Destroy();
}

void VFXSustainedLaserContainer::Unsubscribe()
{
    if (VFX* glow = barrelLoading.Get()) glow->OnEnded.Remove(onBarrelLoadingEnd);
    if (VFXSustainedLaser* beam = laser.Get()) {
        beam->OnEnded.Remove(onEnded);
        beam->OnProjectileDestinationReached.Remove(onReach);
        beam->OnLaserStopped.Remove(onStop);
    }
}

void VFXSustainedLaserContainer::BeamLost()
{
    if (done) return;
    // Set before arrival and completion are raised, so that LaserEnded and Update do nothing if
    // they run meanwhile.
    done = true;
    const ObjectRef<VFXSustainedLaserContainer> self(this);
    // Reach and Complete skip what was already raised: a beam lost after its arrival gives the
    // completion alone.
    Reach();
    if (!self) return;
    Complete();
    if (!self) return;
    snapshot.Release(SNAPSHOT_FADE_OUT);
    Unsubscribe();
    Destroy();
}

void VFXSustainedLaserContainer::Reach()
{
    if (reached) return;
    reached = true;
    TriggerOnDestinationReached();
}

void VFXSustainedLaserContainer::Complete()
{
    if (completed) return;
    completed = true;
    TriggerOnCompleted();
}

void VFXSustainedLaserContainer::Update()
{
    VFXProjectileContainer::Update();
    if (done) return;
    // A glow removed while it charged: the shot fires now.
    if (charging && profile.chain == Chain::Charged && !barrelLoading) {
        Fire();
        return;
    }
    // Tested only after firing: a ray whose beam vanishes at 0.5 s still waits until 1.2 s, where
    // Fire finds it missing and calls BeamLost.
    if (fired && !laser) BeamLost();
}

} // namespace Cindral::Dungeon::Effects
