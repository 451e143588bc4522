#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// A cutscene made of clips: it knows how it ends, played through or skipped whole.
class Sequence : public Brasswick::Engine::Component {
public:
    // The last clip has ended.
    virtual void End() = 0;
    // The player held the skip-all gesture.
    virtual void EndSkip() = 0;
};

} // namespace Cindral::Scene
