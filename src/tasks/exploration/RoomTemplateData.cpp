/*
 * Turns a battle room layout into its archive form and back, and answers which layouts and
 * objectives a battle may use. Serialize passes objectives through a plain ObjectiveEntry list:
 * KindOf names the kind when writing, MakeObjective builds the object when reading. A read ends
 * with FindProblem, so a record with a bad number or a missing GUID fails there under the name of
 * its field.
 */
#include "tasks/exploration/RoomTemplateData.h"

#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "hub/ObjectiveKillVelkhor.h"
#include "hub/ObjectiveSurvive.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::Exploration {

namespace {

// An objective as a room definition names it: its GUID, and optionally its kind with the kind's
// fields. The kinds that point at parts of the room scene are authored on the scene's layouts.
struct ObjectiveEntry {
    Brasswick::Engine::Guid guid;
    // Absent and unknown are different cases: no kind means a plain objective, while a name
    // MakeObjective does not list fails the read.
    std::optional<std::string> type;
    std::optional<std::string> objectiveName;
    std::optional<std::int32_t> nbFullTurn;
    void Serialize(Brasswick::Engine::Archive& archive)
    {
        archive.Field("$type", type);
        archive.Field("guid", guid);
        archive.Field("objectiveName", objectiveName);
        archive.Field("nbFullTurn", nbFullTurn);
    }
};

// The objective an entry names; none for a kind the definition cannot hold.
std::shared_ptr<Hub::ObjectiveBattle> MakeObjective(const ObjectiveEntry& entry)
{
    // Stays null only until a branch picks the class; the common fields are filled once at the
    // end. A new kind needs its name both here and in KindOf, or it will not survive a write
    // followed by a read.
    std::shared_ptr<Hub::ObjectiveBattle> objective;
    if (!entry.type) {
        objective = std::make_shared<Hub::ObjectiveBattle>();
    } else if (*entry.type == "ObjectiveKillAllEnemies") {
        objective = std::make_shared<Hub::ObjectiveKillAllEnemies>();
    } else if (*entry.type == "ObjectiveKillVelkhor") {
        objective = std::make_shared<Hub::ObjectiveKillVelkhor>();
    } else if (*entry.type == "ObjectiveSurvive") {
        auto survive = std::make_shared<Hub::ObjectiveSurvive>();
        // A missing turn count becomes 0. Negative counts are turned away by Serialize, not here.
        survive->nbFullTurn = entry.nbFullTurn.value_or(0);
        objective = survive;
    } else {
        return nullptr;
    }
    objective->guid = entry.guid;
    objective->objectiveName = entry.objectiveName.value_or(std::string());
    return objective;
}

// The kind an objective is written back as; none for a plain one.
std::optional<std::string> KindOf(const Hub::ObjectiveBattle* objective)
{
    // A null objective fails each cast and so counts as having no kind.
    if (dynamic_cast<const Hub::ObjectiveKillAllEnemies*>(objective)) return "ObjectiveKillAllEnemies";
    if (dynamic_cast<const Hub::ObjectiveKillVelkhor*>(objective)) return "ObjectiveKillVelkhor";
    if (dynamic_cast<const Hub::ObjectiveSurvive*>(objective)) return "ObjectiveSurvive";
    return std::nullopt;
}

} // namespace

RoomTemplateData::RoomTemplateData() = default;
// Copies are shallow: both records point at the same objective objects, so a change made through
// one is seen through the other. Declaring the copy operations also means that moving a record
// copies it.
RoomTemplateData::RoomTemplateData(const RoomTemplateData&) = default;
RoomTemplateData& RoomTemplateData::operator=(const RoomTemplateData&) = default;
RoomTemplateData::~RoomTemplateData() = default;

bool RoomTemplateData::IsAvailable(int overallAwakening) const
{
    // The bound is inclusive: with a constraint of 20, an awakening of 19 is refused and 20 is
    // accepted. With the constraint off the value is ignored.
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
        // Only the first problem found is reported. A stored 12 gives "12 is not a template number
        // (0 to 9)", which Serialize prefixes with "template: ".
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
        for (const auto& objective : objectives) {
            ObjectiveEntry entry;
            // A null objective is still written, as an entry with an empty GUID, so the entries
            // after it keep their place in the order.
            if (objective) {
                entry.guid = objective->guid;
                entry.type = KindOf(objective.get());
                if (!objective->objectiveName.empty()) entry.objectiveName = objective->objectiveName;
                if (auto* survive = dynamic_cast<const Hub::ObjectiveSurvive*>(objective.get())) entry.nbFullTurn = survive->nbFullTurn;
            }
            entries.push_back(std::move(entry));
        }
    }
    archive.Field("objectives", entries);
    archive.Field("onlyForTesting", onlyForTesting);
    // What follows rebuilds the objects from the entries and applies to reading only.
    if (!archive.IsReading()) return;
    // Reading replaces the list, so a record that is read twice does not gather duplicates.
    objectives.clear();
    for (const ObjectiveEntry& entry : entries) {
        auto objective = MakeObjective(entry);
        if (!objective) {
            // The kind can be dereferenced because MakeObjective gives null only for an entry that
            // has one.
            archive.Fail("objectives: unknown objective kind '" + *entry.type +
                         "' (kinds that point at parts of the room are authored on the room scene's layouts)");
        }
        // Tested on the entry, so a negative count is refused for any kind, even one that does not
        // use it.
        if (entry.nbFullTurn && *entry.nbFullTurn < 0) archive.Fail("objectives: \"nbFullTurn\" must not be negative");
        objectives.push_back(std::move(objective));
    }
    if (const auto problem = FindProblem()) archive.Fail(problem->field + ": " + problem->text);
}

} // namespace Cindral::Dungeon::Exploration
