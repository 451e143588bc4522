/*
 * Fills two separate lists, mission and battle objectives, with rows made from one prefab. Showing
 * a list empties its container, makes a row for each usable objective and switches on the title
 * and container; refreshing then updates the rows that are still alive. Mission rows are all
 * refreshed, while the battle list shows only the latest started objective. Hiding switches off a
 * list's title and container but keeps its rows.
 */
#include "ui/battle/UIObjectives.h"

#include "hub/Objective.h"
#include "hub/ObjectiveBattle.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/battle/UIObjective.h"

#include <utility>

#include <optional>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIObjectives::UIObjectives() = default;
UIObjectives::~UIObjectives() = default;

void UIObjectives::LoadFields(const FieldReader& fields)
{
    prefabObjective = fields.GetString("prefabObjective", prefabObjective);
    goMissionTitle = fields.GetString("goMissionTitle", goMissionTitle);
    containerMissionObjectives = fields.GetString("containerMissionObjectives", containerMissionObjectives);
    goBattleTitle = fields.GetString("goBattleTitle", goBattleTitle);
    containerBattleObjectives = fields.GetString("containerBattleObjectives", containerBattleObjectives);
}

void UIObjectives::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& self = *GetGameObject();
    ChildPath::CheckObject(fields, self, "goMissionTitle", goMissionTitle);
    ChildPath::CheckObject(fields, self, "containerMissionObjectives", containerMissionObjectives);
    ChildPath::CheckObject(fields, self, "goBattleTitle", goBattleTitle);
    ChildPath::CheckObject(fields, self, "containerBattleObjectives", containerBattleObjectives);
}

// Drops references whose object is gone, so callers can use each returned pointer without a null
// check. The order of the rows is kept, which RefreshBattleObjectives relies on.
std::vector<UIObjective*> UIObjectives::Live(const Rows& rows)
{
    std::vector<UIObjective*> live;
    for (const auto& row : rows) {
        if (UIObjective* alive = row.Get()) live.push_back(alive);
    }
    return live;
}

// Title and container are looked up independently, so a missing one does not stop the other from
// being switched.
void UIObjectives::SetListShown(const std::string& title, const std::string& container, bool shown) const
{
    if (GameObject* found = ChildPath::FindObject(*GetGameObject(), title)) found->SetActive(shown);
    if (GameObject* found = ChildPath::FindObject(*GetGameObject(), container)) found->SetActive(shown);
}

void UIObjectives::Hide()
{
    HideMissionObjectives();
    HideBattleObjectives();
}

GameObject* UIObjectives::GetContainerBattleObjectives() const
{
    return ChildPath::FindObject(*GetGameObject(), containerBattleObjectives);
}

void UIObjectives::Refill(GameObject* container, Rows& rows)
{
    // The references are dropped even when there is no container, so a list never keeps rows from
    // an earlier fill.
    rows.clear();
    if (!container) return;
    // Destroys every child of the container, whether or not it was made by MakeRow. Going from the
    // last index down keeps the remaining indices valid if a child leaves the list at once: three
    // children go as 2, 1, 0.
    for (std::size_t i = container->ChildCount(); i > 0; --i) GameObject::Destroy(container->GetChild(i - 1));
}

// Returns null after a logged warning when no row can be made, and the callers then skip that
// objective and go on with the rest. A returned row is already bound to its objective and shares
// ownership of it.
UIObjective* UIObjectives::MakeRow(GameObject* container, std::shared_ptr<Exploration::Objective> objective)
{
    const std::string name = GetGameObject()->Name();
    if (!objective) {
        Log::Warning("[UIObjectives] '" + name + "': an objective given is null; it gets no row");
        return nullptr;
    }
    Application* app = Application::Current();
    if (!container || prefabObjective.empty() || !app) {
        Log::Warning("[UIObjectives] '" + name + "': no " + (container ? "prefabObjective" : "container") +
                     "; an objective row is not shown");
        return nullptr;
    }
    std::string error;
    GameObject* made = app->Scenes().Instantiate(prefabObjective, container, &error);
    UIObjective* row = made ? made->GetComponent<UIObjective>() : nullptr;
    if (!row) {
        Log::Warning("[UIObjectives] '" + name + "': the prefabObjective \"" + prefabObjective + "\" gives no UIObjective" +
                     (error.empty() ? "" : " (" + error + ")"));
        // An instance without a UIObjective is already under the container, so it has to be
        // destroyed or it would remain there as a stray child.
        if (made) GameObject::Destroy(made);
        return nullptr;
    }
    // Sets the scale relative to the container, whatever scale the prefab carries.
    made->GetTransform().SetLocalScale(glm::vec3(1.0f));
    row->Initialize(std::move(objective));
    return row;
}

// New rows show the objective's name at once, started or not; only RefreshMissionObjectives hides
// those that have not started.
void UIObjectives::ShowMissionObjectives(const MissionList& objectives)
{
    GetGameObject()->SetActive(true);
    GameObject* container = ChildPath::FindObject(*GetGameObject(), containerMissionObjectives);
    Refill(container, missionObjectives);
    for (const auto& objective : objectives) {
        if (UIObjective* row = MakeRow(container, objective)) missionObjectives.emplace_back(row);
    }
    SetListShown(goMissionTitle, containerMissionObjectives, true);
}

void UIObjectives::RefreshRow(UIObjective& row)
{
    // The empty optional makes the row use its objective's own state, and its explicit type picks
    // that overload among the three.
    row.Refresh(std::optional<Exploration::Objective::STATE>{});
}

void UIObjectives::RefreshMissionObjectives()
{
    for (UIObjective* row : MissionRows()) RefreshRow(*row);
}

void UIObjectives::HideMissionObjectives()
{
    SetListShown(goMissionTitle, containerMissionObjectives, false);
}

void UIObjectives::ShowBattleObjectives(const BattleList& objectives)
{
    GetGameObject()->SetActive(true);
    GameObject* container = GetContainerBattleObjectives();
    Refill(container, battleObjectives);
    for (const auto& objective : objectives) {
        if (UIObjective* row = MakeRow(container, objective)) {
            // Battle rows start hidden and stay so until RefreshBattleObjectives picks one. The
            // row is switched off itself, since the container is switched on below.
            row->GetGameObject()->SetActive(false);
            battleObjectives.emplace_back(row);
        }
    }
    SetListShown(goBattleTitle, containerBattleObjectives, true);
}

// Walks from the newest row back to the first started one, refreshes it and hides all rows before
// it. With A and B started and C not, C is passed over, B is shown and A is hidden. When none has
// started, no row changes.
void UIObjectives::RefreshBattleObjectives()
{
    const std::vector<UIObjective*> rows = BattleRows();
    bool latestMet = false;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        UIObjective& row = **it;
        if (latestMet) {
            row.GetGameObject()->SetActive(false);
            continue;
        }
        const auto& objective = row.GetObjective();
        // Rows passed over here are left untouched, so a later objective keeps the hidden state it
        // got when the list was filled.
        if (!objective || !objective->IsStarted()) continue;
        RefreshRow(row);
        latestMet = true;
    }
}

void UIObjectives::HideBattleObjectives()
{
    SetListShown(goBattleTitle, containerBattleObjectives, false);
}

bool UIObjectives::MissionShown() const
{
    GameObject* container = ChildPath::FindObject(*GetGameObject(), containerMissionObjectives);
    // False without a container, and also when the container is on but this object or a parent is
    // off.
    return container && container->ActiveInHierarchy();
}

bool UIObjectives::BattleShown() const
{
    GameObject* container = GetContainerBattleObjectives();
    return container && container->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
