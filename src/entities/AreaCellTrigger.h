#pragma once

#include "entities/IAreaTrigger.h"

namespace Cindral::Dungeon::Entities {

// A trigger on one cell of a walk, made by the walk for that cell only (never registered): it
// is always active, may fire any number of times, fires for whoever enters and never stops the
// walk. Two such triggers are never the same, even on one cell.
class AreaCellTrigger : public IAreaTrigger {
public:
    explicit AreaCellTrigger(Grids::GridNode* cell) : cells{cell} {}

    std::vector<std::shared_ptr<Player>> GetPlayerTriggerables() const override { return {}; }
    bool GetIsTriggered() const override { return isTriggered; }
    void SetIsTriggered(bool value) override { isTriggered = value; }
    bool GetIsActive() const override { return true; }
    void SetIsActive(bool /*value*/) override {}
    bool TriggerOnlyOnce() const override { return false; }
    bool TriggeredWhenAldreadyOnArea() const override { return true; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return Exploration::AWAKE_LEVEL::LEVEL_0; }
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> Trigger() override { return nullptr; }
    Brasswick::Engine::GameObject* GetSceneObject() const override { return nullptr; }
    std::vector<glm::vec3> GetCoordinates() const override;
    std::vector<Grids::GridNode*>& GetGridNodes() override { return cells; }
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& /*value*/) override {}
    glm::vec3 BasePosition() const override { return GetPosition(); }
    Interactive::AreaTriggerInfo* GetInfo() const override { return nullptr; }
    bool IsShown() const override { return false; }
    bool StopMove() const override { return false; }
    bool ActiveVexilActivityUI() const override { return false; }
    bool CanBeTriggeredBy(INode* /*node*/) const override { return true; }

private:
    std::vector<Grids::GridNode*> cells;
    bool isTriggered = false;
};

} // namespace Cindral::Dungeon::Entities
