#pragma once

#include "entities/INode.h"
#include "platform/scene/Component.h"
#include "saves/ISaveable.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

// A scene component that stands beside its object's Node (a unit, a map object) and hands the
// Node every grid operation. Saved as its kind's own record (Data, the kind's business), then
// its Node's record.
class NodeAttachment : public Brasswick::Engine::Component, public virtual INode, public virtual Saves::ISaveable {
public:
    // ISaveable: the kind's record, then its Node's record when it has a Node.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    // Index 0 the kind's record, 1 the Node's: the saved record first takes over from the
    // current one, then replaces it. Other indices, and null records, are ignored.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    // While bound to its Node.
    bool IsSaveable() const override;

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
    Node* FindNode() const;
    // A loaded record for index 0 or 1 of another class than the one held there: logs an error
    // naming `owner` and both classes, and answers true (the caller keeps its record).
    bool KeepsHeldRecord(int index, const Saves::ISavedInjectable& loaded, const std::string& owner) const;
    // Throws std::logic_error naming what was asked for when the object has no Node.
    Node& RequireNode(const char* what) const;
};

} // namespace Cindral::Dungeon::Entities
