#pragma once

#include "tasks/exploration/AWAKE_LEVEL.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Interactive::Tasks {
class ITaskIAreaTrigger;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::Interactive {
class AreaTriggerInfo;
}

namespace Cindral::Dungeon::Entities {

class INode;
class Player;

// A zone that reacts when entered; not an INode.
class IAreaTrigger {
public:
    virtual ~IAreaTrigger() = default;
    // The side assets whose units trigger it.
    virtual std::vector<std::shared_ptr<Player>> GetPlayerTriggerables() const = 0;
    virtual bool GetIsTriggered() const = 0;
    virtual void SetIsTriggered(bool value) = 0;
    virtual bool GetIsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual bool HasSomethingToTrigger() const = 0;
    virtual bool TriggerOnlyOnce() const = 0;
    virtual bool TriggeredWhenAldreadyOnArea() const = 0;
    virtual Exploration::AWAKE_LEVEL GetAwakeLevel() const = 0;
    virtual std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> Trigger() = 0;
    virtual Brasswick::Engine::GameObject* GetSceneObject() const = 0;
    virtual std::vector<glm::vec3> GetCoordinates() const = 0;
    // The live list of covered cells, which the cell refresh rebuilds in place.
    virtual std::vector<Grids::GridNode*>& GetGridNodes() = 0;
    virtual glm::vec3 GetPosition() const = 0;
    virtual void SetPosition(const glm::vec3& value) = 0;
    virtual glm::vec3 BasePosition() const = 0;
    virtual Interactive::AreaTriggerInfo* GetInfo() const = 0;
    virtual bool IsShown() const = 0;
    // A move through the zone stops there when it triggers.
    virtual bool StopMove() const = 0;
    virtual bool ActiveVexilActivityUI() const = 0;
    virtual bool CanBeTriggeredBy(INode* node) const = 0;
};

} // namespace Cindral::Dungeon::Entities
