#include "tasks/exploration/RoomTemplate.h"

#include "hub/ObjectiveBattle.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

namespace Cindral::Dungeon::Exploration {

void RoomTemplate::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const auto roomTemplate = static_cast<RoomTemplateData::TEMPLATE>(fields.GetInt("template", 0));
    if (!RoomTemplateData::IsValid(roomTemplate)) fields.Fail("template", "must be a template number from 0 to 9");
    data.roomTemplate = roomTemplate;
    data.armyCapacityConstraint = fields.GetBool("armyCapacityConstraint", false);
    data.armyCapacityConstraintValue = fields.GetInt("armyCapacityConstraintValue", 0);

    data.objectives.clear();
    if (!fields.Has("objectives")) return;
    const nlohmann::json& list = fields.Json().at("objectives");
    if (!list.is_array()) fields.Fail("objectives", "expected a list");
    for (const nlohmann::json& entry : list) {
        const auto guidText = entry.is_object() ? entry.find("guid") : entry.end();
        Brasswick::Engine::Guid guid;
        if (!entry.is_object() || guidText == entry.end() || !guidText->is_string() ||
            !Brasswick::Engine::Guid::TryParse(guidText->get<std::string>(), guid) || guid.IsEmpty()) {
            fields.Fail("objectives", "every objective needs a GUID text as \"guid\"");
        }
        auto objective = std::make_shared<Hub::ObjectiveBattle>();
        objective->guid = guid;
        data.objectives.push_back(std::move(objective));
    }
}

} // namespace Cindral::Dungeon::Exploration
