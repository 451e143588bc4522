/*
 * Plays the opening animation of a panel from one routine. Display stops any earlier run and
 * starts ScaleIn, which flattens the border and background, grows the border, then widens the
 * background while the content is already visible. The growth itself is done by tweens that
 * outlive the routine's steps, so StopAnimation ends both the routine and the tweens, on a restart
 * as well as on disable.
 */
#include "hub/UIStarholdPartPopUp.h"

#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

using Brasswick::Engine::Image;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Tweens;

void UIStarholdPartPopUp::Display()
{
    StopAnimation();
    scaleIn = StartRoutine(ScaleIn());
}

void UIStarholdPartPopUp::OnDisable() { StopAnimation(); }

void UIStarholdPartPopUp::StopAnimation()
{
    StopRoutine(scaleIn);
    scaleIn = {};
    // The tweens of a cut run would otherwise go on under the next one.
    if (Image* bg = imgBG.Get()) Tweens::KillByTarget(&bg->GetGameObject()->GetTransform());
    if (Image* border = imgBorder.Get()) Tweens::KillByTarget(&border->GetGameObject()->GetTransform());
}

Routine UIStarholdPartPopUp::ScaleIn()
{
    Show(Content(), false);
    if (Image* bg = imgBG.Get()) {
        Show(bg->GetGameObject(), true);
        // Zero width keeps the background unseen until its own tween starts after the wait,
        // although its object is active.
        bg->GetGameObject()->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    }
    if (Image* border = imgBorder.Get()) {
        Show(border->GetGameObject(), true);
        Brasswick::Engine::Transform& frame = border->GetGameObject()->GetTransform();
        frame.SetLocalScale({1.0f, 0.1f, 1.0f});
        Tweens::ScaleAxis(frame, 1, 1.0f, kStepDuration);
    }
    co_yield Brasswick::Engine::WaitForSeconds(kStepDuration);
    // Looked up again because the image may have gone during the wait. This tween is not waited
    // for: the content appears at 0.25 s and the background reaches full width at about 0.5 s.
    if (Image* bg = imgBG.Get()) Tweens::ScaleAxis(bg->GetGameObject()->GetTransform(), 0, 1.0f, kStepDuration);
    Show(Content(), true);
}

void UIStarholdPartPopUp::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdFramedPart::LoadFields(fields);
    direction = static_cast<DIRECTION>(ReadDirection(fields, "direction", direction));
}

} // namespace Cindral::Hub
