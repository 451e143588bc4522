/*
 * Runs the purchase sequence that the derived pop-ups fill in. A press of the buy button sets
 * `buying`, plays the sound, calls the subclass's Buy() and starts RunCompleteBuy(), which waits
 * for the subclass's CompleteBuy() before it clears the flag. The root, price label and buttons
 * are looked up by child path on each use, and a step whose root or button is not found is
 * skipped.
 */
#include "hub/UIStarholdShopPopup.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/UIButtonGreen.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

void UIStarholdShopPopup::Initialize() { Hide(); }

void UIStarholdShopPopup::Hide()
{
    if (GameObject* root = ContainerGameObject()) root->SetActive(false);
}

bool UIStarholdShopPopup::IsShown() const
{
    const GameObject* root = ContainerGameObject();
    // The parents count too: a root switched on below an inactive parent is reported as not shown.
    return root && root->ActiveInHierarchy();
}

void UIStarholdShopPopup::Open()
{
    if (GameObject* root = ContainerGameObject()) root->SetActive(true);
}

void UIStarholdShopPopup::OnClickBtnCancel() { Hide(); }

void UIStarholdShopPopup::OnClickBtnBuy()
{
    if (buying) return;
    // Set before Buy() runs, so that a press raised from within the purchase is already refused.
    buying = true;
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), buttonBuyEvent);
    Buy();
    // The purchase is complete by now and the routine only handles the closing, so stopping it
    // early does not undo what was bought.
    StartRoutine(RunCompleteBuy());
}

Brasswick::Engine::Routine UIStarholdShopPopup::RunCompleteBuy()
{
    Brasswick::Engine::Routine closing = CompleteBuy();
    // Waits for the whole inner routine. The flag below must be cleared only after it, or a press
    // during the closing delay would buy again.
    co_yield std::move(closing);
    buying = false;
}

void UIStarholdShopPopup::EnableBuy(bool enable)
{
    if (UIButtonGreen* button = ButtonBuy()) button->Enable(enable);
}

void UIStarholdShopPopup::Awake()
{
    if (UIButtonGreen* buy = ButtonBuy()) {
        // The click comes from the Button on the same object as the UIButtonGreen; an object with
        // only the latter gets no buy listener.
        if (auto* toolkit = buy->GetGameObject()->GetComponent<Brasswick::Engine::Button>()) {
            toolkit->OnClick().AddListener([this] { OnClickBtnBuy(); });
        }
    }
    if (auto* cancel = ChildPath::Find<Brasswick::Engine::Button>(*GetGameObject(), buttonCancel)) {
        cancel->OnClick().AddListener([this] { OnClickBtnCancel(); });
    }
}

void UIStarholdShopPopup::OnDisable()
{
    // A closing routine cut short must not leave the buy button refused for good.
    StopAllRoutines();
    buying = false;
}

GameObject* UIStarholdShopPopup::ContainerGameObject() const
{
    return ChildPath::FindObject(*GetGameObject(), containerGameObject);
}
Brasswick::Engine::Label* UIStarholdShopPopup::TextCostNoctrine() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), textCostNoctrine);
}
UIButtonGreen* UIStarholdShopPopup::ButtonBuy() const { return ChildPath::Find<UIButtonGreen>(*GetGameObject(), buttonBuy); }

void UIStarholdShopPopup::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerGameObject = fields.GetString("containerGameObject", containerGameObject);
    textCostNoctrine = fields.GetString("textCostNoctrine", textCostNoctrine);
    buttonBuy = fields.GetString("buttonBuy", buttonBuy);
    buttonCancel = fields.GetString("buttonCancel", buttonCancel);
    buttonBuyEvent = fields.GetString("buttonBuyEvent", buttonBuyEvent);
}

void UIStarholdShopPopup::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "containerGameObject", containerGameObject);
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "textCostNoctrine", textCostNoctrine, "Label");
    ChildPath::Check<UIButtonGreen>(fields, owner, "buttonBuy", buttonBuy, "UIButtonGreen");
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "buttonCancel", buttonCancel, "Button");
}

} // namespace Cindral::Hub
