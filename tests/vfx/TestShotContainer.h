#pragma once

// A four-part shot kept to the container contract: the muzzle flash plays where the container
// is; when it ends the bolt leaves the muzzle (the container stops following) and flies with
// its trail, which starts where the bolt leaves; on its
// arrival the container reports it, plays the hit at the destination and completes; when the
// hit ends the container destroys itself. Every call of the chain goes over the container's
// shared block, so a container destroyed mid-flight still reports the arrival and completion.

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <memory>

namespace EffectTests {

class TestShotContainer : public Cindral::Dungeon::Effects::VFXProjectileContainer {
public:
    using VFX = Cindral::Dungeon::Effects::VFX;
    using VFXProjectile = Cindral::Dungeon::Effects::VFXProjectile;

    Brasswick::Engine::ObjectRef<VFX> muzzle;
    Brasswick::Engine::ObjectRef<VFXProjectile> bolt;
    Brasswick::Engine::ObjectRef<VFX> trail;
    Brasswick::Engine::ObjectRef<VFX> hit;
    int destinationsSet = 0;

    void InitializeVfx() override
    {
        muzzle = Part<VFX>("Muzzle");
        bolt = Part<VFXProjectile>("Bolt");
        trail = Part<VFX>("Trail");
        hit = Part<VFX>("Hit");
        AddVfx(muzzle.Get());
        AddVfx(bolt.Get());
        AddVfx(trail.Get());
        AddVfx(hit.Get());
    }

    void SetDestination(glm::vec3 value) override
    {
        VFXProjectileContainer::SetDestination(value);
        ++destinationsSet;
        const glm::vec3 from = GetGameObject()->GetTransform().Position();
        const glm::vec3 along = value - from;
        if (VFX* flash = muzzle.Get()) flash->SetPosition(from, along, true);
        if (VFX* streak = trail.Get()) streak->SetPosition(from, along, true);
        if (VFXProjectile* flying = bolt.Get()) {
            flying->SetPosition(from, along, true);
            flying->SetDestination(value);
        }
        if (VFX* impact = hit.Get()) impact->SetPosition(value, along, true);
    }

    void Play() override
    {
        const std::shared_ptr<Shared> shared = GetShared();
        const auto flyingBolt = bolt;
        const auto streak = trail;
        const auto impact = hit;
        if (VFX* flash = muzzle.Get()) {
            flash->OnEnded.Add([shared, flyingBolt, streak](Cindral::Dungeon::Effects::VFXHandle) {
                if (auto* container = dynamic_cast<TestShotContainer*>(shared->self.Get())) container->startTransform = nullptr;
                if (VFXProjectile* flying = flyingBolt.Get()) flying->Play();
                if (VFX* behind = streak.Get()) behind->Play();
            });
        }
        if (VFXProjectile* flying = bolt.Get()) {
            flying->OnProjectileDestinationReached.Add([shared, impact](Cindral::Dungeon::Effects::VFXProjectileHandle) {
                if (shared->onDestinationReached.Count() > 0) shared->onDestinationReached.Invoke();
                if (VFX* explosion = impact.Get()) explosion->Play();
                if (shared->onCompleted.Count() > 0) shared->onCompleted.Invoke();
            });
        }
        if (VFX* explosion = hit.Get()) {
            explosion->OnEnded.Add([shared](Cindral::Dungeon::Effects::VFXHandle) { DestroyOn(shared); });
        }
        if (VFX* flash = muzzle.Get()) flash->Play();
    }

private:
    template <class T>
    T* Part(const char* path) const
    {
        Brasswick::Engine::GameObject* child = GetGameObject()->FindChild(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
};

} // namespace EffectTests
