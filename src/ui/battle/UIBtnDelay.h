#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
}

namespace Cindral::Dungeon::UI {

class HUDTextInfo;

// The battle screen's delay-turn button, which is also the end-turn button when the unit may no
// longer delay. It decorates the state button on its object: a completed press (or a full hold)
// plays its sound and raises OnBtnDelayTurnClicked, whatever the state, and the listening task
// decides what it means. It shines when the unit has nothing left to do. A registered mission
// screen, found through UIManager::GetUI.
// Scene fields (paths below the button's object, each optional): "icoDelay", "icoEnd", "bgEnd",
// "bgDelay", "imgShining" (image), "imgHold" (filled image), "hudTextInfo" (HUDTextInfo);
// "btnEndTurn" names the separate end-turn button beside it: a path below the button's parent,
// since hovering a child would hover the delay button too.
class UIBtnDelay : public UIStateButtonEffect,
                   public IUIElement,
                   public Brasswick::Engine::IPointerEnterHandler,
                   public Brasswick::Engine::IPointerExitHandler,
                   public Brasswick::Engine::IPointerClickHandler {
public:
    static constexpr const char* kTermDelay = "UI/BtnDelayTurn";
    static constexpr const char* kTermEnd = "UI/BtnEndTurn";
    static constexpr const char* kSoundPressed = "event:/UI/M_UI_EndTurn";
    static constexpr const char* kSoundImpossible = "event:/UI/M_UI_bouton_impossible_Fight";
    static constexpr float kHoldSeconds = 0.8f;
    static constexpr float kNoMoreActionSeconds = 5.0f;
    static constexpr float kShinePulseSeconds = 0.3f;
    static constexpr float kShineFadeSeconds = 0.2f;

    UIBtnDelay();
    ~UIBtnDelay() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    // Deactivates the button and force-hides its text.
    void Hide() override;
    // The look for whether the unit may still delay: icon, text and, off touch, the separate
    // end-turn button beside it.
    void Refresh(bool canDelay);
    // Fills the hold gauge over 0.8 s; full, it presses.
    void StartHold();
    void StopHold();
    void Pressed();
    // Shines once 5 s have passed since the start, until stopped.
    void StartNoMoreAction();
    void StopNoMoreAction();
    void StartShining();
    void StopShining();
    // Refreshes the button's legend hint: nothing to refresh.
    void UpdateHelper() {}

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    bool IsDelay() const { return isDelay; }
    bool IsNoMoreActionActivated() const { return noMoreActionActivated; }
    bool IsNoMoreActionDisplayed() const { return noMoreActionDisplayed; }
    float NoMoreActionElapsed() const { return noMoreActionElapsed; }

    Brasswick::Engine::GameObject* EndTurnButton() const;
    HUDTextInfo* TextInfo() const;

protected:
    void Start() override;
    void Update() override;
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIBtnDelay"; }

private:
    Brasswick::Engine::Image* Part(const std::string& path) const;
    void SetShown(const std::string& path, bool shown) const;
    void ShowText();

    std::string icoDelay;
    std::string icoEnd;
    std::string btnEndTurn;
    std::string bgEnd;
    std::string bgDelay;
    std::string imgShining;
    std::string imgHold;
    std::string hudTextInfo;

    bool isDelay = false;
    bool noMoreActionActivated = false;
    float noMoreActionElapsed = 0.0f;
    bool noMoreActionDisplayed = false;
};

} // namespace Cindral::Dungeon::UI
