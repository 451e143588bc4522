#pragma once

#include "entities/EntityDataBase.h"
#include "grid/DamageConstant.h"
#include "platform/serialization/Serializable.h"

#include <map>
#include <optional>
#include <vector>

namespace Cindral::Hub {

// The statistics counters of one side: of a mission run, or the campaign's totals. A new
// container counts nothing and has its tables. (The counting comes with the statistics
// listeners.)
class StatsContainer : public Brasswick::Engine::Serializable {
public:
    StatsContainer() { Initialize(); }

    using DAMAGE_TYPE = Dungeon::Grids::DamageConstant::DAMAGE_TYPE;

    // Hits taken and attacks made, per damage type; the kind of each enemy unit killed, one
    // entry per kill. Missing in a container read from a file that lacks them, until
    // Initialize.
    std::optional<std::map<DAMAGE_TYPE, int>> sufferedDamageType;
    std::optional<std::map<DAMAGE_TYPE, int>> attacksDone;
    std::optional<std::vector<Dungeon::Entities::EntityDataBase::TYPE>> vexilsKilled;

    // Creates the tables that are missing; tables present stay as they are.
    void Initialize();

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
