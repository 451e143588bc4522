#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Scene {

// Switched on by a cinematic timeline: each time its object is enabled it sets the trigger
// "triggerName" on the animator of "animator" (a path); nothing without an animator.
class TimelineAnimatorParameterTrigger : public Brasswick::Engine::Component {
public:
    std::string animator;
    std::string triggerName;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Scene
