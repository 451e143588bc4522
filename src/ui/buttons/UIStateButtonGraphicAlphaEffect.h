#pragma once

#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"

namespace Brasswick::Engine {
class Graphic;
}

namespace Cindral::Dungeon::UI {

// Fades its graphics' alpha to the state's value, the first change at once.
class UIStateButtonGraphicAlphaEffect : public UIStateButtonEffect {
public:
    struct Mapper : UIStateButtonMapper<float> {};

    Targets<Brasswick::Engine::Graphic> target;
    // Seconds.
    float tweenSpeed = 0.0f;
    Mapper stateMap;
    // Set by the first change, which shows its alpha at once.
    bool initialized = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIStateButtonGraphicAlphaEffect"; }

private:
    void OnChangeState(UIStateButton::STATE state);
};

} // namespace Cindral::Dungeon::UI
