#pragma once

#include "ui/mission/UIExploEventAction.h"

namespace Cindral::Dungeon::UI {

// A glyph choice of an event page: its number and the choice. Its click plays the choice's
// sound and the device's validation sound.
class UIExploEventActionGlyph : public UIExploEventAction {
public:
    static constexpr const char* kValidationSound = "event:/UI/UI_EXPLORATION/M_EXPLO_Validation_PANNEAUX_DEVICE";

    void Initialize(std::shared_ptr<Info> choice, int number) override;

protected:
    void PlayClickSound() override;
};

} // namespace Cindral::Dungeon::UI
