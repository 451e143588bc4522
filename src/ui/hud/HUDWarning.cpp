/*
 * Ties the mark's visibility to its object's active state and keeps no flag of its own.
 */
#include "ui/hud/HUDWarning.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void HUDWarning::Show() { GetGameObject()->SetActive(true); }

void HUDWarning::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
