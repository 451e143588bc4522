/*
 * Draws the area enemies can reach and swaps between one combined outline and the outline of the
 * hovered enemy. Execute builds one data object per enemy, merges them into allData and draws the
 * union. While subscribed, OnHovered first undoes the previous hover through Leave, then applies
 * the new one through Enter. Drawing and hiding only queue steps, matched by line ids derived from
 * each data object's address, so the data must stay in place while its lines are shown.
 */
#include "tasks/battle/TaskInteractViewAiEnemies.h"

#include "entities/Faction.h"
#include "entities/INodeControllable.h"
#include "entities/Player.h"
#include "framework/Delegates/Delegate.h"
#include "framework/input/InputManager.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchPlayerSide.h"
#include "platform/util/Color.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDShapeHide.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterINodeControllable.h"

#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

const Brasswick::Engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr float kLineWidth = 1.0f;
constexpr const char* kWalkable = "walkable";
constexpr const char* kBeforeAtk = "beforeAtk";

bool IsEnemy(Entities::INodeControllable* unit)
{
    // A unit without a player, or a player without a faction, is not an enemy.
    const auto player = unit ? unit->GetPlayer() : nullptr;
    const auto& faction = player ? player->Faction() : nullptr;
    return faction && faction->type == Entities::Faction::TYPE::VEXIL;
}

UI::InputInterpreterINodeControllable* Interpreter()
{
    using Brasswick::Input::InputManager;
    // Null while input is not set up or the control-unit context is missing; Subscribe then stays
    // unsubscribed.
    if (!InputManager::IsInitialized()) return nullptr;
    auto* context = InputManager::Get<UI::InputContextControlUnit>();
    return context ? context->Get<UI::InputInterpreterINodeControllable>() : nullptr;
}

} // namespace

TaskInteractViewAiEnemies::TaskInteractViewAiEnemies() = default;

TaskInteractViewAiEnemies::~TaskInteractViewAiEnemies()
{
    Subscribe(false);
}

std::string TaskInteractViewAiEnemies::LineId(const std::string& owner, const char* outline, std::size_t index)
{
    return owner + "/" + outline + "/" + std::to_string(index);
}

Brasswick::Engine::Routine TaskInteractViewAiEnemies::Execute()
{
    enemiesData.clear();
    // Points into enemiesData, whose entries were just destroyed, so it must not survive the
    // clear.
    currentData = nullptr;
    lastNodeControllableHovered = nullptr;
    allData = std::make_unique<TaskInteractViewAiEnemiesAllData>();
    const auto side = Config::SearchPlayerSide::Get();
    for (Entities::INodeControllable* enemy : Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(side)) {
        // Keeps the first entry if the search lists a unit twice, so its areas are computed once.
        if (!enemy || enemiesData.contains(enemy)) continue;
        auto data = std::make_unique<TaskInteractViewAiEnemiesData>(enemy);
        allData->Add(*data);
        enemiesData.emplace(enemy, std::move(data));
    }
    // Must follow the loop, or enemies added later would be missing from the combined outline.
    allData->BuildOutlines();
    ShowAll();
    co_return;
}

void TaskInteractViewAiEnemies::Subscribe(bool add)
{
    // Makes repeated calls do nothing, so the delegate is not added twice and the destructor may
    // follow Deactivate.
    if (add == subscribed) return;
    auto* interpreter = Interpreter();
    const Brasswick::Delegates::Delegate<Entities::INodeControllable*> hovered{this, &TaskInteractViewAiEnemies::OnHovered};
    if (interpreter) {
        if (add) {
            interpreter->OnHovered.Add(hovered);
        } else {
            interpreter->OnHovered.Remove(hovered);
        }
    }
    // Stays false when no interpreter was found, so a later Activate tries again.
    subscribed = add && interpreter;
}

void TaskInteractViewAiEnemies::Activate()
{
    Subscribe(true);
}

void TaskInteractViewAiEnemies::Deactivate()
{
    Subscribe(false);
    HideAll();
    HideCurrent();
}

void TaskInteractViewAiEnemies::OnHovered(Entities::INodeControllable* unit)
{
    // Runs before the field is overwritten, because Leave needs the old unit. Moving from enemy A
    // to enemy B hides A and shows the union, then Enter shows B and hides the union; hovering the
    // same unit again skips this.
    if (!unit || unit != lastNodeControllableHovered) Leave();
    lastNodeControllableHovered = unit;
    Enter();
}

void TaskInteractViewAiEnemies::Enter()
{
    if (!IsEnemy(lastNodeControllableHovered)) return;
    const auto found = enemiesData.find(lastNodeControllableHovered);
    // Null when the unit was not among the enemies collected by Execute; ShowCurrent then draws
    // nothing.
    currentData = found != enemiesData.end() ? found->second.get() : nullptr;
    ShowCurrent();
    HideAll();
}

void TaskInteractViewAiEnemies::Leave()
{
    if (!IsEnemy(lastNodeControllableHovered)) return;
    HideCurrent();
    ShowAll();
}

void TaskInteractViewAiEnemies::Show(const std::string& owner, const Grids::GridBorderOutsideOutline* beforeAtk)
{
    if (!beforeAtk) return;
    const auto& lines = beforeAtk->GetLines();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto& points = lines[index].GetPoints();
        AppendStep(std::make_shared<Timelines::StepHUDLineDraw>(LineId(owner, kBeforeAtk, index),
                                                                std::vector<glm::vec3>(points.begin(), points.end()), kBlue,
                                                                kLineWidth, glm::vec3(0.0f), std::string(), nullptr));
    }
}

void TaskInteractViewAiEnemies::Hide(const std::string& owner, const Grids::GridBorderOutsideOutline* walkable,
                                     const Grids::GridBorderOutsideOutline* beforeAtk)
{
    if (walkable) {
        for (std::size_t index = 0; index < walkable->GetLines().size(); ++index) {
            AppendStep(std::make_shared<Timelines::StepHUDLineHide>(LineId(owner, kWalkable, index)));
        }
    }
    // Ids are rebuilt from the line count, so this must be the same outline that Show drew.
    if (beforeAtk) {
        for (std::size_t index = 0; index < beforeAtk->GetLines().size(); ++index) {
            AppendStep(std::make_shared<Timelines::StepHUDLineHide>(LineId(owner, kBeforeAtk, index)));
        }
    }
    AppendStep(std::make_shared<Timelines::StepHUDShapeHide>(owner + "attackable"));
}

void TaskInteractViewAiEnemies::ShowAll()
{
    if (allData) Show(allData->HashCode(), allData->outlineWalkableNodesBeforeAtk.get());
}

void TaskInteractViewAiEnemies::HideAll()
{
    if (allData) {
        Hide(allData->HashCode(), allData->outlineWalkableNodes.get(), allData->outlineWalkableNodesBeforeAtk.get());
    }
}

void TaskInteractViewAiEnemies::ShowCurrent()
{
    if (currentData) Show(currentData->HashCode(), currentData->outlineWalkableNodesBeforeAtk.get());
}

void TaskInteractViewAiEnemies::HideCurrent()
{
    if (currentData) {
        Hide(currentData->HashCode(), currentData->outlineWalkableNodes.get(), currentData->outlineWalkableNodesBeforeAtk.get());
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
