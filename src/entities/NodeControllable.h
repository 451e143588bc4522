#pragma once

#include "data/AttributeModifierContainer.h"
#include "entities/INodeAttributable.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodeControllableData;

// The unit base, in its least form: a unit node with its data record and attributes that
// hands its grid operations to the Node beside it. Turns, skills, equipment and saving come
// with the unit base work.
class NodeControllable : public Brasswick::Engine::Component, public virtual INodeAttributable {
public:
    NodeControllable();
    ~NodeControllable() override;

    Data::AttributeModifierContainer& GetAttributes() override { return attributes; }

    // INode: grid operations go to the Node on the same object.
    Node* Get() override;
    // Keeps a record of the kind's data class only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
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
    void Despawn() override;
    Brasswick::Engine::GameObject* GetPoint(const std::string& name) const override;
    glm::vec3 GetCenterPosition() const override;

protected:
    // Whether a record is of the kind's data class.
    virtual bool AcceptsData(const Saves::ISavedInjectable& record) const;
    Node& RequireNode(const char* what) const;

    std::shared_ptr<Saves::ISavedInjectable> data;
    Data::AttributeModifierContainer attributes;
};

} // namespace Cindral::Dungeon::Entities
