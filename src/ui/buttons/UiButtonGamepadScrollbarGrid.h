#pragma once

#include "ui/buttons/UiButtonGamepadCompanion.h"

#include <optional>

namespace Brasswick::Engine {
class GameObject;
class Scrollbar;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// Base of the scrollbars of row grids: on selection the item's row is found from its place in
// the grid (`InGridTransform` among its siblings, `rowCount` per row) and the subclass turns
// the row's first index r and the item count n into the scrollbar's value.
// Fields: "rowCount" (at least 1), "scrollbar" (path), "InGridTransform" (path, required;
// "." for the button's own object), "oneMinus".
class UiButtonGamepadScrollbarGrid : public UiButtonGamepadCompanion {
public:
    int rowCount = 1;
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Scrollbar> scrollbar;
    Brasswick::UI::UiButtonReference<Brasswick::Engine::GameObject> InGridTransform;
    bool oneMinus = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    // The value for the row starting at r in a grid of n items; none leaves the bar alone.
    virtual std::optional<float> RowValue(int r, int n) const = 0;

    void OnGamepadEvent(Brasswick::UI::UiButton& button, Brasswick::UI::UiButton::EVENT event) override;
};

} // namespace Cindral::Dungeon::UI
