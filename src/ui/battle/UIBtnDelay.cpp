/*
 * Runs the turn button of the battle screen through its two looks, delay and end. Refresh stores
 * which look applies, and the hover text reads it back later. Mouse-style presses arrive through
 * the state button's OnPressed and long presses through the hold tween; both end in Pressed, which
 * raises one and the same event. Separately, StartNoMoreAction arms a timer that Update advances
 * until the shine starts, and StopNoMoreAction disarms it. Parts are looked up by path at each
 * use, so a missing one skips just its own effect.
 */
#include "ui/battle/UIBtnDelay.h"

#include "platform/core/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Image.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

// Kills what runs on the shine, then fades it; the tween dies with the image.
Tween& FadeShine(Image& shine, float to, float duration)
{
    // The pulse from StartShining loops without end, so it has to be killed before another fade
    // writes the same alpha.
    Tweens::KillByTarget(&shine);
    ObjectRef<Image> glow(&shine);
    return Tweens::To<float>([glow] { return glow ? glow->Alpha() : 0.0f; },
                             [glow](const float& value) {
                                 if (Image* alive = glow.Get()) alive->SetAlpha(value);
                             },
                             to, duration)
        ->SetTarget(&shine);
}

} // namespace

UIBtnDelay::UIBtnDelay() = default;
UIBtnDelay::~UIBtnDelay() = default;

void UIBtnDelay::LoadFields(const FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    icoDelay = fields.GetString("icoDelay", icoDelay);
    icoEnd = fields.GetString("icoEnd", icoEnd);
    btnEndTurn = fields.GetString("btnEndTurn", btnEndTurn);
    bgEnd = fields.GetString("bgEnd", bgEnd);
    bgDelay = fields.GetString("bgDelay", bgDelay);
    imgShining = fields.GetString("imgShining", imgShining);
    imgHold = fields.GetString("imgHold", imgHold);
    hudTextInfo = fields.GetString("hudTextInfo", hudTextInfo);
}

void UIBtnDelay::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "icoDelay", icoDelay, "image");
    ChildPath::Check<Image>(fields, owner, "icoEnd", icoEnd, "image");
    ChildPath::Check<Image>(fields, owner, "bgEnd", bgEnd, "image");
    ChildPath::Check<Image>(fields, owner, "bgDelay", bgDelay, "image");
    ChildPath::Check<Image>(fields, owner, "imgShining", imgShining, "image");
    ChildPath::Check<Image>(fields, owner, "imgHold", imgHold, "image");
    ChildPath::Check<HUDTextInfo>(fields, owner, "hudTextInfo", hudTextInfo, "floating text panel");
    // An empty path means no separate button and passes. A path that is set needs a parent to be
    // searched under, so a button without one fails the load.
    if (!btnEndTurn.empty()) {
        if (const GameObject* parent = owner.Parent()) {
            ChildPath::CheckObject(fields, *parent, "btnEndTurn", btnEndTurn);
        } else {
            fields.Fail("btnEndTurn", "'" + owner.Name() + "' has no parent to find '" + btnEndTurn + "' under");
        }
    }
}

Image* UIBtnDelay::Part(const std::string& path) const
{
    return ChildPath::Find<Image>(*GetGameObject(), path);
}

void UIBtnDelay::SetShown(const std::string& path, bool shown) const
{
    if (GameObject* part = ChildPath::FindObject(*GetGameObject(), path)) part->SetActive(shown);
}

GameObject* UIBtnDelay::EndTurnButton() const
{
    const GameObject* parent = GetGameObject()->Parent();
    return parent ? ChildPath::FindObject(*parent, btnEndTurn) : nullptr;
}

HUDTextInfo* UIBtnDelay::TextInfo() const
{
    return ChildPath::Find<HUDTextInfo>(*GetGameObject(), hudTextInfo);
}

// Unsubscribe must name the same object and method pair, or the press would stay connected.
void UIBtnDelay::Subscribe(UIStateButton& button)
{
    button.OnPressed.Add({this, &UIBtnDelay::Pressed});
}

void UIBtnDelay::Unsubscribe(UIStateButton& button)
{
    button.OnPressed.Remove({this, &UIBtnDelay::Pressed});
}

// Brings shine and gauge to their rest values, whatever the scene saved, so the first pulse rises
// from 0 and the gauge starts empty.
void UIBtnDelay::Start()
{
    if (Image* shine = Part(imgShining)) shine->SetAlpha(0.0f);
    if (Image* hold = Part(imgHold)) hold->SetFillAmount(0.0f);
}

void UIBtnDelay::Initialize()
{
    Hide();
}

void UIBtnDelay::Hide()
{
    GetGameObject()->SetActive(false);
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
}

