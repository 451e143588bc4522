#pragma once

#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"

namespace Cindral::Dungeon::UI {

// Sets its objects active or inactive by the button's state.
class UIStateButtonGameObjectActivationEffect : public UIStateButtonEffect {
public:
    struct Mapper : UIStateButtonMapper<bool> {};

    Targets<Brasswick::Engine::GameObject> target;
    Mapper stateMap;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIStateButtonGameObjectActivationEffect"; }

private:
    void OnChangeState(UIStateButton::STATE state);
};

} // namespace Cindral::Dungeon::UI
