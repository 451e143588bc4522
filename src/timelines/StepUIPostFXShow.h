#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Flashes a full-screen effect for a while, with the impossible-action sound when asked;
// completes at once.
class StepUIPostFXShow : public Blackbox::Steps::Step {
public:
    static constexpr const char* IMPOSSIBLE_SFX = "event:/UI/M_UI_bouton_impossible_Fight";

    StepUIPostFXShow(std::string material, float duration, bool impossibleSfx);

    const std::string& GetMaterial() const { return material; }
    float GetDuration() const { return duration; }
    bool GetImpossibleSfx() const { return impossibleSfx; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string material;
    float duration;
    bool impossibleSfx;
};

} // namespace Cindral::Dungeon::Timelines
