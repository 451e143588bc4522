/*
 * Carries one card from set-up to departure. Initialize hands over the canticle and shuts the
 * shared CanClick, Pop slides the card in and opens it again, and the enter, exit and click
 * handlers act only while it is open. A click merely dispatches an event; the choice animation
 * starts when Trigger is called, and its routine shuts CanClick once more. Child parts are looked
 * up by path at each use instead of being kept, and the movement tweens hold ObjectRefs because
 * they can outlast the objects they move.
 */
#include "ui/battle/UICanticlesBtnChoose.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/Canticle.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/RectTransform.h"
#include "ui/battle/UICanticles.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UICanticleCard.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::RectTransform;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;

UICanticlesBtnChoose::UICanticlesBtnChoose() = default;
UICanticlesBtnChoose::~UICanticlesBtnChoose() = default;

void UICanticlesBtnChoose::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    canticleCard = fields.GetString("canticleCard", canticleCard);
    particles = fields.GetString("particles", particles);
    gamepadButtonToSelect = fields.GetString("gamepadButtonToSelect", gamepadButtonToSelect);
}

void UICanticlesBtnChoose::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<UICanticleCard>(fields, owner, "canticleCard", canticleCard, "UICanticleCard");
    ChildPath::CheckObject(fields, owner, "particles", particles);
    ChildPath::CheckObject(fields, owner, "gamepadButtonToSelect", gamepadButtonToSelect);
}

UICanticleCard* UICanticlesBtnChoose::Card() const
{
    // With no path set, the card is looked for on the button's own object. Either lookup can give
    // null, so the callers test the result.
    if (canticleCard.empty()) return GetGameObject()->GetComponent<UICanticleCard>();
    return ChildPath::Find<UICanticleCard>(*GetGameObject(), canticleCard);
}

GameObject* UICanticlesBtnChoose::Particles() const
{
    return particles.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), particles);
}

GameObject* UICanticlesBtnChoose::GamepadTarget() const
{
    // Falls back to the button both when the path is unset and when it finds nothing, so the focus
    // set at the end of Pop has an object to land on.
    GameObject* found = gamepadButtonToSelect.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), gamepadButtonToSelect);
    return found ? found : GetGameObject();
}

void UICanticlesBtnChoose::SetParticles(bool shown) const
{
    if (GameObject* glow = Particles()) glow->SetActive(shown);
}

// Has to run before Pop, which reopens the CanClick shut here and reads the index to decide which
// card takes the focus. Because CanClick is static, initialising one card stops hover and clicks
// on every card.
void UICanticlesBtnChoose::Initialize(std::shared_ptr<Hub::Canticle> value, int at)
{
    canticle = std::move(value);
    if (UICanticleCard* card = Card()) card->Initialize(canticle);
    index = at;
    GetGameObject()->SetActive(true);
    SetParticles(false);
    // Rests at 0.9 so that the hover and the choice have room to grow the card to 1.0.
    if (UICanticleCard* card = Card()) card->GetGameObject()->GetTransform().SetLocalScale(glm::vec3(kRestScale));
    CanClick = false;
}

void UICanticlesBtnChoose::Pop()
{
    UICanticleCard* card = Card();
    auto* rect = card ? card->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    // With nothing to slide there is no tween whose completion could open CanClick, so it is
    // opened here; otherwise the cards would stay deaf to the pointer.
    if (!rect) {
        CanClick = true;
        return;
    }
    Transform& transform = card->GetGameObject()->GetTransform();
    // Scale tweens are registered under the transform and position tweens under the rect, so
    // stopping both takes two calls.
    Tweens::KillByTarget(&transform);
    Tweens::KillByTarget(rect);
    // Only y moves. A card resting at y 0 is put at -50 and tweened back to 0 in 0.25 s; the
    // tween's end is y 0 whatever the height was before.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, rect->AnchoredPosition().y - kPopDrop});
    ObjectRef<RectTransform> ref(rect);
    ObjectRef<UICanticlesBtnChoose> self(this);
    auto tween = Tweens::To<float>([ref] { return ref ? ref->AnchoredPosition().y : 0.0f; },
                                   [ref](const float& y) {
                                       if (auto* alive = ref.Get()) alive->SetAnchoredPosition({alive->AnchoredPosition().x, y});
                                   },
                                   0.0f, kPopSeconds);
    tween->SetTarget(rect);
    tween->OnComplete([self] {
        // Set before the check on the button, since the flag belongs to all cards and must open
        // even if this one is gone. Of several cards popping in, only the one with index 0 takes
        // the gamepad focus.
        CanClick = true;
        UICanticlesBtnChoose* alive = self.Get();
        if (alive && alive->index == 0) ControllerManager::SetSelectedObject(alive->GamepadTarget(), 1);
    });
}

void UICanticlesBtnChoose::Show() { GetGameObject()->SetActive(true); }

void UICanticlesBtnChoose::Hide() { GetGameObject()->SetActive(false); }

