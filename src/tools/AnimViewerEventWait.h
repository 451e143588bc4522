/*
 * Declares an event that does nothing but wait, for a time set by constructor, field or
 * assignment.
 */
#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// A pause of `duration` seconds. Field: "duration".
class AnimViewerEventWait : public AnimViewerEvent {
public:
    AnimViewerEventWait() = default;
    // Explicit, so a bare float isn't silently converted into an event.
    explicit AnimViewerEventWait(float duration);

    float duration = 0.0f;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
