#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Animator;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Sets an animation controller's playback speed when it starts; done at once.
class StepAnimatorSetSpeed : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator>> {
public:
    StepAnimatorSetSpeed(Brasswick::Engine::Animator* animator, float value);

protected:
    void Start() override;
    void End() override {}

private:
    float value;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
