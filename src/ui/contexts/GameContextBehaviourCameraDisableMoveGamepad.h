#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"

namespace Cindral::Contexts {

// Switches the left stick's cursor move over the map off while its context is active (in a
// mission only: without the camera task nothing changes).
class GameContextBehaviourCameraDisableMoveGamepad : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;
};

} // namespace Cindral::Contexts
