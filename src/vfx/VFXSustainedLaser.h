#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/HeldShake.h"
#include "vfx/VFXProjectile.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class ParticleSystem;
class Tween;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {

// A sustained laser beam: it never flies. SetDestination stretches it from the muzzle to the
// target; Play shows the far-end pivot and grows the muzzle-end pivot, and the end of that growth
// is the arrival. It holds for its `duration`, then StopLaser collapses it (OnLaserStopped, the
// far-end pivot shrinks and hides, emission stops) and it ends 1.5 s later. Each weapon's beam
// gives its own profile: the stretch, the growth, the collapse and the held camera shake.
// Content fields: the pivot paths (`rescalePivot` and `startPivot`, or `rescaleConePivot` and
// `conePivot` on the ray) and, on beams that have them, `barrelVFX1` to `barrelVFX3` (paths of
// the three muzzle particle systems). Every path the profile needs must name its part.
class VFXSustainedLaser : public VFXProjectile {
public:
    enum class Stretch {
        // The local scale becomes 1 but for the stretch axis.
        Whole,
        // Only the stretch axis changes.
        AxisOnly,
        // The far-end pivot is stretched along Z, not the beam.
        FarPivot,
        // As Whole, on the first call only.
        FirstOnly,
    };
    struct Profile {
        Stretch stretch = Stretch::Whole;
        int axis = 2;
        float length = 1.0f;
        glm::vec3 growFrom{1.0f, 1.0f, 0.1f};
        glm::vec3 growTo{1.0f};
        float growTime = 0.05f;
        glm::vec3 collapseTo{0.1f, 0.1f, 1.0f};
        float collapseTime = 0.9f;
        // The camera shake held from Play to the collapse; 0 for none.
        float shake = 0.0f;
        // Without pivots the beam grows itself (its own scale, to what it is) and collapses
        // nothing.
        bool pivots = true;
        bool muzzleSystems = false;
        const char* farField = "rescalePivot";
        const char* nearField = "startPivot";
    };

    // Raised when the beam begins to collapse.
    Brasswick::Delegates::Event<VFXProjectileHandle> OnLaserStopped;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> rescalePivot;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> startPivot;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> barrelVFX1;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> barrelVFX2;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> barrelVFX3;
    // The first-only stretch has been made.
    bool initialized = false;

    void ResetData() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;
    void LaunchProjectile() override {}
    // Schedules StopLaser after the hold (`duration`).
    void ProjectileEnd() override;
    virtual void StopLaser();

    const Profile& GetProfile() const { return profile; }
    const HeldShake& GetShake() const { return shake; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXSustainedLaser(const Profile& profile);
    void Awake() override;
    void OnDestroy() override;
    // A growing pivot removed from outside: its tween dies with it, so the arrival comes now.
    void UpdatePlaying() override;

private:
    enum Path { FAR, NEAR, MUZZLE_1, MUZZLE_2, MUZZLE_3, PATHS };

    void Grown();
    // The stretch, unless it is not a finite positive scale: then the last one stays, with one
    // warning for the beam's life.
    bool Usable(float value, const char* what);
    void StopMuzzleSystems();

    Profile profile;
    std::string paths[PATHS];
    HeldShake shake;
    std::shared_ptr<Brasswick::Engine::Tween> grow;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> growing;
    std::shared_ptr<Brasswick::Engine::Tween> collapse;
    bool warned = false;
};

} // namespace Cindral::Dungeon::Effects
