#pragma once

#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"
#include "platform/util/Color.h"

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// Tweens its images' colour to the state's colour.
class UIStateButtonImageColorEffect : public UIStateButtonEffect {
public:
    struct Mapper : UIStateButtonMapper<Brasswick::Engine::Color> {};

    Targets<Brasswick::Engine::Image> target;
    // Seconds.
    float tweenSpeed = 0.1f;
    Mapper stateMap;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIStateButtonImageColorEffect"; }

private:
    void OnChangeState(UIStateButton::STATE state);
};

} // namespace Cindral::Dungeon::UI
