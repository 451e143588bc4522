/*
 * Declares an effect that shares ownership of both the battle record and the room, so the two stay
 * alive until the effect has been applied and released.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
class RoomData;
} // namespace Cindral::Dungeon::Exploration

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The room asset of the battle.
class GameEffectBattleRoomDataSet : public GameEffectItem<std::shared_ptr<Exploration::BattleData>> {
public:
    GameEffectBattleRoomDataSet(std::shared_ptr<Exploration::BattleData> item,
                                std::shared_ptr<Exploration::RoomData> roomData);

    void Apply() override;

    // Copied into the record by Apply, so the effect keeps it too.
    std::shared_ptr<Exploration::RoomData> roomData;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
