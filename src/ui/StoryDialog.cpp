/*
 * Reads and writes a dialog's message list after the base asset's own fields.
 */
#include "ui/StoryDialog.h"

#include "platform/serialization/Archive.h"

namespace Cindral::UI {

void StoryDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("messages", messages);
}

} // namespace Cindral::UI
