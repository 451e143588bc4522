#pragma once

#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Flashes the mission screen's full-screen effect (UIPostFX) with the material for the
// duration, after the refused-action sound on the effect's object when asked; done at once.
class StepUIPostFXShow : public StepUIElement {
public:
    static constexpr const char* IMPOSSIBLE_SFX = "event:/UI/M_UI_bouton_impossible_Fight";

    StepUIPostFXShow(std::string material, float duration, bool impossibleSfx);

    const std::string& GetMaterial() const { return material; }
    float GetDuration() const { return duration; }
    bool GetImpossibleSfx() const { return impossibleSfx; }

protected:
    void Start() override;

private:
    std::string material;
    float duration;
    bool impossibleSfx;
};

} // namespace Cindral::Dungeon::Timelines
