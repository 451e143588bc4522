#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Cindral::Dungeon::UI {

// One line of a reward list: what an event choice or a mission gives or costs.
class UIReward : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override {}
    void Hide() override;
    // Binds the item's gamepad button to a context, when the button carries a context constraint.
    void SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context);
};

} // namespace Cindral::Dungeon::UI
