#include "tasks/exploration/RoomTemplateData.h"

#include "hub/ObjectiveBattle.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Exploration {

namespace {

// An objective as content names it: by its GUID alone; its kind comes with the objectives.
struct ObjectiveEntry {
    Brasswick::Engine::Guid guid;
    void Serialize(Brasswick::Engine::Archive& archive) { archive.Field("guid", guid); }
};

} // namespace

RoomTemplateData::RoomTemplateData() = default;
RoomTemplateData::RoomTemplateData(const RoomTemplateData&) = default;
RoomTemplateData& RoomTemplateData::operator=(const RoomTemplateData&) = default;
RoomTemplateData::~RoomTemplateData() = default;

bool RoomTemplateData::IsAvailable(int overallAwakening) const
{
    return !onlyForTesting && (!awakeningConstraint || awakeningConstraintValue <= overallAwakening);
}

std::shared_ptr<Hub::ObjectiveBattle> RoomTemplateData::GetObjective(const Brasswick::Engine::Guid& guid) const
{
    if (guid.IsEmpty()) return nullptr;
    for (const auto& objective : objectives) {
        if (objective && objective->guid == guid) return objective;
    }
    return nullptr;
}

std::shared_ptr<Hub::ObjectiveBattle> RoomTemplateData::GetLastObjective() const
{
    return objectives.empty() ? nullptr : objectives.back();
}

std::optional<RoomTemplateData::Problem> RoomTemplateData::FindProblem() const
{
    if (!IsValid(roomTemplate)) {
        return Problem{"template", std::to_string(static_cast<long long>(roomTemplate)) + " is not a template number (0 to 9)"};
    }
    // An awakening is never negative, so such a constraint is a slip; the army value may be a
    // malus (a layout with fewer enemies).
    if (awakeningConstraintValue < 0) {
        return Problem{"awakeningConstraintValue", "must not be negative, got " + std::to_string(awakeningConstraintValue)};
    }
    for (const auto& objective : objectives) {
        if (!objective || objective->guid.IsEmpty()) return Problem{"objectives", "every objective needs a GUID as \"guid\""};
    }
    return std::nullopt;
}

void RoomTemplateData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("template", roomTemplate);
    archive.Field("awakeningConstraint", awakeningConstraint);
    archive.Field("awakeningConstraintValue", awakeningConstraintValue);
    archive.Field("armyCapacityConstraint", armyCapacityConstraint);
    archive.Field("armyCapacityConstraintValue", armyCapacityConstraintValue);
    std::vector<ObjectiveEntry> entries;
    if (archive.IsWriting()) {
        for (const auto& objective : objectives) entries.push_back({objective ? objective->guid : Brasswick::Engine::Guid()});
    }
    archive.Field("objectives", entries);
    archive.Field("onlyForTesting", onlyForTesting);
    if (!archive.IsReading()) return;
    objectives.clear();
    for (const ObjectiveEntry& entry : entries) {
        auto objective = std::make_shared<Hub::ObjectiveBattle>();
        objective->guid = entry.guid;
        objectives.push_back(std::move(objective));
    }
    if (const auto problem = FindProblem()) archive.Fail(problem->field + ": " + problem->text);
}

} // namespace Cindral::Dungeon::Exploration
