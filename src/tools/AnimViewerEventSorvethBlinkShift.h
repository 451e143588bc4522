#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

class AnimViewerEventListener;

// The blink-shift teleport: on a sorveth its own animation frames the dissolve, out and back
// in 0.4 s each.
class AnimViewerEventSorvethBlinkShift : public AnimViewerEvent {
public:
    AnimViewerEventSorvethBlinkShift() = default;
    explicit AnimViewerEventSorvethBlinkShift(std::string showName);

    Brasswick::Engine::ObjectRef<AnimViewerEventListener> eventListener;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    // Until the listener is raised; at once without one.
    Brasswick::Engine::Routine WaitForEvent();
};

} // namespace Cindral::Tools
