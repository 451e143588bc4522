/*
 * Loads and saves the four audio event names as separate fields, so a skill can set some and leave
 * others empty.
 */
#include "data/SkillBehaviourSound.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void SkillBehaviourSound::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("selectionEvent", selectionEvent);
    archive.Field("useEvent", useEvent);
    archive.Field("cancelEvent", cancelEvent);
    archive.Field("hoverEvent", hoverEvent);
}

} // namespace Cindral::Dungeon::Data
