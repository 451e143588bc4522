/*
 * Switches the component's whole object on or off; repeating a call changes nothing further.
 */
#include "ui/battle/UIAwakeLevelSlot.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIAwakeLevelSlot::Show() { GetGameObject()->SetActive(true); }

void UIAwakeLevelSlot::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
