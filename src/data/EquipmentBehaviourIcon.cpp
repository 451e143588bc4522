#include "data/EquipmentBehaviourIcon.h"

#include "data/ContentPicture.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourIcon::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("icon", icon);
    archive.Field("iconBig", iconBig);
    // A content file's pictures are pictures of the content: one that is not there refuses the
    // item instead of drawing a blank tile in the storage and the tooltips.
    CheckContentPicture(archive, "icon", icon);
    CheckContentPicture(archive, "iconBig", iconBig);
}

} // namespace Cindral::Dungeon::Data
