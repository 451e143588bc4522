#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// A jump: the jump animation, its trail, take-off and landing effects, then the landing.
// Fields: "duration", "pointName" (the point the trail hangs on).
class AnimViewerEventJetpack : public AnimViewerEvent {
public:
    AnimViewerEventJetpack() = default;
    explicit AnimViewerEventJetpack(std::string showName);

    float duration = 0.0f;
    std::string pointName;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