void UIBtnDelay::Refresh(bool canDelay)
{
    // Kept for ShowText, which translates the line again at hover time.
    isDelay = canDelay;
    SetShown(icoDelay, canDelay);
    SetShown(icoEnd, !canDelay);
    if (HUDTextInfo* text = TextInfo()) {
        text->SetLine1(LocalizationManager::Translate(canDelay ? kTermDelay : kTermEnd), Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    // Off touch, a unit that may delay gets both buttons side by side.
    const bool both = ControllerManager::GetControllerType() != ControllerManager::CONTROLLER_TYPE::TOUCH && canDelay;
    // The two backgrounds exclude each other. With a gamepad and canDelay true, bgDelay and the
    // end-turn button show; on touch with canDelay true, bgEnd shows with the delay icon and no
    // second button; with canDelay false, bgEnd shows on every controller.
    SetShown(bgEnd, !both);
    SetShown(bgDelay, both);
    if (GameObject* endTurn = EndTurnButton()) endTurn->SetActive(both);
}

void UIBtnDelay::StartHold()
{
    Image* hold = Part(imgHold);
    // The press at the end of a hold hangs on this image's tween, so without the image a hold does
    // nothing.
    if (!hold) return;
    // Starting again during a hold drops the running tween, so the gauge refills from 0 and a
    // single tween writes it.
    Tweens::KillByTarget(hold);
    hold->SetFillAmount(0.0f);
    ObjectRef<Image> fill(hold);
    // The press comes 0.8 s later, when the button may be gone; the reference then yields null and
    // nothing is raised.
    ObjectRef<UIBtnDelay> self(this);
    Tweens::To<float>([fill] { return fill ? fill->FillAmount() : 0.0f; },
                      [fill](const float& value) {
                          if (Image* alive = fill.Get()) alive->SetFillAmount(value);
                      },
                      1.0f, kHoldSeconds)
        ->SetTarget(hold)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (UIBtnDelay* alive = self.Get()) alive->Pressed();
        });
}

void UIBtnDelay::StopHold()
{
    Image* hold = Part(imgHold);
    if (!hold) return;
    Tweens::KillByTarget(hold);
    hold->SetFillAmount(0.0f);
}

void UIBtnDelay::Pressed()
{
    UIBtnEndTurn::PlayPressSound(Button());
    InputEvents::OnBtnDelayTurnClicked.Dispatch();
}

// Calling this again restarts the count from 0 but leaves a shine that is already on, since the
// displayed flag is not touched.
void UIBtnDelay::StartNoMoreAction()
{
    noMoreActionActivated = true;
    noMoreActionElapsed = 0.0f;
}

void UIBtnDelay::StopNoMoreAction()
{
    noMoreActionActivated = false;
    StopShining();
}

// The count keeps growing past the limit, so StartShining is called on every later frame and
// relies on its own flag to act once. With frames of 0.5 s, the tenth update reaches 5.0 and
// starts the shine.
void UIBtnDelay::Update()
{
    if (!noMoreActionActivated) return;
    noMoreActionElapsed += Time::DeltaTime();
    if (noMoreActionElapsed >= kNoMoreActionSeconds) StartShining();
}

void UIBtnDelay::StartShining()
{
    if (noMoreActionDisplayed) return;
    // Set before the image is looked up, so a button without a shine image does not search for it
    // again on each frame.
    noMoreActionDisplayed = true;
    Image* shine = Part(imgShining);
    if (!shine) return;
    // Each pass takes 0.3 s, so a full pulse from dark to bright and back lasts 0.6 s.
    FadeShine(*shine, 1.0f, kShinePulseSeconds).SetLoops(-1, LoopType::Yoyo);
}

void UIBtnDelay::StopShining()
{
    if (!noMoreActionDisplayed) return;
    noMoreActionDisplayed = false;
    // When the shine is stopped while the timer is still armed, this makes it wait the full 5 s
    // again; otherwise the next Update would relight it.
    noMoreActionElapsed = 0.0f;
    Image* shine = Part(imgShining);
    if (!shine) return;
    FadeShine(*shine, 0.0f, kShineFadeSeconds);
}

void UIBtnDelay::ShowText()
{
    HUDTextInfo* text = TextInfo();
    if (!text) return;
    text->SetLine1(LocalizationManager::Translate(isDelay ? kTermDelay : kTermEnd), Color{1.0f, 1.0f, 1.0f, 1.0f});
    text->ShowLine1(-1.0f);
}

void UIBtnDelay::OnPointerEnter(PointerEventData& /*eventData*/)
{
    ShowText();
}

void UIBtnDelay::OnPointerExit(PointerEventData& /*eventData*/)
{
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
}

void UIBtnDelay::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
}

} // namespace Cindral::Dungeon::UI
