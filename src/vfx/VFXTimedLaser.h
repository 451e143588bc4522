#pragma once

#include "vfx/VFXProjectile.h"

namespace Cindral::Dungeon::Effects {

// A timed laser's bolt: it never flies. SetDestination stretches it at once from the muzzle to
// the target along its axis (its local scale becomes the distance over its authored length on
// that axis, 1 on the others). Its arrival is a timer from its Play (or none), and it ends by
// itself after its `duration` whatever the rest of the shot does; the sun-beam's bolt first stops
// emitting at `duration` and ends 1.5 s later. Each weapon's bolt gives its profile.
class VFXTimedLaser : public VFXProjectile {
public:
    enum class Arrival {
        // After the profile's fixed delay.
        Fixed,
        // After max(0, `delayProjectileDestinationReach`).
        Authored,
        // Never raised.
        None,
    };
    struct Profile {
        int axis = 2;
        float length = 1.0f;
        Arrival arrival = Arrival::None;
        float arrivalDelay = 0.0f;
        // Stops emitting at `duration`, ends 1.5 s later.
        bool fades = false;
    };

    void SetDestination(glm::vec3 value) override;
    void LaunchProjectile() override;
    void ProjectileEnd() override {}
    void DefineEnd() override;
    // The sun-beam's fade: emission stops (live particles finish), the end comes 1.5 s later.
    void StopLaser();

    const Profile& GetProfile() const { return profile; }

protected:
    explicit VFXTimedLaser(const Profile& profile) : profile(profile) {}

private:
    Profile profile;
    bool warned = false;
};

} // namespace Cindral::Dungeon::Effects
