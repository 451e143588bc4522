/*
 * Passes the one authored flag through the archive under the same name as its field.
 */
#include "data/EquipmentBehaviourMainBar.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourMainBar::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("displayInSkillBar", displayInSkillBar);
}

} // namespace Cindral::Dungeon::Data
