#include "hub/SkillTreeNodeData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void SkillTreeNodeData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("pointSpent", pointSpent);
    // A negative count would read as a node not bought while the points stay spent.
    if (archive.IsReading() && pointSpent < 0) archive.Fail("pointSpent is negative");
    archive.Field("chosenSlot", chosenSlot);
    if (archive.IsReading() && !IsValidSlot(chosenSlot)) archive.Fail("chosenSlot is not an equipment slot");
}

} // namespace Cindral::Hub
