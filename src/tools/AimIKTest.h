#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class ParticleSystem;
}

namespace Cindral::Tools {

// Swings an aiming target from target to target and fires: the handler moves onto the next
// target in 0.5 s; once there, Space released kills the target's ragdoll model and fires (the
// "Shoot" trigger, muzzle and beam for 1 s, impact for 0.4 s), then aims at the next one.
// Fields (scene paths): particleBarrel, particleBeam, particleHit, aimHandler, targetHandler,
// targets (list).
class AimIKTest : public Brasswick::Engine::Component {
public:
    static constexpr float kAim = 0.5f;
    static constexpr float kShot = 1.0f;
    static constexpr float kImpact = 0.4f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> particleBarrel;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> particleBeam;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> particleHit;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> aimHandler;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> targetHandler;
    int index = 0;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> targets;
    bool canShoot = false;

    void PickNextTarget();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override { PickNextTarget(); }
    void Update() override;

private:
    Brasswick::Engine::Routine Shot();
    Brasswick::Engine::Routine Impact();
    Brasswick::Engine::GameObject* Target() const;

    std::string paths[5];
    std::vector<std::string> targetPaths;
    bool warnedNoRagdoll = false;
};

} // namespace Cindral::Tools
