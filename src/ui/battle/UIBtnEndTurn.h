#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Dungeon::UI {

class HUDTextInfo;

// The battle screen's separate end-turn button, shown beside the delay button while the unit
// may still delay (not on touch). It decorates the state button on its object: a completed
// press plays its sound and raises OnBtnEndTurnClicked, whatever the state. A registered
// mission screen, found through UIManager::GetUI.
// Scene field: "hudTextInfo" (path below the button of its floating text panel; optional).
class UIBtnEndTurn : public UIStateButtonEffect,
                     public IUIElement,
                     public Brasswick::Engine::IPointerEnterHandler,
                     public Brasswick::Engine::IPointerExitHandler,
                     public Brasswick::Engine::IPointerClickHandler {
public:
    static constexpr const char* kTermEnd = "UI/BtnEndTurn";

    UIBtnEndTurn();
    ~UIBtnEndTurn() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    // Deactivates the button and force-hides its text.
    void Hide() override;
    void Pressed();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    HUDTextInfo* TextInfo() const;

    // The press sound of both turn buttons, on the mission's sound object: the impossible one
    // while the state button is DISABLE.
    static void PlayPressSound(const UIStateButton* button);

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIBtnEndTurn"; }

private:
    std::string hudTextInfo;
};

} // namespace Cindral::Dungeon::UI
