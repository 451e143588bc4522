#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Button;
class GameObject;
class Image;
class Label;
class Routine;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Exploration {
class DungeonModifier;
}

namespace Cindral::Dungeon::UI {

class UIAwakeLevelPopup;

// The enemy-awakening panel: it announces the new alarm level with its modifier (icon and typed
// description, over the sector's banner), replays its own gauge filling up, then offers the
// continue button, which raises OnBtnContinueVexilAwakeningClicked on the input bus. While open
// it holds the awakening context layer. A registered mission screen, found through
// UIManager::GetUI.
// Content fields (child paths below the panel; a path naming nothing fails the load, an unset
// part is skipped): "txtBuffDescription" (label, with a typewriter when it has one), "imgBuff",
// "imgBanner" (images), "awakeLevelPopup" (the UIAwakeLevelPopup), "btnContinue" (button),
// "goFXParent", "gamepadButtonToSelect".
class UIVexilAwakening : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSoundPanel = "event:/UI/UI_EXPLORATION/M_EXPLO_Panneau_VEXIL_Awakening";
    static constexpr const char* kSoundCircle = "event:/UI/UI_EXPLORATION/M_EXPLO_VexilAwakening_VFX_Cercle_Vert";
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kFillSeconds = 1.0f;

    UIVexilAwakening();
    ~UIVexilAwakening() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void HideAll();
    // Gives back the awakening layer, then hides.
    void Hide() override;
    // Opens the panel on that modifier (none: no icon nor text) and plays its show.
    void Show(const std::shared_ptr<Exploration::DungeonModifier>& modifier);
    bool IsShown() const;
    // The modifier's description as translated for the typing.
    const std::string& GetShownText() const { return shownText; }

    // The continue button: raises the bus's continue, only while shown.
    void OnClickContinue();
    void Continue() { OnClickContinue(); }

    UIAwakeLevelPopup* Popup() const;
    Brasswick::Engine::Button* ContinueButton() const;
    Brasswick::Engine::GameObject* FXParent() const;
    Brasswick::Engine::Image* BuffImage() const;
    Brasswick::Engine::Image* Banner() const;
    Brasswick::Engine::Label* Description() const;

private:
    Brasswick::Engine::Routine Display(std::shared_ptr<Exploration::DungeonModifier> modifier);
    void SetShown(Brasswick::Engine::GameObject* object, bool shown) const;

    std::string txtBuffDescription;
    std::string imgBuff;
    std::string awakeLevelPopup;
    std::string imgBanner;
    std::string btnContinue;
    std::string goFXParent;
    std::string gamepadButtonToSelect;
    std::string shownText;
    bool layerHeld = false;
    bool hooked = false;
    Brasswick::Engine::RoutineHandle display;
};

} // namespace Cindral::Dungeon::UI
