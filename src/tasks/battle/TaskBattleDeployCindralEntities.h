#pragma once

#include "blackbox/ITaskActive.h"
#include "blackbox/ITaskRestricted.h"
#include "blackbox/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Effects {
class VFX;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
class INodePlayable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::UI {
class HUDRadiusNode;
class UIBattleDeploy;
} // namespace Cindral::Dungeon::UI
namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The task in which the player deploys units: at the start of a battle, for the reserve troops
// of a reinforcement entry and for a commander's reinforcement skill. The player picks a unit in
// the deployment bar (or its model, or with previous and next), clicks a highlighted cell to put
// it there, sees the cognition cost previewed and can take a troop back; the start button pays
// the points in one spend, makes the placed units active, runs the spawn reaction pass once for
// them and gives a turn entry to each placed unit without one. Once start is pressed, further
// start and placement input is ignored.
class TaskBattleDeployCindralEntities : public Blackbox::Tasks::Task,
                                        public Blackbox::Tasks::ITaskActive,
                                        public Blackbox::Tasks::ITaskRestricted {
public:
    using Units = std::vector<Entities::INodePlayable*>;
    using Cells = std::unordered_set<Grids::GridNode*>;
    using OnEndCallback = std::function<void(const Units&)>;

    TaskBattleDeployCindralEntities();
    TaskBattleDeployCindralEntities(Units units, bool reinforcement);
    ~TaskBattleDeployCindralEntities() override;

    // The deployment is allowed on these cells only (barrier cells are still taken out of them).
    TaskBattleDeployCindralEntities& OverrideAvailableGridNodes(Cells cells);
    TaskBattleDeployCindralEntities& SetFreeDeployment();
    // At most that many units placed; below 1: no limit.
    TaskBattleDeployCindralEntities& SetLimitDeployment(int limit);
    TaskBattleDeployCindralEntities& SetOnEnd(OnEndCallback callback);
    TaskBattleDeployCindralEntities& SetOverrideInitiative(int initiative);

    const Units& GetUnits() const { return spawnablePlayables; }
    bool IsReinforcement() const { return forReinforcement; }
    const Cells* GetOverriddenGridNodes() const { return overrideAvailableGridNodes ? &availableGridNodes : nullptr; }
    const Cells& GetAvailableGridNodes() const { return availableGridNodes; }
    // The placed units, in placing order.
    const Units& GetSpawnedPlayables() const { return spawnedPlayables; }
    bool IsFreeDeployment() const { return freeDeployment; }
    int GetLimitDeployment() const { return limitNbDeployment; }
    const std::optional<int>& GetOverrideInitiative() const { return overrideInitiative; }
    int GetPointsUsed() const { return pointsUsed; }
    Entities::INodePlayable* GetSelectedPlayable() const { return selectedPlayable; }
    const glm::vec3& GetCenterCameraPosition() const { return centerCameraPosition; }
    bool IsEnded() const { return end; }
    // Between its activation and its deactivation, which runs once however it is reached.
    bool IsActive() const { return active; }

    bool CanExecute() override;
    void Activate() override;
    void Deactivate() override;
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Whether the unit may stand with its root on the cell.
    bool CanSpawn(Entities::INodePlayable* unit, Grids::GridNode* destination) const;
    bool InArea(Grids::GridNode* cell) const;
    // The clicked cell, or the one below, or the one below-left, where the selection may stand.
    Grids::GridNode* GetNearestGridNode(Grids::GridNode* destination) const;
    // The cost of placing the unit: 0 when already placed or free; none when the side cannot pay.
    std::optional<int> HasEnoughCognitionPointToDeploy(Entities::INodePlayable* unit) const;

    // Handlers of the bar and of the deployment input.
    void Select(Entities::INodePlayable* unit);
    void Remove(Entities::INodePlayable* unit);
    void OnStartBattle();
    void OnRemoveTroop();
    void OnUndeploy();
    void EventPrevPlayable();
    void EventNextPlayable();
    void OnHovered(Grids::GridNode* cell);
    void OnSelected(Grids::GridNode* cell);
    void OnHoveredPlayable(Entities::INodePlayable* unit);
    void OnSelectedPlayable(Entities::INodePlayable* unit);
    void OnHoveredDestroyable(Entities::INodeDestroyable* unit);
    void OnBtnNodePlayableClicked(Entities::INodePlayable* unit);
    void OnBtnSkillPointerEnter(Data::ISkill* skill);
    void OnBtnSkillPointerExit(Data::ISkill* skill);
    void OnTimelineTurnEntityPointerEnter(ITurnEntity* entry);
    void OnTimelineTurnEntityPointerExit(ITurnEntity* entry);

private:
    void RefreshArea();
    void RefreshUICharacters();
    void RefreshCursor(Grids::GridNode* cell);
    void RefreshRemoveButton(Entities::INodePlayable* unit);
    void SetPointsUsed(int value);
    void EndTurnEntityHover();
    bool IsSpawned(Entities::INodePlayable* unit) const;
    void Subscribe(bool add);

    Units spawnablePlayables;
    Units spawnedPlayables;
    Cells availableGridNodes;
    // The cells the area highlight shows now.
    Cells highlightedGridNodes;
    bool overrideAvailableGridNodes = false;
    bool freeDeployment = false;
    int limitNbDeployment = 0;
    bool forReinforcement = false;
    OnEndCallback OnEnd;
    std::optional<int> overrideInitiative;
    int pointsUsed = 0;
    Entities::INodePlayable* selectedPlayable = nullptr;
    Entities::INodePlayable* nodePlayableHovered = nullptr;
    Grids::GridNode* lastGridNodeHovered = nullptr;
    Entities::INodeDestroyable* lastHoverNodeDestroyable = nullptr;
    Entities::INodeControllable* lastNodeTurnEntityHover = nullptr;
    Effects::VFX* vfxTurnEntityHoverRed = nullptr;
    Effects::VFX* vfxTurnEntityHoverBlue = nullptr;
    glm::vec3 centerCameraPosition{0.0f};
    bool end = false;
    bool active = false;
    bool subscribed = false;
    UI::UIBattleDeploy* battleDeployUI = nullptr;
    // Handed weakly to the bar and the queued calls, which may outlive the task.
    std::shared_ptr<TaskBattleDeployCindralEntities*> self = std::make_shared<TaskBattleDeployCindralEntities*>(this);

    // Colours each highlighted cell of the area.
    static const std::function<void(UI::HUDRadiusNode&)>& SpawnColour();
};

} // namespace Cindral::Dungeon::Battle::Tasks
