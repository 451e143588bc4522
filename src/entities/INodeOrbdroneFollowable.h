#pragma once

#include "entities/INodePlayer.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

// An entity the drone can follow.
class INodeOrbdroneFollowable : public virtual INodePlayer {
public:
    // The scene node the drone's follow points hang under.
    virtual Brasswick::Engine::GameObject* GetContainer() const = 0;
    virtual glm::vec3 GetOffset(int index) const = 0;
    virtual Brasswick::Engine::GameObject* GetLookAtTarget(int index) const = 0;
};

} // namespace Cindral::Dungeon::Entities
