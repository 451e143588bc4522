#include "ui/battle/UIBtnDelay.h"

#include "ui/UIManager.h"

namespace Cindral::Dungeon::UI {

void UIBtnDelay::Awake() { ::Cindral::UI::UIManager::RegisterUI(this); }

void UIBtnDelay::OnDestroy() { ::Cindral::UI::UIManager::UnregisterUI(this); }

} // namespace Cindral::Dungeon::UI
