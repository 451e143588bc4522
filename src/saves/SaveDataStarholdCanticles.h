#pragma once

#include "saves/SaveData.h"

#include <memory>

namespace Cindral::Saves {

// The canticles the campaign owns and those chosen for the last deployment.
class SaveDataStarholdCanticles : public SaveData {
public:
    static std::shared_ptr<SaveDataStarholdCanticles> GetDefault();

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
