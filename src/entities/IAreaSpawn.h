#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::Interactive {
class AreaSpawnInfo;
}

namespace Cindral::Dungeon::Entities {

// A spawn zone; not an INode.
class IAreaSpawn {
public:
    virtual ~IAreaSpawn() = default;
    virtual Brasswick::Engine::GameObject* GetSceneObject() const = 0;
    virtual std::vector<glm::vec3> GetCoordinates() const = 0;
    // The live list of covered cells, which the cell refresh rebuilds in place.
    virtual std::vector<Grids::GridNode*>& GetGridNodes() = 0;
    virtual glm::vec3 GetPosition() const = 0;
    virtual void SetPosition(const glm::vec3& value) = 0;
    virtual glm::vec3 BasePosition() const = 0;
    virtual Interactive::AreaSpawnInfo* GetInfo() const = 0;
    virtual bool IsForReinforcement() const = 0;
};

} // namespace Cindral::Dungeon::Entities
