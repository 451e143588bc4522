#pragma once

#include "ui/buttons/UiButtonGamepadCompanion.h"

#include <optional>

namespace Cindral::Hub {
class UIBlueprint;
}

namespace Cindral::Dungeon::UI {

// Scrolls the blueprint storage, a list split into categories, to the focused tile. The tile's
// place is counted over the categories before and after its own (each its tiles plus a row),
// worked out at the first selection and kept: the first row of the first category shows the
// top (1), the last two rows of the last category the bottom (0).
// Fields: "rowCount" (at least 1), "uiBlueprint" (path of the tile, required), "oneMinus".
class UiButtonGamepadScrollbarStorage : public UiButtonGamepadCompanion {
public:
    int rowCount = 1;
    Brasswick::UI::UiButtonReference<Hub::UIBlueprint> uiBlueprint;
    bool oneMinus = false;
    std::optional<float> CachedScrollRatio;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnGamepadEvent(Brasswick::UI::UiButton& button, Brasswick::UI::UiButton::EVENT event) override;

private:
    // None when the tile does not sit in a category container of a category list.
    std::optional<float> ComputeRatio(const Hub::UIBlueprint& tile) const;
};

} // namespace Cindral::Dungeon::UI
