#pragma once

#include "platform/routines/WaitObject.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox {

// Waits while any sub-lane of any lane of the global timeline holds a step (the playing one
// included). Stateless, so the rules share Default.
class WaitUntilTimelineEmpty final : public Brasswick::Engine::WaitObject {
public:
    static const std::shared_ptr<WaitUntilTimelineEmpty> Default;

    bool KeepWaiting() override;
};

} // namespace Cindral::Dungeon::Blackbox
