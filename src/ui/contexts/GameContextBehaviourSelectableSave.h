#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"
#include "platform/scene/ObjectRef.h"

#include <cstdint>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Contexts {

// Remembers the gamepad focus when its context stops being active and gives it back (or to
// the valid selectable nearest to it) when the context is active again.
class GameContextBehaviourSelectableSave : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;
    // The focus saved by the last Disable; none when nothing was selected.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> selectable;
    std::int32_t frameToWait = 0;

    explicit GameContextBehaviourSelectableSave(std::int32_t frameToWait) : frameToWait(frameToWait) {}

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;
};

} // namespace Cindral::Contexts
