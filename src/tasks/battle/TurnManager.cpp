#include "tasks/battle/TurnManager.h"

#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"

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

void TurnManager::Clean()
{
    nbTurn = 0;
    turnEntities.clear();
    currentTurnEntity = nullptr;
    needAutosave = false;
}

} // namespace Cindral::Dungeon::Battle
