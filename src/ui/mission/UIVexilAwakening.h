#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration {
class DungeonModifier;
}

namespace Cindral::Dungeon::UI {

// The enemy-awakening panel: the translated description of the modifier the new alarm level
// put in force, and a continue (a click on the panel) that raises the awakening input's
// OnContinueTriggered. A registered mission screen, found through UIManager::GetUI.
// Scene fields: "txtDescription" (path of the label below the panel's object).
class UIVexilAwakening : public Brasswick::Engine::Component,
                         public IUIElement,
                         public Brasswick::Engine::IPointerClickHandler {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void Hide() override;
    // Shows the modifier's description; none shows an empty line.
    void Show(const std::shared_ptr<Exploration::DungeonModifier>& modifier);
    bool IsShown() const;
    const std::string& GetShownText() const { return shownText; }

    // The continue: only while shown.
    void Continue();
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

private:
    std::string txtDescription;
    std::string shownText;
};

} // namespace Cindral::Dungeon::UI
