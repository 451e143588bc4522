#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// An animation with an effect made at the node (plus `offset`), after `durationBefore` or,
// with "OnEvent", at the model's key-frame call. Fields: "name", "durationBefore",
// "durationAfter", "fx" (a template path), "offset", "OnEvent".
class AnimViewerEventSimpleWithFX : public AnimViewerEvent {
public:
    AnimViewerEventSimpleWithFX() = default;
    AnimViewerEventSimpleWithFX(std::string showName, std::string name, float durationBefore, float durationAfter);

    std::string name;
    float durationBefore = 0.0f;
    float durationAfter = 0.0f;
    std::string fx;
    glm::vec3 offset{0.0f};
    bool OnEvent = false;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
