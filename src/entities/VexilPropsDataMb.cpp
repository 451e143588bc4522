#include "entities/VexilPropsDataMb.h"

#include <nlohmann/json.hpp>

namespace Cindral::Dungeon::Entities {

void VexilPropsDataMb::LoadEntity(const Brasswick::Engine::FieldReader& authored)
{
    EntityDataMb::LoadEntity(authored);
    // The reader has already logged the unknown GUID, naming the file and the field.
    const auto named = authored.Json().find("refData");
    namesMissingDefinition = named != authored.Json().end() && named->is_string() && !entity->RefData();
}

void VexilPropsDataMb::OnSetup()
{
    if (namesMissingDefinition) return;
    TakeRandomDefinition(RANDOM_DEFINITION::VEXIL_PROPS, "VexilPropsDataMb");
}

} // namespace Cindral::Dungeon::Entities
