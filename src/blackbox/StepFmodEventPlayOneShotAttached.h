#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Plays a one-shot sound event attached to a scene object when it starts, or asks the time
// manager to play it after the delay when one above 0 is set; done at once either way. An
// object gone by the time the sound plays (or none) drops it, as does a missing time manager.
class StepFmodEventPlayOneShotAttached : public StepItem<std::string> {
public:
    // The fade is what callers pass; one-shots do not fade.
    StepFmodEventPlayOneShotAttached(std::string path, Brasswick::Engine::GameObject* target, float fadeDuration = 0.0f);

    StepFmodEventPlayOneShotAttached& SetDelay(float value);
    float GetDelay() const { return delay; }
    // The object the sound follows, or null once it is gone.
    Brasswick::Engine::GameObject* GetTarget() const { return target.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> target;
    float delay = 0.0f;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
