/*
 * Passes the held dialog to the event; only the event is required, not the dialog.
 */
#include "gameeffects/GameEffectINodeDungeonEventUpdateDialog.h"

#include "entities/INodeDungeonEvent.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeDungeonEventUpdateDialog::Apply()
{
    Require(item, "dungeon event").SetEventDialog(dialog);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
