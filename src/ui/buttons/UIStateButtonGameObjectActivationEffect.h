/*
 * Declares an effect whose target list and per-state flags are loaded from authored fields and
 * then read on each state change.
 */
#pragma once

#include "ui/buttons/UIStateButtonStateEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"

namespace Cindral::Dungeon::UI {

// Sets its objects active or inactive by the button's state.
class UIStateButtonGameObjectActivationEffect : public UIStateButtonStateEffect {
public:
    // Adds nothing to the table; LoadStateButtonMapper still deduces bool from its base.
    struct Mapper : UIStateButtonMapper<bool> {};

    Targets<Brasswick::Engine::GameObject> target;
    Mapper stateMap;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnChangeState(UIStateButton::STATE state) override;
    std::string_view Who() const override { return "UIStateButtonGameObjectActivationEffect"; }
};

} // namespace Cindral::Dungeon::UI
