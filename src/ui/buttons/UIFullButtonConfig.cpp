/*
 * Hands the four sprite names to the archive under fixed keys, after the base asset's own fields.
 */
#include "ui/buttons/UIFullButtonConfig.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::UI {

void UIFullButtonConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("background", background);
    archive.Field("icon", icon);
    archive.Field("border", border);
    archive.Field("halo", halo);
}

} // namespace Cindral::Dungeon::UI
