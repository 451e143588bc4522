/*
 * Scrolls a grid when a button is selected: the item's index is rounded down to the start of its
 * row, and the subclass's RowValue turns that into a bar position or declines to move it. The item
 * is found by path, as it need not be the button's own object.
 */
#include "ui/buttons/UiButtonGamepadScrollbarGrid.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Scrollbar.h"

namespace Cindral::Dungeon::UI {

void UiButtonGamepadScrollbarGrid::OnGamepadEvent(Brasswick::UI::UiButton&, Brasswick::UI::UiButton::EVENT event)
{
    if (event != Brasswick::UI::UiButton::EVENT::ON_SELECT) return;
    Brasswick::Engine::Scrollbar* bar = scrollbar.AtPath(*this, "UiButtonGamepadScrollbarGrid", "scrollbar");
    const Brasswick::Engine::GameObject* item = InGridTransform.AtPath(*this, "UiButtonGamepadScrollbarGrid", "InGridTransform");
    if (!bar || !item || !item->Parent()) return;
    const int n = static_cast<int>(item->Parent()->ChildCount());
    const int i = static_cast<int>(item->SiblingIndex());
    // Integer division drops the column: with rowCount 4, index 6 gives 6 / 4 * 4 = 4.
    const int r = i / rowCount * rowCount;
    if (const std::optional<float> value = RowValue(r, n)) bar->SetValue(*value);
}

void UiButtonGamepadScrollbarGrid::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    rowCount = ReadRowCount(fields, rowCount);
    scrollbar.path = fields.GetString("scrollbar", scrollbar.path);
    InGridTransform.path = ReadRequiredPath(fields, "InGridTransform");
    oneMinus = fields.GetBool("oneMinus", oneMinus);
}

} // namespace Cindral::Dungeon::UI
