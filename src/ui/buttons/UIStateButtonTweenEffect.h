#pragma once

#include "ui/buttons/UIStateButtonMapper.h"
#include "ui/buttons/UIStateButtonStateEffect.h"

namespace Cindral::Dungeon::UI {

// An effect that takes a list of targets to the state's value (an alpha or a colour) over its
// time, in seconds.
template <class TTarget, class TValue>
class UIStateButtonTweenEffect : public UIStateButtonStateEffect {
public:
    struct Mapper : UIStateButtonMapper<TValue> {};

    Targets<TTarget> target;
    float tweenSpeed = 0.0f;
    Mapper stateMap;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::UI
