/*
 * Moves a scrollbar to the selected button's relative place among its siblings. The base lets
 * events through only under the gamepad, and all but selection are ignored here.
 */
#include "ui/buttons/UiButtonGamepadScrollbar.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Scrollbar.h"

namespace Cindral::Dungeon::UI {

void UiButtonGamepadScrollbar::OnGamepadEvent(Brasswick::UI::UiButton& button, Brasswick::UI::UiButton::EVENT event)
{
    if (event != Brasswick::UI::UiButton::EVENT::ON_SELECT) return;
    Brasswick::Engine::Scrollbar* bar = scrollbar.AtPath(*this, "UiButtonGamepadScrollbar", "scrollbar");
    const Brasswick::Engine::GameObject* parent = button.GetGameObject()->Parent();
    if (!bar || !parent || parent->ChildCount() < 2) return;
    // The fourth of five siblings has index 3 and gives 3 / 4 = 0.75, or 0.25 with oneMinus. The
    // check for two children keeps the divisor above 0.
    const float x = static_cast<float>(button.GetGameObject()->SiblingIndex()) / static_cast<float>(parent->ChildCount() - 1);
    bar->SetValue(oneMinus ? 1.0f - x : x);
}

void UiButtonGamepadScrollbar::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    scrollbar.path = fields.GetString("scrollbar", scrollbar.path);
    oneMinus = fields.GetBool("oneMinus", oneMinus);
}

} // namespace Cindral::Dungeon::UI
