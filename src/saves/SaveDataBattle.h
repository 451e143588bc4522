#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

class SaveDataBattleNode;
class SaveDataBattleState;

// The battle record, saved as the slot's "Battle.sav" while a battle is in progress.
class SaveDataBattle : public SaveData {
public:
    SaveDataBattle();
    ~SaveDataBattle() override;

    static std::shared_ptr<SaveDataBattle> GetDefault();

    std::shared_ptr<SaveDataBattleState> state;
    std::shared_ptr<SaveDataBattleNode> nodes;

    // The two sub-records, each made with its defaults: state, then nodes.
    void SetDefaultValues() override;
    // The sub-records' hooks: state, then nodes.
    void DataLoaded() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
