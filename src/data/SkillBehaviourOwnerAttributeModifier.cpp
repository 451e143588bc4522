/*
 * Passes the attribute container through the archive as one field; InitializeKind rebuilds its
 * cache.
 */
#include "data/SkillBehaviourOwnerAttributeModifier.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void SkillBehaviourOwnerAttributeModifier::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("attributes", attributes);
}

} // namespace Cindral::Dungeon::Data
