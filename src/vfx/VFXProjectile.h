#pragma once

#include "vfx/VFX.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Dungeon::Effects {

class VFXProjectile;

// What arrival listeners receive: reads null once the projectile is gone.
using VFXProjectileHandle = Brasswick::Engine::ObjectRef<VFXProjectile>;

// An effect aimed at a destination: by default it flies there in a straight line at `speed`
// units per second and reports its arrival after the flight time plus
// `delayProjectileDestinationReach` (content fields "speed", "delayProjectileDestinationReach").
// It ends by its arrival, never by its duration.
class VFXProjectile : public VFX {
    // Declared first: the event below refers into it.
    struct Arrival {
        Brasswick::Delegates::Event<VFXProjectileHandle> onReached;
        VFXProjectileHandle self;
    };
    std::shared_ptr<Arrival> arrival;

public:
    VFXProjectile();

    glm::vec3 destination{0.0f};
    float speed = 1.0f;
    float delayProjectileDestinationReach = 0.0f;

    // Kept beside the effect's own events, so a late arrival still reaches its listeners.
    Brasswick::Delegates::Event<VFXProjectileHandle>& OnProjectileDestinationReached;

    void Play() override;
    // Play after `delay` seconds of game time; the wait is the projectile's own and is
    // abandoned when its object is destroyed or deactivated first.
    void Play(float delay);
    void DefineEnd() override {}

    virtual void SetDestination(glm::vec3 value);
    virtual void LaunchProjectile();
    virtual void ProjectileDestinationReached();
    virtual void ProjectileEnd();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    static Brasswick::Engine::Routine PlayWithDelay(VFXProjectileHandle self, float delay);
};

} // namespace Cindral::Dungeon::Effects
