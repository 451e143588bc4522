#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Saves {

// The state of the mission in progress; here only the mission being played (an asset).
class SaveDataDungeonState : public SaveData {
public:
    SaveDataDungeonState();
    ~SaveDataDungeonState() override;

    std::shared_ptr<Hub::Mission> mission;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
