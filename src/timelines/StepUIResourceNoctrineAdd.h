#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Timelines {

// Plays hub currency found in the mission flying to the currency counter, from a viewport position
// or from a scene transform (whose world position is turned into a viewport position of the battle
// camera when the step starts); done at once. Here: it notes
// "StepUIResourceNoctrineAdd <value> vfx|novfx".
class StepUIResourceNoctrineAdd : public Blackbox::Steps::Step {
public:
    StepUIResourceNoctrineAdd(int value, glm::vec3 viewportPosition, bool showVfx);
    StepUIResourceNoctrineAdd(int value, Brasswick::Engine::Transform* transform, bool showVfx);

    int GetValue() const { return value; }
    glm::vec3 GetViewportPosition() const { return viewportPosition; }
    Brasswick::Engine::Transform* GetTransform() const { return transform.Get(); }
    bool GetShowVfx() const { return showVfx; }

protected:
    void Start() override;
    void End() override {}

private:
    int value;
    glm::vec3 viewportPosition{0.0f};
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> transform;
    bool showVfx;
};

} // namespace Cindral::Dungeon::Timelines
