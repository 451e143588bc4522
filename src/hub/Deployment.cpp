/*
 * Keeps what a mission run sent and brought back, and computes on demand what it pays. No sum is
 * stored: the total is worked out again from the result lists, the statistics and the mission at
 * each call, with additions that stop at the int limits instead of wrapping. Serialize handles
 * both directions with one field list; after a read it checks the mission state and drops results
 * whose unit is gone.
 */
#include "hub/Deployment.h"

#include "config/IntExtensions.h"
#include "data/Attribute.h"
#include "data/AttributeHPMax.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/EntityLife.h"
#include "entities/VexilsConfig.h"
#include "hub/Canticle.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/MissionRewardData.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/GameplayConfig.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace Cindral::Hub {

using Boot::IntExtensions;

// Both constructors make the statistics container, so a new run can be filled at once. Reading a
// file may still replace it with null, which is why GetVexilsReward checks it.
Deployment::Deployment() : stats(std::make_shared<StatsContainer>()) {}

// In each initialiser the outer name is the member and the inner one the parameter. The unit
// records are shared with the caller, not cloned.
Deployment::Deployment(std::vector<std::shared_ptr<EntityData>> troops, std::vector<std::shared_ptr<Canticle>> canticles,
                       std::shared_ptr<Hub::Mission> mission)
    : mission(std::move(mission)), troops(std::move(troops)), canticles(std::move(canticles)),
      stats(std::make_shared<StatsContainer>())
{
}

Deployment::~Deployment() = default;

void Deployment::ForgewrightDataResult::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("currentLife", currentLife);
    archive.Field("dead", dead);
}

void Deployment::TroopDataResult::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("lifeCurrents", lifeCurrents);
}

// With the mission gone GetObjectiveReward gives 0, so a total taken after this call lacks that
// part. The other parts read the results and statistics, which are left alone.
void Deployment::Reset()
{
    mission.reset();
    troops.clear();
    canticles.clear();
}

int Deployment::DataEarnedTotal() const
{
    // The commanders' part is zero or less, so the total can fall: 50 collected, -120 for wounds
    // and 30 for troops give -40 before the last two parts. Nothing here holds it at zero.
    int total = dataEarned;
    for (const int part : {GetForgewrightsReward(), GetTroopsReward(), GetVexilsReward(), GetObjectiveReward()}) {
        total = IntExtensions::SaturatedAdd(total, part);
    }
    return total;
}

int Deployment::GetForgewrightsReward() const
{
    int total = 0;
    for (const auto& [forgewright, result] : forgewrightResult) {
        if (!forgewright) continue;
        // The maximum is held at 0 or more because std::clamp below needs its lower bound not to
        // exceed its upper one.
        const int maximum =
            std::max(0, Dungeon::Data::Attribute::ToInt(forgewright->attributes.GetValue<Dungeon::Data::AttributeHPMax>()));
        // A file may hold any life: one above the maximum must not pay for a wound.
        const int life = std::clamp(result.currentLife, 0, maximum);
        // With a maximum of 100, a life of 70 costs 300 (30 points at 10 each), while a stored
        // life of 130 is clamped to 100 and costs nothing.
        total = IntExtensions::SaturatedAdd(total, Boot::GameplayConfig::GetForgewrightLifeNoctrineMalus(maximum, life));
    }
    return total;
}

int Deployment::GetTroopsReward() const
{
    using HEALTH = Dungeon::Entities::EntityLife::TYPE;
    int total = 0;
    for (const auto& [troop, result] : troopResult) {
        if (!troop) continue;
        const auto& definition = troop->baseData;
        if (!definition) {
            // A record with no unit results has nothing to refund, so its missing definition is
            // passed over without a warning.
            if (!result.lifeCurrents.empty()) {
                Brasswick::Engine::Log::Warning("Deployment: the troop record " + troop->GetStoredGuid().ToString() +
                                                " has no unit definition; its units refund nothing");
            }
            continue;
        }
        // The maximum comes from the unit definition, unlike the commanders' one, which comes from
        // the record's attributes. It and the cost are the same for all units of the record, so
        // they are read once.
        const int maximum = definition->life.GetRawMax(HEALTH::HEALTH);
        const int cost = definition->GetMissionDeploymentCost();
        for (const int life : result.lifeCurrents) {
            total = IntExtensions::SaturatedAdd(total, Boot::GameplayConfig::GetTroopLifeNoctrineBonus(life, maximum, cost));
        }
    }
    return total;
}

int Deployment::GetVexilsReward() const
{
    if (!stats || !stats->vexilsKilled) return 0;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const Dungeon::Entities::VexilsConfig* config = library ? library->vexilsConfig.get() : nullptr;
    if (!config) return 0;
    int total = 0;
    // The list is walked entry by entry, so a kind listed three times pays its score three times.
    for (const auto kind : *stats->vexilsKilled) {
        if (const auto definition = config->GetConfig(kind)) {
            total = IntExtensions::SaturatedAdd(total, definition->GetResourceEndMissionScore());
        }
    }
    return total;
}

int Deployment::GetObjectiveReward() const
{
    if (!mission || !mission->primaryObjective) return 0;
    for (const auto& reward : mission->primaryObjective->rewards) {
        // The first match ends the search, so later currency rewards add nothing. A null entry is
        // passed over, since dynamic_cast of a null pointer gives null.
        if (const auto* data = dynamic_cast<const MissionRewardData*>(reward.get())) return data->GetQuantity(true);
    }
    return 0;
}

namespace {

// A result whose unit record did not come back from the file pays for no one.
template <class Results>
void DropUnresolved(Results& results, std::string_view field)
{
    // The remaining entries keep their order. The erased keys were null, so the warnings can name
    // only the field, one for each entry lost.
    const auto dropped = std::erase_if(results, [](const auto& entry) { return entry.first == nullptr; });
    for (std::size_t i = 0; i < dropped; ++i) {
        Brasswick::Engine::Log::Warning("Deployment: an entry of " + std::string(field) +
                                        " whose unit record no longer resolves is dropped");
    }
}

} // namespace

void Deployment::Serialize(Brasswick::Engine::Archive& archive)
{
    // Content assets are written as references; unit records once per file, so the result
    // keys below and the hub team are the very objects of this list.
    archive.Field("Mission", mission);
    archive.Field("Troops", troops);
    archive.Field("Canticles", canticles);
    archive.Field("awakeGauge", awakeGauge);
    archive.Field("missionState", missionState);
    archive.Field("forgewrightResult", forgewrightResult);
    archive.Field("troopResult", troopResult);
    archive.Field("stats", stats);
    archive.Field("dataEarned", dataEarned);
    if (!archive.IsReading()) return;
    // The value comes from the file and may match no known state, so it is reported as a failed
    // read rather than replaced by a default.
    if (!MissionData::IsValid(missionState)) archive.Fail("unknown value of missionState");
    DropUnresolved(forgewrightResult, "forgewrightResult");
    DropUnresolved(troopResult, "troopResult");
}

} // namespace Cindral::Hub
