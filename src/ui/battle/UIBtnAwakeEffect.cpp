/*
 * Feeds the button's description lines to the cursor tooltip when the pointer enters and hides the
 * tooltip when it leaves, through handlers joined in the constructor.
 */
#include "ui/battle/UIBtnAwakeEffect.h"

#include "ui/mission/UIManager.h"
#include "ui/mission/UIMouseInfo.h"

namespace Cindral::Dungeon::UI {

namespace {
constexpr Brasswick::Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}

UIBtnAwakeEffect::UIBtnAwakeEffect()
{
    OnEnter.Add({this, &UIBtnAwakeEffect::ShowDescription});
    OnExit.Add({this, &UIBtnAwakeEffect::HideDescription});
}

UIBtnAwakeEffect::~UIBtnAwakeEffect() = default;

void UIBtnAwakeEffect::ShowDescription(STATE /*state*/)
{
    UIMouseInfo* info = UIManager::GetUI<UIMouseInfo>();
    // Without a tooltip in the UI, hovering simply does nothing.
    if (!info) return;
    for (const std::string& line : descriptions) info->AddLine(line, kWhite);
    info->Show();
}

void UIBtnAwakeEffect::HideDescription()
{
    if (UIMouseInfo* info = UIManager::GetUI<UIMouseInfo>()) info->Hide();
}

} // namespace Cindral::Dungeon::UI
