#pragma once

#include "ui/buttons/UIIconButton.h"

#include <memory>
#include <string>

namespace Cindral::UI {
class Character;
}
namespace Cindral::Dungeon::UI {
class UIPanel;
}

namespace Cindral::Hub {

// A mission giver's portrait button on the mission screen, with a badge telling the giver
// has new missions.
// Fields: "missionGiver" (Character asset), "gamepadButtonToSelect" (child path, empty: the
// button itself), "newMissionPopup" (child path of the badge's UIPanel). The icon is the
// UIIconButton's "icon", else the Image on the button's own object.
class UIStarholdMissionGiverButton : public Dungeon::UI::UIIconButton {
public:
    std::shared_ptr<Cindral::UI::Character> missionGiver;
    std::string gamepadButtonToSelect;
    std::string newMissionPopup;
    // The button's own panel, when it has one.
    Dungeon::UI::UIPanel* selfPanel = nullptr;

    // Paints the icon white.
    void Select();
    void Focus() {}
    void Blur() {}
    void OpenNewMissionPopup();
    void CloseNewMissionPopup();
    // For scene events of the data-net overlay.
    void ShowLumivell();
    void HideLumivell();

    Brasswick::Engine::Image* Icon();
    Dungeon::UI::UIPanel* Popup() const;
    Brasswick::Engine::GameObject* GamepadButtonToSelect() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void DisablePopupWhenDisabled(STATE state);
};

} // namespace Cindral::Hub
