#pragma once

#include "entities/EntityDataBase.h"
#include "grid/DamageConstant.h"
#include "platform/serialization/Serializable.h"

#include <map>
#include <optional>
#include <vector>

namespace Cindral::Hub {

// The statistics counters of one side: of a mission run, or the campaign's totals (which the
// canticle unlock objectives read). A new container counts nothing and has its tables. (The
// counting comes with the statistics listeners.)
class StatsContainer : public Brasswick::Engine::Serializable {
public:
    StatsContainer() { Initialize(); }

    using DAMAGE_TYPE = Dungeon::Grids::DamageConstant::DAMAGE_TYPE;

    int clicks = 0;
    float battleTime = 0.0f;  // seconds in battles
    float steps = 0.0f;       // distance moved
    int attacks = 0;
    int damages = 0;
    int kills = 0;
    int dodges = 0;
    int deaths = 0;
    int pvLost = 0;
    int playedTurns = 0;
    int discoveredRooms = 0;
    // Hits taken and attacks made, per damage type; the kind of each enemy unit killed, one
    // entry per kill. Missing in a container read from a file that lacks them, until
    // Initialize.
    std::optional<std::vector<Dungeon::Entities::EntityDataBase::TYPE>> vexilsKilled;
    int halvanniAttacks = 0;
    std::optional<std::map<DAMAGE_TYPE, int>> sufferedDamageType;
    std::optional<std::map<DAMAGE_TYPE, int>> attacksDone;
    int repairedForgewrights = 0;
    int cpCollected = 0;
    bool awakeningReachedMaximum = false;
    int missionDone = 0;  // won, lost or left
    int missionDoneWithoutCanticle = 0;
    int bossKilled = 0;
    int vexilScanned = 0;
    bool orrivaxKilled = false;
    int useCanticle = 0;
    int vessantFire = 0;
    bool inBattle = false;

    // Creates the tables that are missing; tables present stay as they are.
    void Initialize();

    // Fails reading a damage type or a unit kind outside its enum.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
