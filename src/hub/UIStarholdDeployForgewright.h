#pragma once

#include "ui/buttons/UIStateButton.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
}
namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Cindral::Hub {

class ForgewrightData;
class UIStarholdWindowDeployment;

// One commander portrait of the deployment window: a click toggles the commander in or out of
// the squad. A commander with fewer than 2 skills is shown greyed and may not be deployed.
// Fields, child paths below the portrait: "portrait", "border", "warningConsole", "locker"
// (Image; the warning may be empty), "btnGamepad" (object carrying the gamepad button, may be
// empty); "disabledBorder" (sprite name).
class UIStarholdDeployForgewright : public Dungeon::UI::UIStateButton {
public:
    std::shared_ptr<ForgewrightData> data;
    std::function<void(UIStarholdDeployForgewright*, const std::shared_ptr<ForgewrightData>&)> onSelected;
    std::function<void(const std::shared_ptr<ForgewrightData>&)> onUnselected;
    // The window that owns the squad; set by the window when it makes the portrait.
    UIStarholdWindowDeployment* window = nullptr;
    std::function<void(const std::shared_ptr<ForgewrightData>&)> onPointerEnter;

    std::string portrait;
    std::string border;
    std::string warningConsole;
    std::string locker;
    std::string disabledBorder;
    std::string btnGamepad;
    // The border's sprite as authored, taken at set-up.
    std::string normalBorder;

    void Setup(std::shared_ptr<ForgewrightData> record);
    void SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context);
    const std::shared_ptr<ForgewrightData>& Data() const { return data; }
    bool IsDeployed() const;
    void Select();
    void Unselect();

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    // The pointer entering also tells onPointerEnter, with the record shown.
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Image* Border() const;
    Brasswick::Engine::Image* WarningConsole() const;
    Brasswick::Engine::Image* Locker() const;
    Brasswick::Engine::GameObject* BtnGamepad() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
