#pragma once

#include "saves/SaveData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Saves {

class SavedNode;

// The player's squad in the mission record: one saved node per unit, with its entity, and the
// prayer powers brought and already played.
class SaveDataDungeonTeam : public SaveData {
public:
    using CanticleList = std::vector<std::shared_ptr<Hub::Canticle>>;

    SaveDataDungeonTeam();
    ~SaveDataDungeonTeam() override;

    std::vector<std::shared_ptr<SavedNode>> cindralNodes;
    CanticleList canticles;
    // None on a new record (not written then).
    std::optional<CanticleList> canticlesUsed;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
