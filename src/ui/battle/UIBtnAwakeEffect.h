#pragma once

#include "ui/buttons/UIIconButton.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {

// One modifier in force beside the awakening gauge: its icon, and its description in the cursor
// tooltip while hovered.
class UIBtnAwakeEffect : public UIIconButton {
public:
    UIBtnAwakeEffect();
    ~UIBtnAwakeEffect() override;

    // The tooltip's lines, in order.
    std::vector<std::string> descriptions;

    void SetDescription(std::vector<std::string> lines) { descriptions = std::move(lines); }
    // The lines in white in the cursor tooltip, shown.
    void ShowDescription(STATE state);
    void HideDescription();
};

} // namespace Cindral::Dungeon::UI
