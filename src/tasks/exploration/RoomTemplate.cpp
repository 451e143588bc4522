#include "tasks/exploration/RoomTemplate.h"

#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "hub/ObjectiveKillVelkhor.h"
#include "hub/ObjectiveSurvive.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

namespace Cindral::Dungeon::Exploration {

namespace {

// The objective an entry names by its "$type"; a plain objective without one. The kinds that
// point at parts of the room (targets, zones, props) are not read from here yet.
std::shared_ptr<Hub::ObjectiveBattle> MakeObjective(const Brasswick::Engine::FieldReader& fields, const nlohmann::json& entry)
{
    const auto kind = entry.find("$type");
    if (kind == entry.end()) return std::make_shared<Hub::ObjectiveBattle>();
    if (!kind->is_string()) fields.Fail("objectives", "an objective's \"$type\" must be a text");
    const std::string name = kind->get<std::string>();
    std::shared_ptr<Hub::ObjectiveBattle> objective;
    if (name == "ObjectiveKillAllEnemies") {
        objective = std::make_shared<Hub::ObjectiveKillAllEnemies>();
    } else if (name == "ObjectiveKillVelkhor") {
        objective = std::make_shared<Hub::ObjectiveKillVelkhor>();
    } else if (name == "ObjectiveSurvive") {
        auto survive = std::make_shared<Hub::ObjectiveSurvive>();
        const auto turns = entry.find("nbFullTurn");
        if (turns != entry.end()) {
            if (!turns->is_number_integer() || turns->get<long long>() < 0 || turns->get<long long>() > 1000000) {
                fields.Fail("objectives", "\"nbFullTurn\" must be a whole number of turns, not negative");
            }
            survive->nbFullTurn = turns->get<int>();
        }
        objective = survive;
    } else {
        fields.Fail("objectives", "unknown objective kind '" + name + "'");
    }
    const auto term = entry.find("objectiveName");
    if (term != entry.end()) {
        if (!term->is_string()) fields.Fail("objectives", "\"objectiveName\" must be a text");
        objective->objectiveName = term->get<std::string>();
    }
    return objective;
}

} // namespace

void RoomTemplate::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    RoomTemplateData read;
    read.roomTemplate = static_cast<RoomTemplateData::TEMPLATE>(fields.GetInt("template", 0));
    read.awakeningConstraint = fields.GetBool("awakeningConstraint", false);
    read.awakeningConstraintValue = fields.GetInt("awakeningConstraintValue", 0);
    read.armyCapacityConstraint = fields.GetBool("armyCapacityConstraint", false);
    read.armyCapacityConstraintValue = fields.GetInt("armyCapacityConstraintValue", 0);
    read.onlyForTesting = fields.GetBool("onlyForTesting", false);

    if (fields.Has("objectives")) {
        const nlohmann::json& list = fields.Json().at("objectives");
        if (!list.is_array()) fields.Fail("objectives", "expected a list");
        for (const nlohmann::json& entry : list) {
            const auto guidText = entry.is_object() ? entry.find("guid") : entry.end();
            Brasswick::Engine::Guid guid;
            if (!entry.is_object() || guidText == entry.end() || !guidText->is_string() ||
                !Brasswick::Engine::Guid::TryParse(guidText->get<std::string>(), guid)) {
                fields.Fail("objectives", "every objective needs a GUID text as \"guid\"");
            }
            auto objective = MakeObjective(fields, entry);
            objective->guid = guid;
            read.objectives.push_back(std::move(objective));
        }
    }
    if (const auto problem = read.FindProblem()) fields.Fail(problem->field, problem->text);
    data = std::move(read);
}

} // namespace Cindral::Dungeon::Exploration
