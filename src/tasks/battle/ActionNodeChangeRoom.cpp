/*
 * Writes one line describing a node's room change to the call recorder, and alters neither the
 * node nor the room.
 */
#include "tasks/battle/ActionNodeChangeRoom.h"

#include "blackbox/StandInCalls.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/Room.h"

#include <string>

namespace Cindral::Dungeon::Battle::Actions {

void ActionNodeChangeRoom::ManageGameEffects()
{
    const Brasswick::Engine::GameObject* object = item ? item->GetGameObject() : nullptr;
    const Brasswick::Engine::GameObject* roomObject = room ? room->GetGameObject() : nullptr;
    // The text is built only while recording. A node named A without a room gives
    // "ActionNodeChangeRoom A none"; a missing node object is written as "(none)", with
    // parentheses, unlike a missing room.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionNodeChangeRoom " + (object ? object->Name() : std::string("(none)")) + " " +
                                 (roomObject ? roomObject->Name() : std::string("none")));
}

} // namespace Cindral::Dungeon::Battle::Actions
