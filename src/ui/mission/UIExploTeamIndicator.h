#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The squad indicator of the exploration screen, which will point toward the squad and the
// objective events. Here it only counts the times the exploration asked it to take in the
// mission's events. A registered mission screen, found through UIManager::GetUI.
class UIExploTeamIndicator : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override {}
    void Hide() override {}
    void InjectEvents() { ++injections; }

    int Injections() const { return injections; }

private:
    int injections = 0;
};

} // namespace Cindral::Dungeon::UI
