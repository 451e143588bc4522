#include "tasks/events/DungeonEventDialog.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventDialogInfo.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<DungeonEventDialogInfo> DungeonEventDialog::GetDialogInfo(Entities::INodeDungeonEvent* node) const
{
    auto info = std::make_shared<DungeonEventDialogInfo>(node, this);
    for (const auto& choice : choices) {
        if (choice) info->AddAction(std::make_shared<DungeonEventDialogActionInfo>(choice, true));
    }
    return info;
}

void DungeonEventDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    UniqueObject::Serialize(archive);
    archive.Field("description", description);
    archive.Field("choices", choices);
}

} // namespace Cindral::Dungeon::Exploration
