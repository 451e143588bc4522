/*
 * Opens a fresh battle record and fills it from the current room. Both checks on the room come
 * before the first effect, so a failed launch leaves no half-filled record behind. The four
 * effects share one record: the first puts it in place, and the others set its state, layout kind
 * and room asset.
 */
#include "tasks/battle/ActionBattleLaunch.h"

#include "gameeffects/GameEffectBattleRoomDataSet.h"
#include "gameeffects/GameEffectBattleStateSet.h"
#include "gameeffects/GameEffectBattleTemplateSet.h"
#include "gameeffects/GameEffectSetBattle.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionBattleLaunch::ManageGameEffects()
{
    using namespace Blackbox::GameEffects;
    const Exploration::Room* room = BattleManager::room;
    if (!room) {
        Brasswick::Engine::Log::Error("[ActionBattleLaunch] no battle room: no battle record is opened");
        return;
    }
    if (!room->roomTemplate) {
        Brasswick::Engine::Log::Error("[ActionBattleLaunch] the battle room has no chosen template: no battle record is opened");
        return;
    }
    auto battleData = std::make_shared<Exploration::BattleData>();
    Apply(std::make_shared<GameEffectSetBattle>(battleData));
    // This effect and the two after it are given the record itself, so they write to the one
    // created here without looking up the current battle.
    Apply(std::make_shared<GameEffectBattleStateSet>(battleData, BattleManager::STATE::IN_PROGRESS));
    Apply(std::make_shared<GameEffectBattleTemplateSet>(battleData, room->roomTemplate->data.roomTemplate));
    Apply(std::make_shared<GameEffectBattleRoomDataSet>(battleData, room->roomData));
}

} // namespace Cindral::Dungeon::Battle::Actions
