/*
 * Covers the view with a black image and uncovers it by tweening the image's alpha. Timed calls to
 * Show and Hide activate the object and go through FadeTo, which replaces the fade already running
 * on the image. The duration only chooses between instant and animated, so Show(2.0f) still fades
 * in 0.3 s.
 */
#include "ui/mission/UITransitionFade.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UITransitionFade::LoadFields(const FieldReader& fields)
{
    imgFade = fields.GetString("imgFade", imgFade);
}

void UITransitionFade::CheckFieldPaths(const FieldReader& fields) const
{
    if (imgFade.empty()) {
        // With an empty path the image has to sit on this very object, so that is checked in place
        // of a child path.
        if (!GetGameObject()->GetComponent<Image>()) fields.Fail("imgFade", "no image on '" + GetGameObject()->Name() + "'");
        return;
    }
    ChildPath::Check<Image>(fields, *GetGameObject(), "imgFade", imgFade, "image");
}

Image* UITransitionFade::ImgFade() const
{
    return imgFade.empty() ? GetGameObject()->GetComponent<Image>() : ChildPath::Find<Image>(*GetGameObject(), imgFade);
}

void UITransitionFade::Initialize()
{
    GetGameObject()->SetActive(false);
}

void UITransitionFade::Hide()
{
    GetGameObject()->SetActive(false);
}

void UITransitionFade::SetAlpha(float alpha)
{
    if (Image* image = ImgFade()) image->SetColor(Color{0.0f, 0.0f, 0.0f, alpha});
}

void UITransitionFade::FadeTo(float alpha, bool deactivate)
{
    Image* image = ImgFade();
    if (!image) {
        // With nothing to fade, a hide still has to end with the object off.
        if (deactivate) GetGameObject()->SetActive(false);
        return;
    }
    // A hide fade left running would fight over the alpha, and its completion would switch the
    // object off under a new Show.
    Tweens::KillByTarget(image);
    // The tween's callbacks may run after the image or this component is gone, so they hold
    // references that are tested at each use.
    ObjectRef<Image> target = image;
    ObjectRef<UITransitionFade> self = this;
    // The fade starts from the current alpha: a Hide that interrupts a Show at 0.4 goes from 0.4
    // to 0, still over the full 0.3 s.
    Tweens::To<float>([target] { return target.Get() ? target.Get()->Alpha() : 0.0f; },
                      [target](const float& value) {
                          if (Image* shown = target.Get()) shown->SetAlpha(value);
                      },
                      alpha, kFadeDuration)
        ->SetTarget(image)
        .OnComplete([self, deactivate] {
            if (deactivate && self.Get()) self.Get()->GetGameObject()->SetActive(false);
        });
}

void UITransitionFade::Show(float duration)
{
    GetGameObject()->SetActive(true);
    if (duration <= 0.0f) {
        if (Image* image = ImgFade()) Tweens::KillByTarget(image);
        SetAlpha(1.0f);
        return;
    }
    // Starts from clear even when an earlier fade had left the image partly black.
    SetAlpha(0.0f);
    FadeTo(1.0f, false);
}

void UITransitionFade::Hide(float duration)
{
    GetGameObject()->SetActive(true);
    if (duration <= 0.0f) {
        GetGameObject()->SetActive(false);
        return;
    }
    FadeTo(0.0f, true);
}

} // namespace Cindral::Dungeon::UI
