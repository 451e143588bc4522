#pragma once

#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/Task.h"
#include "tasks/battle/TaskInteractViewAiEnemiesAllData.h"
#include "tasks/battle/TaskInteractViewAiEnemiesData.h"

#include <map>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}
namespace Brasswick::Engine {
struct Color;
}
namespace Cindral::Dungeon::Grids {
class GridBorderOutsideOutline;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The view of the enemy's threat: on execution, every active living enemy's reach this turn is
// computed once and the combined outline drawn (blue, width 1, one id per line). While active,
// hovering an enemy unit shows that enemy's own outline in place of the combined one; leaving
// it brings the combined one back; other units change nothing. Deactivation hides everything.
class TaskInteractViewAiEnemies : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskSubMultiple {
public:
    using EnemiesData = std::map<Entities::INodeControllable*, std::unique_ptr<TaskInteractViewAiEnemiesData>>;

    TaskInteractViewAiEnemies();
    ~TaskInteractViewAiEnemies() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT;
    }
    void Activate() override;
    void Deactivate() override;

    // The unit under the cursor changed (none when it left every unit).
    void OnHovered(Entities::INodeControllable* unit);

    const EnemiesData& GetEnemiesData() const { return enemiesData; }
    const TaskInteractViewAiEnemiesAllData* GetAllData() const { return allData.get(); }
    const TaskInteractViewAiEnemiesData* GetCurrentData() const { return currentData; }

    // The id the view gives one line of an outline of the drawing `owner`.
    static std::string LineId(const std::string& owner, const char* outline, std::size_t index);

private:
    void Subscribe(bool add);
    void Enter();
    void Leave();
    void Show(const std::string& owner, const Grids::GridBorderOutsideOutline* beforeAtk);
    void Hide(const std::string& owner, const Grids::GridBorderOutsideOutline* walkable,
              const Grids::GridBorderOutsideOutline* beforeAtk);
    void ShowAll();
    void HideAll();
    void ShowCurrent();
    void HideCurrent();

    EnemiesData enemiesData;
    std::unique_ptr<TaskInteractViewAiEnemiesAllData> allData;
    Entities::INodeControllable* lastNodeControllableHovered = nullptr;
    const TaskInteractViewAiEnemiesData* currentData = nullptr;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
