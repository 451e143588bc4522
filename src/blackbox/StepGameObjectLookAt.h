#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Turns the object about the vertical to face a point when it starts (the point is taken at
// the object's own height); done at once.
class StepGameObjectLookAt : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> {
public:
    StepGameObjectLookAt(Brasswick::Engine::GameObject* gameObject, glm::vec3 lookAt);

protected:
    void Start() override;
    void End() override {}

private:
    glm::vec3 lookAt;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
