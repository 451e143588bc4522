#pragma once

#include "saves/SaveData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}
namespace Cindral::Dungeon::Exploration {
class BattleData;
}
namespace Cindral::Hub {
class ObjectiveBattleData;
}

namespace Cindral::Saves {

// The state of the battle in progress: turn number, the turn order's entries and the current
// one (one of them, none during deployment), the battle and its objectives' progress.
class SaveDataBattleState : public SaveData {
public:
    SaveDataBattleState();
    ~SaveDataBattleState() override;

    std::int32_t nbTurn = 0;
    std::vector<std::shared_ptr<Dungeon::Battle::ITurnEntity>> turnEntities;
    std::shared_ptr<Dungeon::Battle::ITurnEntity> currentTurnEntity;
    std::shared_ptr<Dungeon::Exploration::BattleData> battleData;
    std::vector<std::shared_ptr<Hub::ObjectiveBattleData>> dataObjectives;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
