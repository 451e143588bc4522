#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UiButtonGamepadControl.h"

#include <string>

namespace Brasswick::Engine {
class Slider;
}

namespace Cindral::Dungeon::UI {

// Moves a slider with the left stick while its button has the focus. Past half a push the
// value steps each frame by `incrementalValue` times the time held (up to 0.3 s), so a tap
// nudges it and a hold speeds up; a sound marks the moves, no closer than its delay.
// Fields: "slider" (path), "incrementalValue", "fmodEvtName", "fmodDelayBetweenSound".
class UiButtonGamepadControlSlider : public UiButtonGamepadControl {
public:
    static constexpr float kDeadZone = 0.5f;
    static constexpr float kMaxHeld = 0.3f;

    Brasswick::UI::UiButtonReference<Brasswick::Engine::Slider> slider;
    float incrementalValue = 1.0f;
    std::string fmodEvtName;
    float fmodDelayBetweenSound = 0.1f;
    float fmodDelayBetweenSoundElapsed = 0.0f;
    float timeLeft = 0.0f;
    float timeRight = 0.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnButtonStateUpdated(Brasswick::UI::UiButton::STATE state) override;
    void UpdateGamepad() override;
};

} // namespace Cindral::Dungeon::UI
