#pragma once

#include "saves/SaveData.h"

#include <cstdint>
#include <memory>

namespace Cindral::Saves {

// The hub currency owned. Other code changes it only through StarholdConfig::ResourceDataOwned.
class SaveDataStarholdResources : public SaveData {
public:
    static std::shared_ptr<SaveDataStarholdResources> GetDefault();

    std::int32_t data = 0;

    void SetDefaultValues() override { data = 0; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
