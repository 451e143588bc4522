#include "tasks/battle/TurnManager.h"

#include "entities/INodeControllable.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"

#include <algorithm>
#include <climits>

namespace Cindral::Dungeon::Battle {

TurnManager::TurnManager()
    : vexilActivity(std::make_shared<TurnEntityVexilActivity>()),
      reinforcement(std::make_shared<TurnEntityReinforcement>()),
      endTurn(std::make_shared<TurnEntityEndTurn>())
{
}

TurnManager::~TurnManager()
{
    if (BattleManager::turnManager == this) BattleManager::turnManager = nullptr;
}

void TurnManager::Awake()
{
    BattleManager::turnManager = this;
}

void TurnManager::OnDestroy()
{
    if (BattleManager::turnManager == this) BattleManager::turnManager = nullptr;
}

void TurnManager::Load()
{
    for (const auto& entry : turnEntities) {
        if (!entry) continue;
        entry->Load();
        if (auto found = std::dynamic_pointer_cast<TurnEntityVexilActivity>(entry)) vexilActivity = found;
        if (auto found = std::dynamic_pointer_cast<TurnEntityReinforcement>(entry)) reinforcement = found;
        if (auto found = std::dynamic_pointer_cast<TurnEntityEndTurn>(entry)) endTurn = found;
    }
}

void TurnManager::SetupTurnEntities(const std::vector<Entities::INodeControllable*>& nodeControllables)
{
    turnEntities.clear();
    turnEntities.push_back(vexilActivity);
    turnEntities.push_back(reinforcement);
    turnEntities.push_back(endTurn);
    for (Entities::INodeControllable* unit : nodeControllables) {
        if (!unit) continue;
        for (auto& entry : unit->GetTurnEntityControllables()) turnEntities.push_back(entry);
    }
    std::stable_sort(turnEntities.begin(), turnEntities.end(), [](const auto& left, const auto& right) {
        const int a = left ? left->GetInitiative(INT_MAX) : INT_MIN;
        const int b = right ? right->GetInitiative(INT_MAX) : INT_MIN;
        return a > b;
    });
}

std::vector<std::shared_ptr<TurnEntityControllable>> TurnManager::GetTurnEntities(const Entities::INodeControllable* unit) const
{
    std::vector<std::shared_ptr<TurnEntityControllable>> own;
    if (!unit) return own;
    for (const auto& entry : turnEntities) {
        auto controllable = std::dynamic_pointer_cast<TurnEntityControllable>(entry);
        if (controllable && controllable->NodeControllable() == unit) own.push_back(std::move(controllable));
    }
    return own;
}

void TurnManager::AddTurnEntityAfter(std::shared_ptr<ITurnEntity> entry, const std::shared_ptr<ITurnEntity>& after)
{
    auto at = std::find(turnEntities.begin(), turnEntities.end(), after);
    if (!after || at == turnEntities.end()) {
        at = std::find(turnEntities.begin(), turnEntities.end(), reinforcement);
    }
    turnEntities.insert(at == turnEntities.end() ? at : at + 1, std::move(entry));
}

void TurnManager::AddTurnEntityBefore(std::shared_ptr<ITurnEntity> entry, const std::shared_ptr<ITurnEntity>& before)
{
    auto at = std::find(turnEntities.begin(), turnEntities.end(), before);
    if (!before || at == turnEntities.end()) {
        at = std::find(turnEntities.begin(), turnEntities.end(), endTurn);
    }
    turnEntities.insert(at, std::move(entry));
}

void TurnManager::RemoveTurnEntity(const std::shared_ptr<ITurnEntity>& entry)
{
    const auto at = std::find(turnEntities.begin(), turnEntities.end(), entry);
    if (at != turnEntities.end()) turnEntities.erase(at);
}

void TurnManager::Clean()
{
    nbTurn = 0;
    turnEntities.clear();
    currentTurnEntity = nullptr;
    needAutosave = false;
}

} // namespace Cindral::Dungeon::Battle
