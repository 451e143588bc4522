#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Puts the object at a world position when it starts; done at once.
class StepGameObjectTeleport : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> {
public:
    StepGameObjectTeleport(Brasswick::Engine::GameObject* gameObject, glm::vec3 position);

protected:
    void Start() override;
    void End() override {}

private:
    glm::vec3 position;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
