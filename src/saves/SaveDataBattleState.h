#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}

namespace Cindral::Saves {

// The state of the battle in progress; here only the battle being fought.
class SaveDataBattleState : public SaveData {
public:
    SaveDataBattleState();
    ~SaveDataBattleState() override;

    std::shared_ptr<Dungeon::Exploration::BattleData> battleData;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
