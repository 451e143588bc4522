/*
 * Declares an event that keeps a single animation running for a set time, with settings that come
 * from the constructor or later from LoadFields.
 */
#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Holds a looping animation for `duration` seconds. Fields: "name", "duration".
class AnimViewerEventLoop : public AnimViewerEvent {
public:
    AnimViewerEventLoop() = default;
    AnimViewerEventLoop(std::string showName, std::string name, float duration);

    // The animator bool that is raised and lowered, not the event's display name.
    std::string name;
    float duration = 0.0f;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
