#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

class SaveDataDungeonMap;
class SaveDataDungeonState;
class SaveDataDungeonTeam;

// The mission record, saved as the slot's "Dungeon.sav" while a mission is in progress.
class SaveDataDungeon : public SaveData {
public:
    SaveDataDungeon();
    ~SaveDataDungeon() override;

    static std::shared_ptr<SaveDataDungeon> GetDefault();

    std::shared_ptr<SaveDataDungeonMap> map;
    std::shared_ptr<SaveDataDungeonState> state;
    std::shared_ptr<SaveDataDungeonTeam> team;

    // The three sub-records, each made with its defaults, in that order.
    void SetDefaultValues() override;
    // The sub-records' hooks: map, state, team.
    void DataLoaded() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
