#include "tasks/exploration/DungeonModifier.h"

#include "data/BuffPlayer.h"
#include "data/ContentPicture.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

DungeonModifier::DungeonModifier() = default;
DungeonModifier::~DungeonModifier() = default;

void DungeonModifier::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("description", description);
    archive.Field("icon", icon);
    archive.Field("vexilsBuffs", vexilsBuffs);
    // An icon is a picture of the content; one that is not there would draw a blank on the
    // gauge's button and the awakening panel. None at all keeps the button's back.
    Data::CheckContentPicture(archive, "icon", icon);
}

} // namespace Cindral::Dungeon::Exploration
