/*
 * Runs a lightning shot as a sequence of up to three child effects, in an order chosen by `chain`.
 * Loading reads the child paths, the check validates them, InitializeVfx turns them into handles,
 * SetDestination aims the parts and Play starts the sequence. Steps that wait for a part to end
 * are static and work on the shared block and part handles instead of `this`, because the
 * container may be destroyed while a part is still running.
 */
#include "vfx/VFXLightningContainer.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"
#include "vfx/VFXLightningArc.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;

namespace {

// Skips a part the family does not have, but reports an empty path for one it does. The class
// check is left to the field's own `check` function.
void CheckPart(const Brasswick::Engine::FieldReader& reader, const Brasswick::Engine::GameObject& owner,
               const ChildPath::Field& field, const std::string& path)
{
    if (!field.name) return;
    if (path.empty()) reader.Fail(field.name, "names no part: the container needs its " + std::string(field.part));
    field.check(reader, owner, field.name, path, field.part);
}

} // namespace

VFXLightningContainer::VFXLightningContainer(Chain chain, Release release, Parts parts)
    : chain(chain), release(release), fields(parts)
{
}

void VFXLightningContainer::LoadFields(const Brasswick::Engine::FieldReader& reader)
{
    VFXProjectileContainer::LoadFields(reader);
    // The current path is passed as the fallback value, and an unnamed field leaves its path as it
    // was.
    if (fields.barrelLoading.name) barrelLoadingPath = reader.GetString(fields.barrelLoading.name, barrelLoadingPath);
    if (fields.arc.name) arcPath = reader.GetString(fields.arc.name, arcPath);
    if (fields.hitExplosion.name) hitExplosionPath = reader.GetString(fields.hitExplosion.name, hitExplosionPath);
}

void VFXLightningContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& reader) const
{
    VFXProjectileContainer::CheckFieldPaths(reader);
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    CheckPart(reader, owner, fields.barrelLoading, barrelLoadingPath);
    CheckPart(reader, owner, fields.arc, arcPath);
    CheckPart(reader, owner, fields.hitExplosion, hitExplosionPath);
}

void VFXLightningContainer::InitializeVfx()
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    barrelLoading = ChildPath::Find<VFX>(owner, barrelLoadingPath);
    arc = ChildPath::Find<VFXLightningArc>(owner, arcPath);
    hitExplosion = ChildPath::Find<VFX>(owner, hitExplosionPath);
    // A handle can be empty here, either because the family lacks the part or because it was not
    // found, so each is tested before it is registered.
    if (VFX* part = barrelLoading.Get()) AddVfx(part);
    if (VFXLightningArc* part = arc.Get()) AddVfx(part);
    if (VFX* part = hitExplosion.Get()) AddVfx(part);
}

void VFXLightningContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    if (VFXLightningArc* bolt = arc.Get()) bolt->SetDestination(value);
    if (VFX* hit = hitExplosion.Get()) {
        // The hit faces along the shot: with the container at (0, 0, 0) and a target at (0, 0, 5),
        // its direction is (0, 0, 5), not normalised.
        hit->SetPosition(value, value - GetGameObject()->GetTransform().Position(), true);
    }
}

void VFXLightningContainer::Play()
{
    playing = true;
    const std::shared_ptr<Shared> shared = GetShared();
    switch (chain) {
    case Chain::CHARGED: {
        // Only CHARGED reads AT_CHARGE, and it lets go of the start node before the glow plays.
        // AT_SHOT is passed on to Shoot, which lets go after the completion. BOLT and LASTING
        // ignore the release setting.
        const bool letGo = release == Release::AT_SHOT;
        VFX* glow = barrelLoading.Get();
        if (release == Release::AT_CHARGE) startTransform = nullptr;
        if (!glow) {
            Shoot(shared, arc, hitExplosion, letGo);
            return;
        }
        // The listener is added before Play, so an end raised inside Play itself still continues
        // the chain.
        ListenOnce(*glow, shared, &Shoot, arc, hitExplosion, letGo);
        glow->Play();
        return;
    }
    case Chain::INSTANT:
    case Chain::JUMP:
        Shoot(shared, arc, hitExplosion, release == Release::AT_SHOT);
        return;
    case Chain::BOLT: {
        VFXLightningArc* bolt = arc.Get();
        if (bolt) {
            ListenOnce(*bolt, shared, &Leave, arc, hitExplosion, false);
            bolt->Play();
        }
        TriggerOnDestinationReached();
        TriggerOnCompleted();
        // Without a bolt no end will ever come, so the container leaves at once, but only after
        // both events have been raised.
        if (!bolt) Leave(shared, arc, hitExplosion, false);
        return;
    }
    case Chain::LASTING:
        if (VFXLightningArc* bolt = arc.Get()) bolt->Play();
        return;
    }
}

// Fires the bolt, raises the arrival, starts the hit, then raises the completion, in that order.
// The events go through the shared block, so their listeners are still told when a glow's end
// calls this after the container has gone.
void VFXLightningContainer::Shoot(const std::shared_ptr<Shared>& shared, const ArcRef& arc, const PartRef& hit,
                                  bool release)
{
    if (VFXLightningArc* bolt = arc.Get()) bolt->Play();
    if (shared->onDestinationReached.Count() > 0) shared->onDestinationReached.Invoke();
    VFX* explosion = hit.Get();
    if (explosion) {
        ListenOnce(*explosion, shared, &Leave, arc, hit, false);
        explosion->Play();
    }
    if (shared->onCompleted.Count() > 0) shared->onCompleted.Invoke();
    if (release) StopFollowing(shared);
    // Nothing left to wait for.
    if (!explosion) Leave(shared, arc, hit, false);
}

// The `done` flag is held by a shared pointer so that copies of the handler see the same value. It
// is set before `then` runs, so an end raised again from inside `then` is ignored.
void VFXLightningContainer::ListenOnce(VFX& part, const std::shared_ptr<Shared>& shared, Then then, const ArcRef& arc,
                                       const PartRef& hit, bool release)
{
    // Answers the first end only: a part played again later leaves the chain alone.
    auto done = std::make_shared<bool>(false);
    part.OnEnded.Add([done, shared, then, arc, hit, release](VFXHandle) {
        if (*done) return;
        *done = true;
        then(shared, arc, hit, release);
    });
}

void VFXLightningContainer::Leave(const std::shared_ptr<Shared>& shared, const ArcRef&, const PartRef&, bool)
{
    DestroyOn(shared);
}

// Clearing the start node is reached through the container's handle, so it does nothing once the
// container is gone.
void VFXLightningContainer::StopFollowing(const std::shared_ptr<Shared>& shared)
{
    if (VFXContainer* container = shared->self.Get()) container->startTransform = nullptr;
}

} // namespace Cindral::Dungeon::Effects
