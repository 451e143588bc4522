/*
 * Declares a state effect that recolours a single label. The loaded fields name the label, the
 * duration and the colours, and each state change looks up one colour among them.
 */
#pragma once

#include "platform/util/Color.h"
#include "ui/buttons/UIStateButtonStateEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// Tweens one label's colour to the state's colour.
class UIStateButtonTextColorEffect : public UIStateButtonStateEffect {
public:
    struct Mapper : UIStateButtonMapper<Brasswick::Engine::Color> {};

    Brasswick::UI::UiButtonReference<Brasswick::Engine::Label> target;
    // Seconds.
    float tweenSpeed = 0.0f;
    // One colour per button state, read by OnChangeState.
    Mapper stateMap;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnChangeState(UIStateButton::STATE state) override;
    std::string_view Who() const override { return "UIStateButtonTextColorEffect"; }
};

} // namespace Cindral::Dungeon::UI
