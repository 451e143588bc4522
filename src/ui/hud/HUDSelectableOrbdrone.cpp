/*
 * Switches the mark's object on or off and keeps no state of its own.
 */
#include "ui/hud/HUDSelectableOrbdrone.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void HUDSelectableOrbdrone::Show() { GetGameObject()->SetActive(true); }

void HUDSelectableOrbdrone::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
