#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class Animator;
class ParticleSystem;
class Routine;
}

namespace Cindral::Scene {

// The hovering drone's repair sparks: at random intervals its animator gets the trigger "go";
// the animation it starts calls RepairFX (the clip event "RepairFX"), which plays a sound on
// the drone and the sparks. The first wait lies in [0, waitMax - waitMin], the later ones in
// [waitMin, waitMax].
// Fields: partSys (child path of a particle system; empty: its own), waitMin (3), waitMax
// (10), useRandomSfx, sfx, randomFmodEventSfx (event paths).
class OrbdroneRepairFX : public Brasswick::Engine::Component, public Brasswick::Engine::AnimationEventReceiver {
public:
    static constexpr const char* kTrigger = "go";

    std::string partPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> partSys;
    float waitMin = 3.0f;
    float waitMax = 10.0f;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> anim;
    float a = 0.0f;
    bool useRandomSfx = false;
    std::string sfx;
    std::vector<std::string> randomFmodEventSfx;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;
    void RepairFX();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Brasswick::Engine::Routine Waiting();
    Brasswick::Engine::RoutineHandle routine;
};

} // namespace Cindral::Scene
