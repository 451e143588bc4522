#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::UI {

// The dialog that ends a mission with success or failure: the sector's illustration, a title,
// the caller's message and one continue choice. It holds the mission-end context's layer while
// it is up. It appears like the event dialog; it stops no routine, so a Show during a running
// hide lets the hide finish. A registered mission screen, found through UIManager::GetUI.
// Scene fields (paths below the dialog): "imgBG", "imgBGBorder", "imgBlockRaycast",
// "imgIllustration", "txtTitle", "txtDescription", "gamepadButtonToSelect", "action" (with
// UIExploEventActionTextEnd). A missing one is a warning naming the dialog and the field, and
// that part is skipped.
class UIExploEventEnd : public Brasswick::Engine::Component, public IUIElement {
public:
    static inline bool isDisplayed = false;

    void Initialize() override;
    void Show();
    // The page for that mission: its sector's illustration (hidden, with a warning, when the
    // mission's tileset has no sector configuration), the success or failure title and jingle,
    // the message as given; pushes the mission-end context's layer.
    void ShowDialog(const Hub::Mission* mission, const std::string& message, bool success);
    // Starts the hide sequence when shown; removes the mission-end layer in every case.
    void Hide() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::Routine HideSequence();
    void ShowIllustration(const Hub::Mission* mission);

    std::string imgBG;
    std::string imgBGBorder;
    std::string imgBlockRaycast;
    std::string imgIllustration;
    std::string txtTitle;
    std::string txtDescription;
    std::string gamepadButtonToSelect;
    std::string action;
};

} // namespace Cindral::Dungeon::UI
