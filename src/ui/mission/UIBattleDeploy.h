#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The battle's deployment bar, shown under the lifted control bar while the player places
// units. Here only its showing and hiding; the row of unit portraits comes with the deployment
// screens. A registered mission screen, found through UIManager::GetUI.
class UIBattleDeploy : public Brasswick::Engine::Component, public IUIElement {
public:
    // The row is empty: nothing to clear yet.
    void Initialize() override {}
    void Hide() override;
    // Activates the bar; for a preview of the reinforcements or for the real deployment.
    void Show(bool forPreview);

    bool IsForPreview() const { return forPreview; }

private:
    bool forPreview = false;
};

} // namespace Cindral::Dungeon::UI
