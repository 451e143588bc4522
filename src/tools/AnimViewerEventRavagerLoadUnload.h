#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Loads or unloads a ravager'\''s weapon at once. Fields: "load", "heavy".
class AnimViewerEventRavagerLoadUnload : public AnimViewerEvent {
public:
    AnimViewerEventRavagerLoadUnload() = default;
    explicit AnimViewerEventRavagerLoadUnload(std::string showName);

    bool load = false;
    bool heavy = false;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
