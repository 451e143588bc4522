/*
 * Passes the four sprite names to the archive under fixed keys, after the base asset has handled
 * its own fields.
 */
#include "ui/buttons/UIStateButtonSpriteSwapEffectConfig.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonSpriteSwapEffectConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("normal", normal);
    archive.Field("highlighted", highlighted);
    archive.Field("disabled", disabled);
    archive.Field("pressed", pressed);
}

} // namespace Cindral::Dungeon::UI
