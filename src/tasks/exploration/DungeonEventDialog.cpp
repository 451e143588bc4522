/*
 * Archives a dialog page through its UniqueObject base alone, adding no fields of its own.
 */
#include "tasks/exploration/DungeonEventDialog.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    UniqueObject::Serialize(archive);
}

} // namespace Cindral::Dungeon::Exploration
