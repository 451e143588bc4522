#pragma once

#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// The battle transition (UIPostFXBattle), into a battle or, reversed, out of it: its sound on
// the transition's object, the enemy overlay (UIPostFXVexils) for the duration when asked, the
// transition enabled and played, and both switched off again once the duration has passed
// (each only when the mission screen still holds it then). Holds its lane for the duration, or
// is done in its first frame when `instant`, the effect playing on by itself.
class StepUIPostFXMatrix : public StepUIElement {
public:
    static constexpr const char* SFX_IN = "event:/UI/UI_EXPLORATION/M_VFX_Matrix_Battle_In";
    static constexpr const char* SFX_OUT = "event:/UI/UI_EXPLORATION/M_VFX_Matrix_Battle_Out";

    StepUIPostFXMatrix(std::string material, float duration, bool reverse, bool instant, bool showVexil);

    const std::string& GetMaterial() const { return material; }
    // The duration given; the countdown does not change it.
    float GetDuration() const { return startDuration; }
    bool GetReverse() const { return reverse; }
    bool GetInstant() const { return instantTransition; }
    bool GetShowVexil() const { return showVexil; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;

private:
    std::string material;
    float startDuration;
    // Counted down from the duration.
    float duration;
    bool reverse;
    // The transition's own flag: done at once. The step stays on the lane's ordinary timing so
    // that a missing screen still gets its next frame.
    bool instantTransition;
    bool showVexil;
    // The transition was found and played: the step holds its lane (a missing overlay alone
    // does not shorten it).
    bool played = false;
};

} // namespace Cindral::Dungeon::Timelines
