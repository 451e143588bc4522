#pragma once

#include "entities/INode.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

// A scene component that stands beside its object's Node (a unit, a map object) and hands the
// Node every grid operation. Its own saved record (Data) is the kind's business.
class NodeAttachment : public Brasswick::Engine::Component, public virtual INode {
public:
    // The Node on the same object, or null.
    Node* Get() override;
    Brasswick::Engine::GameObject* GetPivot() const override;
    Grids::GridNode* GetGridNode() const override;
    void SetGridNode(Grids::GridNode* gridNode) override;
    std::vector<Grids::GridNode*> GetGridNodes() const override;
    std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode* gridNode) const override;
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& position) override;
    int GetSize() const override;
    Brasswick::Rendering::NodeRenderer3D* GetNodeRenderer() const override;
    void RefreshSearch() override;
    // Nothing without a Node.
    void Despawn() override;
    Brasswick::Engine::GameObject* GetPoint(const std::string& name) const override;
    glm::vec3 GetCenterPosition() const override;

protected:
    // The saved records of a saveable kind: its own record (Data), then its Node's record
    // when it has a Node.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> SavedRecords() const;
    // Index 0 the kind's record, 1 the Node's: the saved record first takes over from the
    // current one, then replaces it. Other indices, and null records, are ignored.
    void InjectSavedRecord(int index, std::shared_ptr<Saves::ISavedInjectable> value);

    Node* FindNode() const;
    // Throws std::logic_error naming what was asked for when the object has no Node.
    Node& RequireNode(const char* what) const;
};

} // namespace Cindral::Dungeon::Entities
