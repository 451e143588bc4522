/*
 * Declares an event that sets one animator float, with a name and value that may come from the
 * constructor, from fields or from direct assignment.
 */
#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Sets one float parameter. Fields: "parameterName", "value".
class AnimViewerEventSetFloatParameter : public AnimViewerEvent {
public:
    AnimViewerEventSetFloatParameter() = default;
    AnimViewerEventSetFloatParameter(std::string parameterName, float value);

    // Read when PlayEvent runs, so a change between plays takes effect.
    std::string parameterName;
    float value = 0.0f;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
