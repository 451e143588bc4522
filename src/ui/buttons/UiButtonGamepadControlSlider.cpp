/*
 * Moves a slider from the stick's horizontal axis, in steps that grow with the time the stick is
 * held to one side. Each direction has its own timer, and both are cleared in the dead zone or
 * when the button's state updates. A separate countdown spaces out the sound.
 */
#include "ui/buttons/UiButtonGamepadControlSlider.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/core/Time.h"
#include "platform/input/InputMapping.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::UI {

void UiButtonGamepadControlSlider::OnButtonStateUpdated(Brasswick::UI::UiButton::STATE)
{
    timeLeft = 0.0f;
    timeRight = 0.0f;
    fmodDelayBetweenSoundElapsed = 0.0f;
}

void UiButtonGamepadControlSlider::UpdateGamepad()
{
    Brasswick::Engine::Slider* target = slider.AtPath(*this, "UiButtonGamepadControlSlider", "slider");
    if (!target) return;
    const float axis = player->GetAxis(ControllerManager::GetActionId(MAPPING::LEFT_STICK_HORIZONTAL));
    if (std::fabs(axis) < kDeadZone) {
        timeLeft = 0.0f;
        timeRight = 0.0f;
        return;
    }
    const float dt = Brasswick::Engine::Time::DeltaTime();
    const bool right = axis >= 0.0f;
    // The pushed side's timer runs on while the other is cleared, so reversing starts again from a
    // small step.
    float& held = right ? timeRight : timeLeft;
    (right ? timeLeft : timeRight) = 0.0f;
    const float before = held;
    held += dt;
    // With incrementalValue 1 and frames of 0.1 s the steps are 0.1, 0.2, 0.3, and then stay at
    // 0.3.
    const float step = incrementalValue * std::clamp(before + dt, 0.0f, kMaxHeld) * (right ? 1.0f : -1.0f);

    const float old = target->Value();
    const float wanted = std::clamp(old + step, target->MinValue(), target->MaxValue());
    target->SetValue(wanted);

    fmodDelayBetweenSoundElapsed -= dt;
    // The value is read back from the slider, so pushing against an end that is already reached
    // makes no sound.
    if (target->Value() != old && fmodDelayBetweenSoundElapsed <= 0.0f) {
        Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), fmodEvtName);
        fmodDelayBetweenSoundElapsed = fmodDelayBetweenSound;
    }
}

void UiButtonGamepadControlSlider::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    slider.path = fields.GetString("slider", slider.path);
    incrementalValue = fields.GetFloat("incrementalValue", incrementalValue);
    fmodEvtName = fields.GetString("fmodEvtName", fmodEvtName);
    fmodDelayBetweenSound = fields.GetFloat("fmodDelayBetweenSound", fmodDelayBetweenSound);
}

} // namespace Cindral::Dungeon::UI
