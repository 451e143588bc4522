/*
 * Chains three child effects into one shot through their events: the barrel's end launches the
 * ball, and the ball's arrival and destruction become the container's arrival and completion. The
 * flags keep a step from running twice, whichever event or frame check comes first. InitializeVfx
 * must run before Play, since it finds the parts and binds the listeners. Code that touches
 * members after playing a part or raising an event first checks an ObjectRef to the container,
 * because a listener may have destroyed it.
 */
#include "vfx/VFXBallContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXBallBullet.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;

VFXBallContainer::VFXBallContainer(const Parts& parts)
{
    for (int i = 0; i < PARTS; ++i) table[i] = parts[i];
}

void VFXBallContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, table, paths);
}

void VFXBallContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), table, paths);
}

void VFXBallContainer::InitializeVfx()
{
    // The delegates are kept as members so that the same ones can later be passed to Remove.
    onBarrelEnded = VFXGuardedListener::Make(this, &VFXBallContainer::BarrelOnOnEnded);
    onReached = VFXGuardedListener::Make(this, &VFXBallContainer::OnProjectileDestinationReached);
    onBulletDestroyed = VFXGuardedListener::Make(this, &VFXBallContainer::Bullet1OnOnDestroyed);
    bullet1 = ChildPath::Find<VFXBallBullet>(*GetGameObject(), paths[BULLET]);
    anticipation = ChildPath::Find<VFX>(*GetGameObject(), paths[ANTICIPATION]);
    barrel = ChildPath::Find<VFX>(*GetGameObject(), paths[BARREL]);
    for (VFX* part : {static_cast<VFX*>(bullet1.Get()), anticipation.Get(), barrel.Get()}) {
        if (part) AddVfx(part);
    }
}

void VFXBallContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    const glm::vec3 from = GetGameObject()->GetTransform().Position();
    if (VFXBallBullet* ball = bullet1.Get()) ball->SetDestination(value);
    if (VFX* glow = anticipation.Get()) glow->SetPosition(from, value - from, true);
    if (VFX* flash = barrel.Get()) flash->SetPosition(from, value - from, true);
}

void VFXBallContainer::Play()
{
    // Held before Shot, because without a barrel and a ball that call runs straight through to
    // Finish, which releases the snapshot.
    snapshot.Hold(SNAPSHOT_FADE_IN, SNAPSHOT_FADE_OUT);
    Shot();
}

void VFXBallContainer::Shot()
{
    const ObjectRef<VFXBallContainer> self(this);
    // Arms the launch. BarrelOnOnEnded clears it, so a repeated end cannot fire the ball again.
    charging = true;
    if (VFX* glow = anticipation.Get()) glow->Play();
    if (!self) return;
    VFX* flash = barrel.Get();
    if (!flash) {
        // No barrel to wait for: the ball leaves at once.
        BarrelOnOnEnded(VFXHandle());
        return;
    }
    // Added before Play, so an end raised from inside it is still heard.
    flash->OnEnded.Add(onBarrelEnded);
    flash->Play();
}

void VFXBallContainer::BarrelOnOnEnded(VFXHandle ended)
{
    // The handle is empty when Shot calls this directly for want of a barrel.
    if (VFX* flash = ended.Get()) flash->OnEnded.Remove(onBarrelEnded);
    if (!charging) return;
    charging = false;
    // From here on, Update takes a missing ball as lost and finishes the shot.
    fired = true;
    VFXBallBullet* ball = bullet1.Get();
    if (!ball) {
        startTransform = nullptr;
        Finish();
        return;
    }
    const ObjectRef<VFXBallContainer> self(this);
    ball->OnDestroyed.Add(onBulletDestroyed);
    ball->OnProjectileDestinationReached.Add(onReached);
    ball->Play();
    if (self) startTransform = nullptr;
}

void VFXBallContainer::OnProjectileDestinationReached(VFXProjectileHandle arrived)
{
    if (VFXProjectile* ball = arrived.Get()) ball->OnProjectileDestinationReached.Remove(onReached);
    Reach();
}

void VFXBallContainer::Bullet1OnOnDestroyed(VFXHandle gone)
{
    if (VFX* ball = gone.Get()) ball->OnDestroyed.Remove(onBulletDestroyed);
    // After a normal flight the arrival has already been raised, so Finish adds only the
    // completion and the removal.
    Finish();
}

void VFXBallContainer::Reach()
{
    if (reached || done) return;
    // Set before the event, so a listener that leads back here does not raise the arrival twice.
    reached = true;
    TriggerOnDestinationReached();
}

void VFXBallContainer::Finish()
{
    if (done) return;
    const ObjectRef<VFXBallContainer> self(this);
    // A ball lost before its arrival still tells of it, so no lane waits for ever.
    Reach();
    // Listeners of the arrival may have destroyed the container or already finished the shot; in
    // both cases the rest must not run.
    if (!self || done) return;
    done = true;
    snapshot.Release(SNAPSHOT_FADE_OUT);
    TriggerOnCompleted();
    if (self) Destroy();
}

void VFXBallContainer::Update()
{
    VFXProjectileContainer::Update();
    // The ball removed from outside: nothing will raise its destruction.
    if (fired && !done && !bullet1) Finish();
}

} // namespace Cindral::Dungeon::Effects
