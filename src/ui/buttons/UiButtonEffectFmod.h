#pragma once

#include "framework/UI/Buttons/Effects/UiButtonEffect.h"
#include "ui/buttons/UiButtonEffectDataFmod.h"

namespace Cindral::Dungeon::UI {

// A sound per state: entering a state plays its event once at the button.
class UiButtonEffectFmod : public Brasswick::UI::UiButtonEffect<UiButtonEffectDataFmod> {
protected:
    void Preview(Brasswick::UI::UiButton::STATE state) override { Begin(state); }
    void Begin(Brasswick::UI::UiButton::STATE state) override;
    void End(Brasswick::UI::UiButton::STATE) override {}
};

} // namespace Cindral::Dungeon::UI
