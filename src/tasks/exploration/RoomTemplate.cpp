#include "tasks/exploration/RoomTemplate.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Exploration {

void RoomTemplate::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const auto value = static_cast<RoomTemplateData::TEMPLATE>(fields.GetInt("template", static_cast<int>(data.roomTemplate)));
    if (!RoomTemplateData::IsValid(value)) fields.Fail("template", "must be a template number (0 to 9)");
    data.roomTemplate = value;
}

} // namespace Cindral::Dungeon::Exploration
