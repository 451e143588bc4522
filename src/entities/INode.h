#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Brasswick::Rendering {
class NodeRenderer3D;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Saves {
class ISavedInjectable;
}

namespace Cindral::Dungeon::Entities {

class Node;

// The contract of every grid entity. Logic reaches entities only through capability
// interfaces like this one; most of them extend it, virtually, so one object has one INode.
class INode {
public:
    virtual ~INode() = default;
    // The entity's common grid component; Node answers itself.
    virtual Node* Get() = 0;
    // The saved data record; the setter keeps a value of the implementer's record type only and
    // stores null for anything else.
    virtual std::shared_ptr<Saves::ISavedInjectable> Data() const = 0;
    virtual void Data(std::shared_ptr<Saves::ISavedInjectable> value) = 0;
    virtual Brasswick::Engine::GameObject* GetPivot() const = 0;
    // The root cell of the footprint (lowest x and z).
    virtual Grids::GridNode* GetGridNode() const = 0;
    virtual void SetGridNode(Grids::GridNode* gridNode) = 0;
    // The footprint from the root cell, or with `gridNode` as root.
    virtual std::vector<Grids::GridNode*> GetGridNodes() const = 0;
    virtual std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode* gridNode) const = 0;
    virtual glm::vec3 GetPosition() const = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    // The footprint's side in cells.
    virtual int GetSize() const = 0;
    virtual Brasswick::Rendering::NodeRenderer3D* GetNodeRenderer() const = 0;
    // Enters the registry containers its capabilities call for; Despawn takes it out again and
    // drops its listeners.
    virtual void RefreshSearch() = 0;
    virtual void Despawn() = 0;
    // The named attachment point, or the entity's own scene node.
    virtual Brasswick::Engine::GameObject* GetPoint(const std::string& name) const = 0;
    virtual glm::vec3 GetCenterPosition() const = 0;
};

} // namespace Cindral::Dungeon::Entities
