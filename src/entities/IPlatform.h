#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Blackbox::Tasks {
class ITask;
class Task;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

// A platform of a room; not an INode.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual std::shared_ptr<Blackbox::Tasks::Task> OnBattleInitialized() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::Task> Initialize() = 0;
    virtual bool CanBeActivated() const = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITask> Activate() = 0;
    virtual Brasswick::Engine::GameObject* GetSceneObject() const = 0;
    virtual std::vector<glm::vec3> GetCoordinates() const = 0;
    // The live list of covered cells, which the cell refresh rebuilds in place.
    virtual std::vector<Grids::GridNode*>& GetGridNodes() = 0;
    virtual glm::vec3 GetPosition() const = 0;
};

} // namespace Cindral::Dungeon::Entities
