#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

class SaveDataDungeonState;

// The mission record, saved as the slot's "Dungeon.sav" while a mission is in progress.
class SaveDataDungeon : public SaveData {
public:
    SaveDataDungeon();
    ~SaveDataDungeon() override;

    static std::shared_ptr<SaveDataDungeon> GetDefault();

    std::shared_ptr<SaveDataDungeonState> state;

    void SetDefaultValues() override;
    void DataLoaded() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
