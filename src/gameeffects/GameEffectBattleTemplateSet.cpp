/*
 * Writes the room template chosen at construction into a shared battle record, which stays
 * untouched by this effect until Apply runs.
 */
#include "gameeffects/GameEffectBattleTemplateSet.h"

#include "tasks/exploration/BattleData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectBattleTemplateSet::GameEffectBattleTemplateSet(std::shared_ptr<Exploration::BattleData> item,
                                                         Exploration::RoomTemplateData::TEMPLATE roomTemplate)
    : GameEffectItem(std::move(item)), roomTemplate(roomTemplate)
{
}

void GameEffectBattleTemplateSet::Apply()
{
    // The public field is read at this point, so a value changed after construction is the one
    // stored.
    Require(item, "battle record").roomTemplate = roomTemplate;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
