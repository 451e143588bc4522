#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Two animations in a row (begin for `duration`, end for `durationAfter`, then a pause of
// `durationEnd`), moving the model by `moveDirection` over `duration` when `moveSpeed` is above 0.
// Fields: "nameBegin", "duration", "nameEnd", "durationAfter", "durationEnd".
class AnimViewerEventDouble : public AnimViewerEvent {
public:
    AnimViewerEventDouble() = default;
    AnimViewerEventDouble(std::string showName, std::string nameBegin, float duration, std::string nameEnd,
                          float durationAfter, float durationEnd);

    std::string nameBegin;
    float duration = 0.0f;
    std::string nameEnd;
    float durationAfter = 0.0f;
    float durationEnd = 0.0f;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
