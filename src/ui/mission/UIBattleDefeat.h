#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The panel of a lost battle: the defeat step shows it while it plays and hides it after.
class UIBattleDefeat : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override {}
    void Show();
    void Hide() override;
    bool IsShown() const;
};

} // namespace Cindral::Dungeon::UI
