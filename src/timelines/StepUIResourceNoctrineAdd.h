#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUIElement.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Timelines {

// Adds currency found in the mission to the counter (UIResourceNoctrine), gained at a viewport
// position of the main camera, or at a scene transform whose world position the battle's main
// camera projects when the step starts; done at once. A viewport position given as such is used
// unchanged.
class StepUIResourceNoctrineAdd : public StepUIElement {
public:
    StepUIResourceNoctrineAdd(int value, glm::vec3 viewportPosition, bool showVfx);
    StepUIResourceNoctrineAdd(int value, Brasswick::Engine::Transform* transform, bool showVfx);

    int GetValue() const { return value; }
    glm::vec3 GetViewportPosition() const { return viewportPosition; }
    Brasswick::Engine::Transform* GetTransform() const { return transform.Get(); }
    bool GetShowVfx() const { return showVfx; }

protected:
    void Start() override;

private:
    int value;
    glm::vec3 viewportPosition{0.0f};
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> transform;
    bool fromTransform = false;
    bool showVfx;
};

} // namespace Cindral::Dungeon::Timelines
