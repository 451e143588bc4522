#pragma once

#include "platform/util/Color.h"
#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Fills the cursor tooltip (UIMouseInfo) with three rows, in order, each text in its colour (an
// empty text gives an empty row), then shows it; done at once. Rows add up until the tooltip's
// hide step.
class StepUIMouseInfoShow : public StepUIElement {
public:
    // The colours offered to the steps' makers.
    static inline const Brasswick::Engine::Color infoColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const Brasswick::Engine::Color errorColor{1.0f, 0.0f, 0.0f, 1.0f};

    StepUIMouseInfoShow(std::string line1, std::string line2, std::string line3,
                        Brasswick::Engine::Color colorLine1 = infoColor, Brasswick::Engine::Color colorLine2 = infoColor,
                        Brasswick::Engine::Color colorLine3 = infoColor);

protected:
    void Start() override;

private:
    std::string line1;
    Brasswick::Engine::Color colorLine1;
    std::string line2;
    Brasswick::Engine::Color colorLine2;
    std::string line3;
    Brasswick::Engine::Color colorLine3;
};

} // namespace Cindral::Dungeon::Timelines
