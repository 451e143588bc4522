#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class ParticleSystem;
}

namespace Cindral::Scene {

// Two groups of particle systems an animation switches on and off: the systems under
// `particle` and, when set, under `particle2` (inactive ones too), all stopped at start.
// The clip's animation events "Enable", "Disable", "Enable2" and "Disable2" call the same.
// Fields: particle, particle2 (child paths; particle2 may be empty).
class ParticleManager : public Brasswick::Engine::Component, public Brasswick::Engine::AnimationEventReceiver {
public:
    std::string particlePath;
    std::string particle2Path;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem>> particles;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem>> particles2;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;

    void Enable();
    void Disable();
    void Enable2();
    void Disable2();

protected:
    void Awake() override;
    void Start() override;

private:
    bool hasSecond = false;
};

} // namespace Cindral::Scene
