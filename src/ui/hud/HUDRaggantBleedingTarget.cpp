/*
 * Shows and hides the mark by switching its own game object on and off.
 */
#include "ui/hud/HUDRaggantBleedingTarget.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void HUDRaggantBleedingTarget::Show() { GetGameObject()->SetActive(true); }

void HUDRaggantBleedingTarget::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
