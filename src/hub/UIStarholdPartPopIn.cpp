/*
 * Plays the opening animation as two routines started together by Display. ScaleIn draws the frame
 * in three steps of kStepDuration and shows the content last; PopIn moves and turns the whole
 * panel when a direction is set. Both hand the motion to tweens, which run on outside the
 * routines. StopAnimation therefore has to end the routines and the tweens, and it runs before
 * each new start and on disable.
 */
#include "hub/UIStarholdPartPopIn.h"

#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Cindral::Hub {

using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Tweens;
using Brasswick::Engine::WaitForSeconds;

void UIStarholdPartPopIn::Display()
{
    // Fetched before the routines start, as PopIn places and slides the panel through it.
    rect = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    StopAnimation();
    scaleIn = StartRoutine(ScaleIn());
    popIn = StartRoutine(PopIn());
}

void UIStarholdPartPopIn::OnDisable() { StopAnimation(); }

void UIStarholdPartPopIn::StopAnimation()
{
    StopRoutine(scaleIn);
    StopRoutine(popIn);
    scaleIn = {};
    popIn = {};
    // The tweens of a cut run would otherwise go on under the next one.
    if (Image* bg = imgBG.Get()) Tweens::KillByTarget(bg);
    if (Image* border = imgBorder.Get()) Tweens::KillByTarget(&border->GetGameObject()->GetTransform());
    // The panel's own transform carries the turn, and also the slide when there is no
    // RectTransform; the box is the target of the slide otherwise.
    Tweens::KillByTarget(&GetGameObject()->GetTransform());
    if (auto* box = rect.Get()) Tweens::KillByTarget(box);
}

Routine UIStarholdPartPopIn::ScaleIn()
{
    // The start state is set in full before the first wait, so a replay does not begin from where
    // the last run ended.
    Show(Content(), false);
    Image* bg = imgBG.Get();
    Image* border = imgBorder.Get();
    if (bg) {
        Show(bg->GetGameObject(), true);
        bg->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
    if (border) {
        Show(border->GetGameObject(), true);
        Brasswick::Engine::Transform& frame = border->GetGameObject()->GetTransform();
        // Starts with no width and a tenth of the height, which gives a thin line that first grows
        // along axis 0 and a step later along axis 1.
        frame.SetLocalScale({0.0f, 0.1f, 1.0f});
        Tweens::ScaleAxis(frame, 0, 1.0f, kStepDuration);
    }
    co_yield WaitForSeconds(kStepDuration);
    // The images are asked for again after each wait, since they may have gone while the routine
    // was suspended.
    if (Image* still = imgBorder.Get()) Tweens::ScaleAxis(still->GetGameObject()->GetTransform(), 1, 1.0f, kStepDuration);
    co_yield WaitForSeconds(kStepDuration);
    if (Image* still = imgBG.Get()) {
        // A tween built from a getter and a setter has to be given its target; StopAnimation finds
        // this one by the image.
        Tweens::To<Color>([still] { return still->GetColor(); }, [still](const Color& c) { still->SetColor(c); },
                          Color{1.0f, 1.0f, 1.0f, 1.0f}, kStepDuration)
            ->SetTarget(still);
    }
    co_yield WaitForSeconds(kStepDuration);
    Show(Content(), true);
}

Routine UIStarholdPartPopIn::PopIn()
{
    if (direction == NONE) co_return;
    // NONE has already returned, so the other case is LEFT. RIGHT starts at x = 100 turned by 30
    // degrees, LEFT at x = -100 turned by -30, and both end at zero.
    const float side = direction == RIGHT ? 1.0f : -1.0f;
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    if (auto* box = rect.Get()) box->SetAnchoredPosition({side * kSlideOffset, 0.0f});
    transform.SetLocalEulerAngles({0.0f, side * kSlideAngle, 0.0f});
    // 0.5 s equals two steps of ScaleIn, so the panel waits at its offset while the border grows
    // and slides during the background's fade.
    co_yield WaitForSeconds(kSlideWait);
    co_yield nullptr;
    if (auto* box = rect.Get()) {
        // The panel's box carries its local position: home is the anchored point itself.
        Tweens::To<glm::vec3>([box] { return box->AnchoredPosition3D(); },
                              [box](const glm::vec3& v) { box->SetAnchoredPosition3D(v); }, glm::vec3(0.0f),
                              kSlideDuration)
            ->SetEase(Brasswick::Engine::Ease::OutSine)
            .SetTarget(box);
    } else {
        Tweens::Move(transform, glm::vec3(0.0f), kSlideDuration, true)->SetEase(Brasswick::Engine::Ease::OutSine);
    }
    Tweens::Rotate(transform, glm::vec3(0.0f), kSlideDuration, Brasswick::Engine::RotateMode::Shortest, true)
        ->SetEase(Brasswick::Engine::Ease::OutSine);
}

void UIStarholdPartPopIn::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdFramedPart::LoadFields(fields);
    direction = static_cast<DIRECTION>(ReadDirection(fields, "direction", direction));
}

} // namespace Cindral::Hub
