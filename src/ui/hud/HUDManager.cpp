#include "ui/hud/HUDManager.h"

#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::UI {

void HUDManager::Prepare() { Dungeon::Battle::BattleManager::hudManager = this; }

void HUDManager::OnDestroy()
{
    if (Dungeon::Battle::BattleManager::hudManager == this) Dungeon::Battle::BattleManager::hudManager = nullptr;
}

} // namespace Cindral::Dungeon::UI