void UICanticlesBtnChoose::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!CanClick) return;
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundRollover);
    if (UICanticleCard* card = Card()) {
        Transform& transform = card->GetGameObject()->GetTransform();
        Tweens::KillByTarget(&transform);
        Tweens::Scale(transform, 1.0f, kHoverSeconds);
    }
    SetParticles(true);
}

void UICanticlesBtnChoose::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!CanClick) return;
    if (UICanticleCard* card = Card()) {
        Transform& transform = card->GetGameObject()->GetTransform();
        // Leaving snaps to 0.9 without a tween. The kill is needed first: a hover growth still
        // inside its 0.1 s would carry on to 1.0 and undo the snap.
        Tweens::KillByTarget(&transform);
        transform.SetLocalScale(glm::vec3(kRestScale));
    }
    SetParticles(false);
}

void UICanticlesBtnChoose::OnPointerDown(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // A press stops a running scale tween where it stands, without looking at CanClick.
    if (UICanticleCard* card = Card()) Tweens::KillByTarget(&card->GetGameObject()->GetTransform());
}

void UICanticlesBtnChoose::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!CanClick) return;
    // Only announces the choice and leaves CanClick as it is; the closing and the animation belong
    // to Trigger. The event gets a raw pointer, the button keeping its share of the canticle.
    InputEvents::OnCanticleChooseTriggered.Dispatch(this, canticle.get());
}

void UICanticlesBtnChoose::Trigger() { StartRoutine(Select()); }

Brasswick::Engine::Routine UICanticlesBtnChoose::Select()
{
    // Shut before anything is yielded, so that hover and clicks cannot disturb the scale and glow
    // during the animation.
    CanClick = false;
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundValidate);
    // Climbs the parents to the nearest UICanticles and stops there. If no parent holds one, the
    // other cards are left alone and the animation still plays.
    for (GameObject* at = GetGameObject()->Parent(); at; at = at->Parent()) {
        if (auto* panel = at->GetComponent<UICanticles>()) {
            panel->HideOtherCanticles(this);
            break;
        }
    }
    // The glow is usually on already from the hover, so it is switched off first to make the
    // second call a real activation.
    SetParticles(false);
    SetParticles(true);
    // Stands in when there is no card to grow, so that the wait below has a tween in either case.
    std::shared_ptr<Brasswick::Engine::Tween> grow = Tweens::Empty();
    if (UICanticleCard* card = Card()) {
        Transform& transform = card->GetGameObject()->GetTransform();
        Tweens::KillByTarget(&transform);
        grow = Tweens::Scale(transform, 1.0f, kChosenGrowSeconds);
        grow->SetEase(Brasswick::Engine::Ease::OutSine);
    }
    Brasswick::Engine::WaitForTween grown(grow);
    co_yield grown;
    co_yield Brasswick::Engine::WaitForSeconds(kChosenHoldSeconds);

    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundMoveLeft);
    co_yield nullptr;

    SetParticles(false);
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (rect) {
        // Read before the flight starts, because the completion puts the button back here.
        const glm::vec2 rest = rect->AnchoredPosition();
        // From here the button's own object moves and shrinks, no longer just the card drawn in
        // it.
        Transform& transform = GetGameObject()->GetTransform();
        Tweens::KillByTarget(rect);
        Tweens::KillByTarget(&transform);
        Tweens::Scale(transform, kLeaveScale, kLeaveScaleSeconds)->SetEase(Brasswick::Engine::Ease::OutSine);
        ObjectRef<RectTransform> ref(rect);
        ObjectRef<UICanticlesBtnChoose> self(this);
        auto move = Tweens::To<glm::vec2>([ref] { return ref ? ref->AnchoredPosition() : glm::vec2(0.0f); },
                                          [ref](const glm::vec2& at) {
                                              if (auto* alive = ref.Get()) alive->SetAnchoredPosition(at);
                                          },
                                          glm::vec2(kLeaveX, kLeaveY), kLeaveMoveSeconds);
        move->SetEase(Brasswick::Engine::Ease::OutSine).SetTarget(rect);
        // The shrink takes 0.25 s and the move 0.5 s, so the clean-up hangs on the move, the
        // longer one. The object is hidden before its place and scale are restored, which keeps
        // the jump back out of sight and leaves it ready for a later Show.
        move->OnComplete([self, ref, rest] {
            UICanticlesBtnChoose* alive = self.Get();
            if (!alive) return;
            alive->GetGameObject()->SetActive(false);
            if (auto* r = ref.Get()) r->SetAnchoredPosition(rest);
            alive->GetGameObject()->GetTransform().SetLocalScale(glm::vec3(1.0f));
        });
    }
    // The routine ends about halfway through the flight; the tween finishes and cleans up without
    // it.
    co_yield Brasswick::Engine::WaitForSeconds(kLeaveScaleSeconds);
}

} // namespace Cindral::Dungeon::UI
