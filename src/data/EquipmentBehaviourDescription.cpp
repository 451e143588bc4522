/*
 * Archives the item's text keys and description lines, and binds each line to the item once the
 * base start has run.
 */
#include "data/EquipmentBehaviourDescription.h"

#include "data/LocalizableItems.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Archive.h"

#include <any>

namespace Cindral::Dungeon::Data {

EquipmentBehaviourDescription::EquipmentBehaviourDescription() = default;
EquipmentBehaviourDescription::~EquipmentBehaviourDescription() = default;

void EquipmentBehaviourDescription::Initialize()
{
    EquipmentBehaviour::Initialize();
    for (const auto& line : behaviourDescriptions) {
        // A null line is skipped. The std::any holds exactly the type of `equipment`, so a line
        // must cast it back to that same type.
        if (line) line->Initialize(std::any(equipment));
    }
}

void EquipmentBehaviourDescription::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("equipmentName", equipmentName);
    archive.Field("equipmentDescription", equipmentDescription);
    LocalizableItems::Field(archive, "behaviourDescriptions", behaviourDescriptions);
}

} // namespace Cindral::Dungeon::Data
