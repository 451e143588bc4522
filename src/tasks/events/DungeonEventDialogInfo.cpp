/*
 * Finds the picture and the text of one dialog page when they are asked for, from the placed
 * event, its dialog and the running mission. Missing pieces lead to a fallback or an empty result,
 * so a page without a node or a dialog can still be asked.
 */
#include "tasks/events/DungeonEventDialogInfo.h"

#include "entities/CindralLibrary.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/SectorConfig.h"
#include "hub/Mission.h"
#include "platform/ui/UISpriteAtlas.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Exploration {

// Both pointers may be null and are kept without ownership, so the node and the dialog must
// outlive this page.
DungeonEventDialogInfo::DungeonEventDialogInfo(Entities::INodeDungeonEvent* node, const DungeonEventDialog* dialog)
    : nodeEvent(node), dungeonEventDialog(dialog)
{
}

std::shared_ptr<Brasswick::Engine::Sprite> DungeonEventDialogInfo::GetIllustration() const
{
    const std::shared_ptr<DungeonEvent> event = nodeEvent ? nodeEvent->GetDungeonEvent() : nullptr;
    // Ends the search once the event claims a picture: whatever it returns is the answer, and the
    // sector is not tried after it.
    if (event && event->HasIllustration()) return event->GetIllustration();
    const Entities::CindralLibrary* library = Entities::CindralLibrary::Instance();
    const std::shared_ptr<Hub::Mission>& mission = DungeonManager::Mission();
    // The sector is looked up by the mission's tileset, which needs both the library and a
    // mission.
    const std::shared_ptr<Entities::SectorConfig> sector = library && mission ? library->GetSectorConfig(mission->tileset) : nullptr;
    if (!sector || sector->sectorIllustration.empty()) return nullptr;
    return Brasswick::Engine::UISpriteAtlas::Find(sector->sectorIllustration);
}

std::string DungeonEventDialogInfo::GetDescription() const
{
    if (!dungeonEventDialog || dungeonEventDialog->descriptions.empty()) return {};
    // Only the first entry counts: if it is spoken and the second is not, the result is still
    // empty.
    const auto& first = dungeonEventDialog->descriptions.front();
    // A spoken first line goes to the story dialog, not the event panel.
    if (!first || first->character) return {};
    return first->description;
}

} // namespace Cindral::Dungeon::Exploration
