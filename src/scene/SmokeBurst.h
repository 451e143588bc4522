#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class ParticleSystem;
class Routine;
}

namespace Cindral::Scene {

// Puffs of smoke at a steady beat: each enable draws one interval in [`waitMin`, `waitMax`]
// and keeps it; after every interval `sfx` plays on the object (when set) and both particle
// systems play.
// Fields: part1Sys, part2Sys (child paths of particle systems; empty: none), waitMin (3),
// waitMax (10), sfx (an event path).
class SmokeBurst : public Brasswick::Engine::Component {
public:
    std::string part1Path;
    std::string part2Path;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> part1Sys;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> part2Sys;
    float waitSeconds = 0.0f;
    float waitMin = 3.0f;
    float waitMax = 10.0f;
    std::string sfx;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Brasswick::Engine::Routine Puffs();
    Brasswick::Engine::RoutineHandle routine;
};

} // namespace Cindral::Scene
