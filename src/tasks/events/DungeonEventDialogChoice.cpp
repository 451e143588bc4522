#include "tasks/events/DungeonEventDialogChoice.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogChoice::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("choiceName", choiceName);
    archive.Field("choiceDesc", choiceDesc);
    archive.Field("isGlyph", isGlyph);
    archive.Field("fmodEventClick", fmodEventClick);
    archive.Field("actions", actions);
}

} // namespace Cindral::Dungeon::Exploration
