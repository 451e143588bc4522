/*
 * Gathers the battle's room items from two sources, the hierarchy under the battle's root object
 * and then the registry, joining them without comparing one with the other.
 */
#include "helpers/SearchIRoomItemFactory.h"

#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/IGroupRoomItemSearchable.h"
#include "tasks/battle/IRoomItem.h"

namespace Cindral::Config {

std::vector<Dungeon::Battle::IRoomItem*> SearchIRoomItemFactory::GetAllOfBattle()
{
    using Dungeon::Battle::IRoomItem;
    std::vector<IRoomItem*> items;
    // With no battle root, the registry alone fills the list.
    if (Brasswick::Engine::GameObject* root = Dungeon::Battle::BattleManager::go.Get()) {
        for (auto* searchable : root->GetComponentsInChildren<Dungeon::Battle::IGroupRoomItemSearchable>(true)) {
            // The cast gives null for a searchable that is not an IRoomItem, which is then left
            // out.
            if (auto* item = dynamic_cast<IRoomItem*>(searchable)) items.push_back(item);
        }
    }
    for (auto* searchable : GetAll()) {
        if (auto* item = dynamic_cast<IRoomItem*>(searchable)) items.push_back(item);
    }
    return items;
}

} // namespace Cindral::Config
