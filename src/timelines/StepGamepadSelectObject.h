#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Gives gamepad focus to an interface element when it starts, without waiting a frame (the
// input-device manager does nothing unless a gamepad is in use); done at once.
class StepGamepadSelectObject : public Step {
public:
    explicit StepGamepadSelectObject(Brasswick::Engine::GameObject* go);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> go;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
