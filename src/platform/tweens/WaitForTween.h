#pragma once

#include "platform/routines/WaitObject.h"
#include "platform/tweens/Tween.h"

#include <memory>

namespace Brasswick::Engine {

// Holds a routine until the tween or sequence has completed or been killed (or its target
// died). A null tween does not wait.
class WaitForTween : public WaitObject {
public:
    explicit WaitForTween(std::shared_ptr<Tween> tween) : tween(std::move(tween)) {}

    bool KeepWaiting() override { return tween && tween->IsActive(); }

private:
    std::shared_ptr<Tween> tween;
};

} // namespace Brasswick::Engine
