#pragma once

#include "entities/IAreaTrigger.h"

#include <cstddef>
#include <memory>

namespace Cindral::Dungeon::Entities {

class INodeControllable;

// A trigger on one cell of a walk, made by the walk for that cell only (never registered, saved,
// spent or shown): it is always active, never counts as fired (writes are ignored), may fire any
// number of times, fires only for the side it is made for and never stops the walk. It belongs to
// a unit, its source: it is carried by the source's object, stands where the source stands and
// hashes as the source, so every trigger of one source shares the outline names drawn for it.
class AreaCellTrigger : public IAreaTrigger {
public:
    AreaCellTrigger(INodeControllable* source, INodeControllable* sideOf, Grids::GridNode* cell);
    ~AreaCellTrigger() override;

    std::vector<std::shared_ptr<Player>> GetPlayerTriggerables() const override;
    bool GetIsTriggered() const override { return false; }
    void SetIsTriggered(bool /*value*/) override {}
    bool GetIsActive() const override { return true; }
    void SetIsActive(bool /*value*/) override {}
    bool TriggerOnlyOnce() const override { return false; }
    bool TriggeredWhenAldreadyOnArea() const override { return true; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return Exploration::AWAKE_LEVEL::LEVEL_0; }
    Brasswick::Engine::GameObject* GetSceneObject() const override;
    std::vector<glm::vec3> GetCoordinates() const override { return coordinates; }
    std::vector<Grids::GridNode*>& GetGridNodes() override { return cells; }
    // Replaces the cells by these, and the coordinates by their positions.
    void SetGridNodes(const std::vector<Grids::GridNode*>& value);
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& /*value*/) override {}
    glm::vec3 BasePosition() const override { return GetPosition(); }
    Interactive::AreaTriggerInfo* GetInfo() const override { return info.get(); }
    bool IsShown() const override { return false; }
    bool StopMove() const override { return false; }
    bool ActiveVexilActivityUI() const override { return false; }
    bool CanBeTriggeredBy(INode* /*node*/) const override { return true; }

    // The source's hash.
    std::size_t HashCode() const;

private:
    INodeControllable* source;
    INodeControllable* sideOf;
    std::vector<Grids::GridNode*> cells;
    std::vector<glm::vec3> coordinates;
    std::shared_ptr<Interactive::AreaTriggerInfo> info;
};

} // namespace Cindral::Dungeon::Entities
