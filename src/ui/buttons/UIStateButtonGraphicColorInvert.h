#pragma once

#include "ui/buttons/UIStateButtonStateEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"

namespace Cindral::Dungeon::UI {

// Swaps the colours of an icon and its background in the states its table marks: two marked
// states in a row swap them there and back; an unmarked state swaps them back once.
class UIStateButtonGraphicColorInvert : public UIStateButtonStateEffect {
public:
    struct UIStateButtonInvertMapper : UIStateButtonMapper<bool> {};

    Brasswick::UI::UiButtonReference<Brasswick::Engine::Graphic> icon;
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Graphic> background;
    UIStateButtonInvertMapper map;
    bool inverted = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnChangeState(UIStateButton::STATE state) override;
    std::string_view Who() const override { return "UIStateButtonGraphicColorInvert"; }

private:
    void Swap();
};

} // namespace Cindral::Dungeon::UI
