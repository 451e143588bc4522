#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

// The player's standing force: team colours, commanders, unlocked troops and slot counts.
class SaveDataStarholdTeam : public SaveData {
public:
    static std::shared_ptr<SaveDataStarholdTeam> GetDefault();

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
