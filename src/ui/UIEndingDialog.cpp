/*
 * Shows and hides an ending's text panel by fading its canvas group. Begin and End both look up
 * the parts, then go through FadeTo, which replaces any running fade; only End's fade switches the
 * object off when it completes. Without a canvas group the panel appears and disappears at once.
 */
#include "ui/UIEndingDialog.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIProgressiveFadingText.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::CanvasGroup;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;

void UIEndingDialog::FindParts()
{
    // Parts already found are kept, so this can be called repeatedly; one that was missing is
    // looked for again.
    if (!fade) {
        fade = fadePath.empty() ? GetGameObject()->GetComponent<CanvasGroup>()
                                : ChildPath::Find<CanvasGroup>(*GetGameObject(), fadePath);
    }
    if (!introText) introText = ChildPath::Find<UIProgressiveFadingText>(*GetGameObject(), textPath);
}

void UIEndingDialog::Awake()
{
    FindParts();
    GetGameObject()->SetActive(false);
}

void UIEndingDialog::FadeTo(float alpha, bool hideAtEnd)
{
    if (!fade) {
        // With nothing to fade, the hiding that would follow the tween is done right away.
        if (hideAtEnd) GetGameObject()->SetActive(false);
        return;
    }
    // A fade-out still running when Begin is called would otherwise keep pulling the alpha to 0
    // and then hide the panel.
    Brasswick::Engine::Tweens::KillByTarget(fade);
    // The tween's callbacks hold references that are checked on each use, since the group or panel
    // may be destroyed before the tween ends.
    const ObjectRef<CanvasGroup> group(fade);
    // The fade starts from the current alpha: an End called at 0.5 goes from 0.5 to 0, still over
    // the full kFade.
    auto tween = Brasswick::Engine::Tweens::To<float>([group] { return group.Get() ? group.Get()->Alpha() : 0.0f; },
                                                      [group](const float& value) {
                                                          if (CanvasGroup* live = group.Get()) live->SetAlpha(value);
                                                      },
                                                      alpha, kFade);
    tween->SetTarget(fade);
    tween->SetEase(Brasswick::Engine::Ease::Linear);
    if (hideAtEnd) {
        const ObjectRef<UIEndingDialog> self(this);
        tween->OnComplete([self] {
            if (UIEndingDialog* panel = self.Get()) panel->GetGameObject()->SetActive(false);
        });
    }
}

void UIEndingDialog::Begin()
{
    // Looked up here too, so a cue doesn't depend on Awake having run first.
    FindParts();
    GetGameObject()->SetActive(true);
    // Restarts from transparent even if the panel was already partly or fully visible.
    if (fade) fade->SetAlpha(0.0f);
    FadeTo(1.0f, false);
    if (introText) introText->ForceShow();
}

void UIEndingDialog::End()
{
    FindParts();
    FadeTo(0.0f, true);
}

void UIEndingDialog::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    fadePath = fields.GetString("fade", fadePath);
    textPath = fields.GetString("introText", textPath);
}

void UIEndingDialog::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<CanvasGroup>(fields, *GetGameObject(), "fade", fadePath, "CanvasGroup");
    ChildPath::Check<UIProgressiveFadingText>(fields, *GetGameObject(), "introText", textPath, "UIProgressiveFadingText");
}

} // namespace Cindral::Dungeon::UI
