#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// The hovering idle (variant 3 of the idle blend) with the jetpack's effects played beside it
// on the entity. Field: "pointName".
class AnimViewerEventJetpackIdle : public AnimViewerEvent {
public:
    AnimViewerEventJetpackIdle() = default;
    explicit AnimViewerEventJetpackIdle(std::string showName);

    std::string pointName;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // Trail, take-off and landing effects over 5 s.
    Brasswick::Engine::Routine PlayFX(Dungeon::Entities::Node* node);
};

} // namespace Cindral::Tools
