#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Label;
}

namespace Cindral::Hub {

class UIButtonGreen;

// What the research window's three purchase pop-ups share: a root shown and hidden, a price
// line, a buy button that plays its sound, buys, then runs the pop-up's closing routine, and a
// cancel button. While that routine waits the buy button stays disabled and further presses are
// ignored, so one purchase is never confirmed twice.
// Scene fields: "containerGameObject", "textCostNoctrine" (a Label), "buttonBuy" (a
// UIButtonGreen), "buttonCancel" (an object with a Button), child paths below the pop-up, each
// may be empty; "buttonBuyEvent" (sound path).
class UIStarholdShopPopup : public Brasswick::Engine::Component {
public:
    std::string containerGameObject;
    std::string textCostNoctrine;
    std::string buttonBuy;
    std::string buttonCancel;
    std::string buttonBuyEvent;

    // Hides the pop-up.
    void Initialize();
    void Hide();
    // Whether the pop-up's root is shown.
    bool IsShown() const;
    void OnClickBtnCancel();
    // The buy sound, the purchase, then the closing routine; ignored while that routine runs.
    void OnClickBtnBuy();
    // Whether what the pop-up offers may be bought now.
    virtual bool CanUnlock() const = 0;
    // True from a press of the buy button until its closing routine ends.
    bool IsBuying() const { return buying; }

    Brasswick::Engine::GameObject* ContainerGameObject() const;
    Brasswick::Engine::Label* TextCostNoctrine() const;
    UIButtonGreen* ButtonBuy() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    // The buttons' clicks bound to the pop-up: a template cannot name where it is placed.
    void Awake() override;
    void OnDisable() override;
    // Shows the root.
    void Open();
    // The buy button enabled or disabled; nothing without one.
    void EnableBuy(bool enable);
    virtual void Buy() = 0;
    // Ends with the pop-up hidden.
    virtual Brasswick::Engine::Routine CompleteBuy() = 0;

private:
    Brasswick::Engine::Routine RunCompleteBuy();
    bool buying = false;
};

} // namespace Cindral::Hub
