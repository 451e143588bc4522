/*
 * Loads and saves a glyph, the fields of its content asset base first and its own after them.
 */
#include "tasks/events/Glyph.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

Glyph::Glyph() = default;
Glyph::~Glyph() = default;

void Glyph::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("illustration", illustration);
    // Entries may be null, so code that walks the list must test each.
    archive.Field("actions", actions);
    archive.Field("percentAvailable", percentAvailable);
    archive.Field("isReward", isReward);
}

} // namespace Cindral::Dungeon::Exploration
