/*
 * Runs the pop-up as two chained stages: Show fades and scales the object in, and the end of its
 * scale tween calls StayThenShrink, whose own scale tween ends in Hide. Fades target the canvas
 * group and scales target the transform, so both stages first kill what still runs on these two
 * targets. The shownOnce flag tells Start whether a show has already taken place.
 */
#include "hub/UIStarholdErrorMessage.h"

#include "hub/UIStarholdFade.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::CanvasGroup;
using Brasswick::Engine::Ease;
using Brasswick::Engine::Tweens;

Brasswick::Engine::Label* UIStarholdErrorMessage::Text() const
{
    return GetGameObject()->GetComponent<Brasswick::Engine::Label>();
}

CanvasGroup* UIStarholdErrorMessage::Group() const
{
    CanvasGroup* group = GetGameObject()->GetComponent<CanvasGroup>();
    return group ? group : GetGameObject()->AddComponent<CanvasGroup>();
}

void UIStarholdErrorMessage::Start()
{
    // A line shown before its first frame keeps showing.
    if (shownOnce) return;
    Group()->SetAlpha(0.0f);
    GetGameObject()->SetActive(false);
}

void UIStarholdErrorMessage::OnDestroy() { KillTweens(); }

void UIStarholdErrorMessage::KillTweens()
{
    // Asks for the component directly, as Group() would add a missing canvas group even during
    // destruction.
    Tweens::KillByTarget(GetGameObject()->GetComponent<CanvasGroup>());
    Tweens::KillByTarget(&GetGameObject()->GetTransform());
}

void UIStarholdErrorMessage::Show(const std::string& text, float seconds)
{
    // Set before activation, so a Start that runs afterwards leaves the line visible.
    shownOnce = true;
    GetGameObject()->SetActive(true);
    if (Brasswick::Engine::Label* label = Text()) label->SetText(text);

    CanvasGroup* group = Group();
    Tweens::KillByTarget(group);
    // 0.1 s of delay and 0.15 s of fade add up to the 0.25 s of the scale below.
    FadeCanvasGroup(*group, 1.0f, kFadeDuration)->SetDelay(kFadeInDelay);

    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    Brasswick::Engine::ObjectRef<UIStarholdErrorMessage> self(this);
    Tweens::Scale(transform, 1.0f, kScaleDuration)->SetEase(Ease::InSine).OnComplete([self, seconds] {
        if (UIStarholdErrorMessage* alive = self.Get()) alive->StayThenShrink(seconds);
    });
}

void UIStarholdErrorMessage::StayThenShrink(float seconds)
{
    CanvasGroup* group = Group();
    Tweens::KillByTarget(group);
    FadeCanvasGroup(*group, 0.0f, kFadeDuration)->SetDelay(seconds);

    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    Brasswick::Engine::ObjectRef<UIStarholdErrorMessage> self(this);
    // With a stay of 2 s the fade is over at 2.15 s and the scale at 2.25 s, so the object is
    // switched off only once fully shrunk.
    Tweens::Scale(transform, 0.0f, kScaleDuration)->SetEase(Ease::InSine).SetDelay(seconds).OnComplete([self] {
        if (UIStarholdErrorMessage* alive = self.Get()) alive->Hide();
    });
}

void UIStarholdErrorMessage::ShowInstant()
{
    shownOnce = true;
    // A tween left running would write over the alpha and scale set below, or start the shrink.
    KillTweens();
    GetGameObject()->SetActive(true);
    Group()->SetAlpha(1.0f);
    GetGameObject()->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void UIStarholdErrorMessage::Hide() { GetGameObject()->SetActive(false); }

bool UIStarholdErrorMessage::IsShown() const { return GetGameObject()->ActiveSelf(); }

} // namespace Cindral::Hub
