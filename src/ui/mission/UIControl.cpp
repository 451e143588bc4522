/*
 * Moves the control bar between its hidden, normal and lifted positions and chooses which of its
 * parts are visible. The public calls switch parts by path, then slide the bar through one shared
 * tween key, so the latest slide wins. The flag isDeploymentDisplayed decides whether Show and
 * ShowSkills may move the bar: it is set by ShowDeployment and cleared by HideDeployment.
 */
#include "ui/mission/UIControl.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/RectTransform.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UICanticleOpen.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

// Asked at each call, so a change of controller affects the next slide and not one already
// running.
bool OnTouch()
{
    return ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::TOUCH;
}

template <class T>
void Activate(const GameObject& bar)
{
    // The search includes inactive children, which matters because UICanticleOpen switches its own
    // object off in Initialize and Hide.
    if (T* found = bar.GetComponentInChildren<T>(true)) found->GetGameObject()->SetActive(true);
}

// The state button a turn button decorates, switched on or off.
template <class T>
void SwitchStateButton(bool on)
{
    T* screen = UIManager::GetUI<T>();
    UIStateButton* button = screen ? screen->Button() : nullptr;
    // A screen that is not registered, or one without a state button, is skipped, so the other
    // turn button is still switched.
    if (!button) return;
    if (on) {
        button->Enable();
    } else {
        button->Disable();
    }
}

} // namespace

void UIControl::LoadFields(const FieldReader& fields)
{
    containerEnd = fields.GetString("containerEnd", containerEnd);
    containerCanticles = fields.GetString("containerCanticles", containerCanticles);
    imgReplacementLeft = fields.GetString("imgReplacementLeft", imgReplacementLeft);
    imgReplacementRight = fields.GetString("imgReplacementRight", imgReplacementRight);
}

void UIControl::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "containerEnd", containerEnd);
    ChildPath::CheckObject(fields, owner, "containerCanticles", containerCanticles);
    ChildPath::CheckObject(fields, owner, "imgReplacementLeft", imgReplacementLeft);
    ChildPath::CheckObject(fields, owner, "imgReplacementRight", imgReplacementRight);
}

RectTransform* UIControl::Rect() const
{
    return GetGameObject()->GetComponent<RectTransform>();
}

void UIControl::Slide(RectTransform& rect, glm::vec2 position, float speed, Ease slideEase)
{
    // The transform is the key of every slide on this rect; HideDeployment cancels by the same
    // key, so the two must stay the same.
    Transform* key = &rect.GetGameObject()->GetTransform();
    Tweens::KillByTarget(key);
    // The tween can outlive the bar: with the rect gone, the getter yields 0 and the setter does
    // nothing.
    ObjectRef<RectTransform> target(&rect);
    Tweens::To<glm::vec2>([target] { return target ? target->AnchoredPosition() : glm::vec2(0.0f); },
                          [target](const glm::vec2& value) {
                              if (RectTransform* alive = target.Get()) alive->SetAnchoredPosition(value);
                          },
                          position, speed)
        ->SetTarget(key)
        .SetSpeedBased()
        .SetEase(slideEase);
}

void UIControl::SlideTo(glm::vec2 position)
{
    RectTransform* rect = Rect();
    if (!rect) {
        Log::Warning("[UIControl] '" + GetGameObject()->Name() + "' has no rect transform to slide");
        return;
    }
    Slide(*rect, position, speedY, ease);
}

void UIControl::SetShown(const std::string& path, bool shown) const
{
    if (GameObject* part = ChildPath::FindObject(*GetGameObject(), path)) part->SetActive(shown);
}

void UIControl::Initialize()
{
    Hide();
}

void UIControl::Hide()
{
    SlideTo({0.0f, OnTouch() ? kHiddenTouchY : kHiddenY});
}

void UIControl::Show()
{
    GetGameObject()->SetActive(true);
    SetShown(containerEnd, true);
    SetShown(containerCanticles, true);
    SetShown(imgReplacementLeft, false);
    SetShown(imgReplacementRight, false);
    // While the deployment bar is up, a slide to 0 would pull this bar down from its lifted place.
    if (!isDeploymentDisplayed) SlideTo({0.0f, 0.0f});
    const GameObject& bar = *GetGameObject();
    Activate<UICanticleOpen>(bar);
    Activate<UIBtnEndTurn>(bar);
    Activate<UIBtnDelay>(bar);
    SwitchStateButton<UIBtnEndTurn>(true);
    SwitchStateButton<UIBtnDelay>(true);
}

void UIControl::ShowSkills()
{
    GetGameObject()->SetActive(true);
    SetShown(containerEnd, false);
    SetShown(containerCanticles, false);
    SetShown(imgReplacementLeft, true);
    SetShown(imgReplacementRight, true);
    if (!isDeploymentDisplayed) SlideTo({0.0f, 0.0f});
}

void UIControl::ShowDeployment(bool forPreview)
{
    // Set before ShowSkills, which would otherwise start a slide to 0; the lift to 126, or 165 on
    // touch, is then the only slide started.
    isDeploymentDisplayed = true;
    ShowSkills();
    if (auto* deploy = UIManager::GetUI<UIBattleDeploy>()) deploy->Show(forPreview);
    SlideTo({0.0f, OnTouch() ? kDeploymentTouchY : kDeploymentY});
}

void UIControl::HideDeployment()
{
    isDeploymentDisplayed = false;
    if (RectTransform* rect = Rect()) {
        // The running slide has to end first, or its next step would overwrite the position set
        // below.
        Tweens::KillByTarget(&rect->GetGameObject()->GetTransform());
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (auto* deploy = UIManager::GetUI<UIBattleDeploy>()) deploy->Hide();
}

// Of the methods here, only Show switches these buttons back on; ShowSkills leaves them as they
// are.
void UIControl::Disable()
{
    SwitchStateButton<UIBtnEndTurn>(false);
    SwitchStateButton<UIBtnDelay>(false);
}

} // namespace Cindral::Dungeon::UI
