#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class ParticleSystem;
class Routine;
}

namespace Cindral::Scene {

// Plays its object's particle system at random: the first burst within `waitMax` seconds of
// the enable, then each after a new random wait in [`waitMin`, `waitMax`].
class ParticleRandomBurst : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> part1Sys;
    float waitSeconds = 0.0f;
    float waitMin = 3.0f;
    float waitMax = 10.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Brasswick::Engine::Routine Bursts();
    Brasswick::Engine::RoutineHandle routine;
};

} // namespace Cindral::Scene
