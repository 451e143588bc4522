#include "entities/EntityControllableBehaviorInfo.h"

#include "entities/NodeControllableData.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Entities {

void EntityControllableBehaviorInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("behaviorTree", behaviorTree);
    archive.Field("description", description);
    // The tree resolves as the profile is read, so a definition or a save naming a tree that is
    // not there fails to load instead of giving units that cannot play.
    if (archive.IsReading() && NodeControllableData::HasBehaviourTrees() &&
        !NodeControllableData::FindBehaviourTree(behaviorTree)) {
        archive.Fail("behaviorTree: no behaviour tree " + Saves::SaveChecks::Show(behaviorTree));
    }
}

} // namespace Cindral::Dungeon::Entities
