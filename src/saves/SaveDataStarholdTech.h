#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

// The hub's research record; here only what unit costs read.
class SaveDataStarholdTech : public SaveData {
public:
    static std::shared_ptr<SaveDataStarholdTech> GetDefault();

    // Troop deployment cost reduction in percent won by research.
    float reduceTroopDeploymentCost = 0.0f;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
