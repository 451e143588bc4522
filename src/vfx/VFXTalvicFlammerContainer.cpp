/*
 * Plays a barrel and a flame together, aims both at each new destination, and takes the container
 * away once a stopped flame is over. Stop is the turning point: it subscribes to the flame's end
 * and asks the flame to collapse, and from then on FlammerEnded, or Update when the flame has
 * vanished, calls Leave. The flags stopped and done keep a repeated Stop or Leave from acting
 * twice.
 */
#include "vfx/VFXTalvicFlammerContainer.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXTalvicFlammerBarrel.h"
#include "vfx/VFXTalvicFlammerFlammer.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;

namespace {

// Seconds given to the barrel's Stop; the flame takes 1.5 s to end, so the barrel goes first and
// the container last.
constexpr float BARREL_REMOVE = 0.5f;

// Each entry ties a content field to the class its object must hold: LoadFields reads by the name,
// and CheckFieldPaths uses the check and the part name.
VFXTalvicFlammerContainer::Profile TalvicParts()
{
    return {ChildPath::Holding<VFXTalvicFlammerBarrel>("barrel", "VFXTalvicFlammerBarrel"),
            ChildPath::Holding<VFXTalvicFlammerFlammer>("flammer", "VFXTalvicFlammerFlammer")};
}

} // namespace

VFXTalvicFlammerContainer::VFXTalvicFlammerContainer() : VFXTalvicFlammerContainer(TalvicParts()) {}

VFXTalvicFlammerContainer::VFXTalvicFlammerContainer(const Profile& profile) : profile(profile) {}

void VFXTalvicFlammerContainer::Awake()
{
    // The delegate is made before the base Awake, so it exists for whatever runs from there on.
    const Brasswick::Engine::ObjectRef<VFXTalvicFlammerContainer> self(this);
    onFlammerEnded = [self](VFXHandle flame) {
        if (VFXTalvicFlammerContainer* container = self.Get()) container->FlammerEnded(flame);
    };
    VFXProjectileContainer::Awake();
}

void VFXTalvicFlammerContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXProjectileContainer::LoadFields(fields);
    paths[BARREL] = fields.GetString(profile.barrel.name, paths[BARREL]);
    paths[FLAMMER] = fields.GetString(profile.flammer.name, paths[FLAMMER]);
}

void VFXTalvicFlammerContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXProjectileContainer::CheckFieldPaths(fields);
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    // The barrel may be left out; a barrel named must be there.
    profile.barrel.check(fields, owner, profile.barrel.name, paths[BARREL], profile.barrel.part);
    // The barrel's check accepts an empty path, so the flame's empty path needs its own failure.
    if (paths[FLAMMER].empty()) {
        fields.Fail(profile.flammer.name, "names no " + std::string(profile.flammer.part) + "; the flamer needs it");
    }
    profile.flammer.check(fields, owner, profile.flammer.name, paths[FLAMMER], profile.flammer.part);
}

void VFXTalvicFlammerContainer::InitializeVfx()
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    barrel = ChildPath::Find<VFX>(owner, paths[BARREL]);
    flammer = ChildPath::Find<VFXTalvicFlammerFlammer>(owner, paths[FLAMMER]);
    if (barrel) AddVfx(barrel.Get());
    if (flammer) AddVfx(flammer.Get());
}

void VFXTalvicFlammerContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    if (VFXTalvicFlammerFlammer* flame = flammer.Get()) flame->SetDestination(value);
    if (VFX* muzzle = barrel.Get()) {
        const glm::vec3 from = GetGameObject()->GetTransform().Position();
        muzzle->SetPosition(from, value - from, true);
    }
}

void VFXTalvicFlammerContainer::Play()
{
    playing = true;
    if (VFX* muzzle = barrel.Get()) muzzle->Play();
    if (VFXTalvicFlammerFlammer* flame = flammer.Get()) flame->Play();
}

void VFXTalvicFlammerContainer::Stop()
{
    if (stopped) return;
    stopped = true;
    const Brasswick::Engine::ObjectRef<VFXTalvicFlammerContainer> self(this);
    if (VFXTalvicFlammerFlammer* flame = flammer.Get()) {
        // Subscribed before StopFlammer, so that an end raised inside it is still heard; that end
        // destroys the container, hence the test of self below.
        flame->OnEnded.Add(onFlammerEnded);
        flame->StopFlammer();
    }
    if (!self) return;
    if (VFX* muzzle = barrel.Get()) muzzle->Stop(BARREL_REMOVE);
    // Nothing left to wait for.
    if (self && !flammer) Leave();
}

void VFXTalvicFlammerContainer::FlammerEnded(VFXHandle flame)
{
    if (VFX* ended = flame.Get()) ended->OnEnded.Remove(onFlammerEnded);
    if (!stopped) return;
    Leave();
}

void VFXTalvicFlammerContainer::Update()
{
    VFXProjectileContainer::Update();
    // A flame removed from outside while stopping never ends: leave now.
    if (stopped && !flammer) Leave();
}

void VFXTalvicFlammerContainer::Leave()
{
    // Update calls this again on any frame that finds the flame missing after Stop, so Destroy is
    // held to one run.
    if (done) return;
    done = true;
    Destroy();
}

} // namespace Cindral::Dungeon::Effects
