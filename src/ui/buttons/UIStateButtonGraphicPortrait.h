#pragma once

#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"

namespace Brasswick::Engine {
class Graphic;
}

namespace Cindral::Dungeon::UI {

// Fades a portrait's graphics to the state's alpha, from the first change on.
class UIStateButtonGraphicPortrait : public UIStateButtonEffect {
public:
    struct Mapper : UIStateButtonMapper<float> {};

    Targets<Brasswick::Engine::Graphic> target;
    // Seconds.
    float tweenSpeed = 0.0f;
    Mapper stateMap;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIStateButtonGraphicPortrait"; }

private:
    void OnChangeState(UIStateButton::STATE state);
};

} // namespace Cindral::Dungeon::UI
