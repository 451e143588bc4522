#include "tasks/exploration/RoomTemplate.h"

#include "hub/ObjectiveBattle.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

namespace Cindral::Dungeon::Exploration {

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
            auto objective = std::make_shared<Hub::ObjectiveBattle>();
            objective->guid = guid;
            read.objectives.push_back(std::move(objective));
        }
    }
    if (const auto problem = read.FindProblem()) fields.Fail(problem->field, problem->text);
    data = std::move(read);
}

} // namespace Cindral::Dungeon::Exploration
