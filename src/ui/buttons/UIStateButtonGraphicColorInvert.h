#pragma once

#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"

namespace Cindral::Dungeon::UI {

// Swaps the colours of an icon and its background in the states its table marks: two marked
// states in a row swap them there and back; an unmarked state swaps them back once.
class UIStateButtonGraphicColorInvert : public UIStateButtonEffect {
public:
    struct UIStateButtonInvertMapper : UIStateButtonMapper<bool> {};

    Brasswick::UI::UiButtonReference<Brasswick::Engine::Graphic> icon;
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Graphic> background;
    UIStateButtonInvertMapper map;
    bool inverted = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIStateButtonGraphicColorInvert"; }

private:
    void OnChangeState(UIStateButton::STATE state);
    void Swap();
};

} // namespace Cindral::Dungeon::UI
