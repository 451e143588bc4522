#pragma once

#include "saves/SaveData.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Saves {

// The canticles the campaign owns and those chosen for the last deployment.
class SaveDataStarholdCanticles : public SaveData {
public:
    SaveDataStarholdCanticles();
    ~SaveDataStarholdCanticles() override;

    static std::shared_ptr<SaveDataStarholdCanticles> GetDefault();

    // A set kept in the order canticles were gained (the deployment window pre-selects in that
    // order): users add only what is not there yet.
    std::vector<std::shared_ptr<Hub::Canticle>> owneds;
    // Chosen for the last deployment.
    std::vector<std::shared_ptr<Hub::Canticle>> preSelected;

    bool IsCanticleUnlocked(const std::shared_ptr<Hub::Canticle>& canticle) const;

    void SetDefaultValues() override;
    // Reading keeps the owned set a set: an entry repeated in the file, or one whose canticle
    // no longer exists, is dropped; so is a pre-selected canticle that no longer exists.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
