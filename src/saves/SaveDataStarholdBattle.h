#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

// The room templates fought and the first-battle dialogues already played.
class SaveDataStarholdBattle : public SaveData {
public:
    static std::shared_ptr<SaveDataStarholdBattle> GetDefault();

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
