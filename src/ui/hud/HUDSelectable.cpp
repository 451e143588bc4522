/*
 * Toggles the mark by activating or deactivating the game object it sits on.
 */
#include "ui/hud/HUDSelectable.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void HUDSelectable::Show() { GetGameObject()->SetActive(true); }

void HUDSelectable::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
