#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Exploration {
class Objective;
}
namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::UI {

class UIObjective;

// The objectives panel at the top right of the mission screen: the mission's objectives under
// their title, and during a battle the battle's latest started objective under its own. One row
// (a UIObjective made from "prefabObjective") per objective, in the order given. A registered
// mission screen, found through UIManager::GetUI.
// Content fields: "prefabObjective" (template path of a row), "goMissionTitle",
// "containerMissionObjectives", "goBattleTitle", "containerBattleObjectives" (child paths).
class UIObjectives : public Brasswick::Engine::Component, public IUIElement {
public:
    using MissionList = std::vector<std::shared_ptr<Exploration::Objective>>;
    using BattleList = std::vector<std::shared_ptr<Hub::ObjectiveBattle>>;

    UIObjectives();
    ~UIObjectives() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Both hide the two lists.
    void Initialize() override { Hide(); }
    void Hide() override;

    // New rows for the objectives (not refreshed yet); the list and its title shown.
    void ShowMissionObjectives(const MissionList& objectives);
    // Every mission row shows its objective's name and state; a row whose objective has not
    // started is hidden.
    void RefreshMissionObjectives();
    void HideMissionObjectives();
    // New rows for the objectives, hidden until refreshed; the list and its title shown.
    void ShowBattleObjectives(const BattleList& objectives);
    // Only the latest started battle objective shows: its row refreshed, the rows before it
    // hidden, the rows after it left as they were.
    void RefreshBattleObjectives();
    void HideBattleObjectives();
    Brasswick::Engine::GameObject* GetContainerBattleObjectives() const;

    bool MissionShown() const;
    bool BattleShown() const;
    std::vector<UIObjective*> MissionRows() const { return Live(missionObjectives); }
    std::vector<UIObjective*> BattleRows() const { return Live(battleObjectives); }

private:
    using Rows = std::vector<Brasswick::Engine::ObjectRef<UIObjective>>;
    static std::vector<UIObjective*> Live(const Rows& rows);
    static void RefreshRow(UIObjective& row);
    UIObjective* MakeRow(Brasswick::Engine::GameObject* container, std::shared_ptr<Exploration::Objective> objective);
    void Refill(Brasswick::Engine::GameObject* container, Rows& rows);
    void SetListShown(const std::string& title, const std::string& container, bool shown) const;

    std::string prefabObjective;
    std::string goMissionTitle;
    std::string containerMissionObjectives;
    std::string goBattleTitle;
    std::string containerBattleObjectives;
    Rows missionObjectives;
    Rows battleObjectives;
};

} // namespace Cindral::Dungeon::UI
