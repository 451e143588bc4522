/*
 * Runs an error line's cycle of showing, holding and leaving as a chain of tweens on two targets,
 * the canvas group's alpha and the transform's scale. Show clears both targets, then starts the
 * fade in and the growth; the end of the growth calls GoOutAfter, and the end of its shrink
 * switches the object off. The cycle keeps no timer of its own: the hold is the delay given to the
 * two leaving tweens.
 */
#include "ui/mission/UIErrorLine.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::CanvasGroup;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Ease;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;

namespace {

// The group is set as the tween's target, which is what lets Show kill a fade that is still
// running or still waiting out its delay.
void FadeGroup(CanvasGroup* group, float alpha, float delay)
{
    if (!group) return;
    // The tween can outlive the group, so both callbacks look it up again at each step instead of
    // keeping the raw pointer.
    ObjectRef<CanvasGroup> held(group);
    Tweens::To<float>(
        [held] {
            const CanvasGroup* live = held.Get();
            return live ? live->Alpha() : 0.0f;
        },
        [held](const float& value) {
            if (CanvasGroup* live = held.Get()) live->SetAlpha(value);
        },
        alpha, UIErrorLine::kFadeSeconds)
        ->SetTarget(group)
        .SetDelay(delay);
}

} // namespace

void UIErrorLine::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtError = fields.GetString("txtError", txtError);
}

void UIErrorLine::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtError", txtError, "label");
}

Label* UIErrorLine::TextLabel() const
{
    return txtError.empty() ? GetGameObject()->GetComponent<Label>() : ChildPath::Find<Label>(*GetGameObject(), txtError);
}

CanvasGroup* UIErrorLine::Group()
{
    CanvasGroup* group = GetGameObject()->GetComponent<CanvasGroup>();
    // Group runs on each show and each hide, so the flag limits the warning to one per line.
    if (!group && !warnedNoGroup) {
        warnedNoGroup = true;
        Brasswick::Engine::Log::Warning("[UIErrorLine] '" + GetGameObject()->Name() +
                                        "' has no canvasGroup: the line shows without fading");
    }
    return group;
}

void UIErrorLine::Initialize() { HideFaded(); }

void UIErrorLine::HideFaded()
{
    GetGameObject()->SetActive(false);
    if (CanvasGroup* group = Group()) group->SetAlpha(0.0f);
}

void UIErrorLine::Deactivate() { GetGameObject()->SetActive(false); }

void UIErrorLine::Hide() { HideFaded(); }

void UIErrorLine::Show(const std::string& value, float seconds)
{
    text = value;
    duration = seconds;
    GetGameObject()->SetActive(true);
    if (Label* label = TextLabel()) label->SetText(text);
    CanvasGroup* group = Group();
    // A fade out left from an earlier show, perhaps still in its delay, would otherwise pull the
    // alpha back to 0 under the new text.
    if (group) Tweens::KillByTarget(group);
    FadeGroup(group, 1.0f, kFadeInDelay);
    Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    auto grow = Tweens::Scale(transform, 1.0f, kPopSeconds);
    grow->SetEase(Ease::InSine);
    // Returning before OnComplete is set leaves the growth with no follow-up, so nothing starts
    // the way out. With -1 the edge line stops here, while the middle line goes on with a hold of
    // 0.
    if (seconds < 0.0f && HoldsWhenNegative()) return;
    ObjectRef<UIErrorLine> self(this);
    const float hold = std::max(0.0f, seconds);
    // Show(text, 2) is fully grown at 0.25 s, fades from 2.25 to 2.40 s, shrinks from 2.25 to 2.50
    // s and is then switched off.
    grow->OnComplete([self, hold] {
        if (UIErrorLine* alive = self.Get()) alive->GoOutAfter(hold);
    });
}

void UIErrorLine::GoOutAfter(float delay)
{
    FadeGroup(Group(), 0.0f, delay);
    auto shrink = Tweens::Scale(GetGameObject()->GetTransform(), 0.0f, kPopSeconds);
    shrink->SetEase(Ease::InSine).SetDelay(delay);
    ObjectRef<GameObject> line(GetGameObject());
    shrink->OnComplete([line] {
        if (GameObject* alive = line.Get()) alive->SetActive(false);
    });
}

bool UIErrorLine::IsShown() const
{
    // Also false when the line itself is active but one of its parents is not.
    return GetGameObject()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
