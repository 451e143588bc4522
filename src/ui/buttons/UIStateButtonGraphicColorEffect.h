#pragma once

#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"
#include "platform/util/Color.h"

namespace Brasswick::Engine {
class Graphic;
}

namespace Cindral::Dungeon::UI {

// Tweens its graphics' colour to the state's colour.
class UIStateButtonGraphicColorEffect : public UIStateButtonEffect {
public:
    struct Mapper : UIStateButtonMapper<Brasswick::Engine::Color> {};

    Targets<Brasswick::Engine::Graphic> target;
    // Seconds.
    float tweenSpeed = 0.0f;
    Mapper stateMap;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIStateButtonGraphicColorEffect"; }

private:
    void OnChangeState(UIStateButton::STATE state);
};

} // namespace Cindral::Dungeon::UI
