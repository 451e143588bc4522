#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Plays one animation to its end (the boolean of that name on, then off), after setting a
// float parameter when one is named. Fields: "name", "parameterName", "value".
class AnimViewerEventSimple : public AnimViewerEvent {
public:
    AnimViewerEventSimple() = default;
    AnimViewerEventSimple(std::string showName, std::string name);

    std::string name;
    std::string parameterName;
    float value = 0.0f;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
