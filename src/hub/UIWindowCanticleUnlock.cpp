/*
 * Presents an unlocked canticle in a window that grows and fades in, shows its goal and progress,
 * and shrinks away on closing. Setup supplies the validation callback and Populate the canticle;
 * both belong before opening, because BeforeOpen builds the goal text from the stored canticle.
 * BeforeOpen also pushes a context layer that BeforeClose pops, and stores the canvas group that
 * the closing fade reuses. Tweens are registered under the object they animate, so either phase
 * can cancel what the other left running.
 */
#include "hub/UIWindowCanticleUnlock.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Canticle.h"
#include "hub/CanticleUnlockObjective.h"
#include "hub/StatsContainer.h"
#include "localization/I2LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/contexts/GameContextStarholdMissionCanticleUnlock.h"
#include "ui/mission/UICanticleCard.h"

#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::CanvasGroup;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::Ease;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;
using Brasswick::GameSystems::Contexts::GameContextSystem;

namespace {

// White with zero alpha: fading from here to kWhite changes the alpha alone, so the headline does
// not shift in hue.
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The field names, in the order of the window's paths.
constexpr ChildPath::Field kFields[] = {
    ChildPath::Holding<Dungeon::UI::UICanticleCard>("uiCanticleCard", "UICanticleCard"),
    {"prayerParticles"},
    ChildPath::Holding<Label>("unlockText", "Label"),
    ChildPath::Holding<Label>("canticleGoal", "Label"),
    ChildPath::Holding<Brasswick::Engine::Button>("validate", "Button"),
};

// Fades through a reference, so if the group is destroyed mid-tween the getter returns 0 and the
// setter does nothing.
std::shared_ptr<Brasswick::Engine::Tween> FadeGroup(CanvasGroup& group, float end, float duration)
{
    ObjectRef<CanvasGroup> target(&group);
    auto tween = Tweens::To<float>([target] { return target ? target->Alpha() : 0.0f; },
                                   [target](const float& value) {
                                       if (CanvasGroup* alive = target.Get()) alive->SetAlpha(value);
                                   },
                                   end, duration);
    // KillByTarget finds the fade by this target; without it a fade from opening could keep
    // running against the one from closing.
    tween->SetTarget(&group);
    return tween;
}

} // namespace

UIWindowCanticleUnlock::UIWindowCanticleUnlock() = default;
UIWindowCanticleUnlock::~UIWindowCanticleUnlock() = default;

// The button calls BtnValidate, which reads `onValidate` at the press, so a later Setup replaces
// the callback for existing bindings too. An empty path leaves the button unbound.
void UIWindowCanticleUnlock::Setup(Callback validate)
{
    onValidate = std::move(validate);
    if (!paths[VALIDATE].empty()) Bind(Part<Brasswick::Engine::Button>(paths[VALIDATE]), [this] { BtnValidate(); });
}

void UIWindowCanticleUnlock::BtnValidate()
{
    if (onValidate) onValidate();
}

// Keeps shared ownership of the canticle for BeforeOpen, even when there is no card to show it on.
void UIWindowCanticleUnlock::Populate(std::shared_ptr<Canticle> value)
{
    canticle = std::move(value);
    if (Dungeon::UI::UICanticleCard* card = Card()) card->Initialize(canticle);
}

// Gives the requirement, a space, then the progress term with the current value first and the
// target second: 3 done out of 10 passes {3, 10}. A null canticle or one without an objective
// gives an empty string.
std::string UIWindowCanticleUnlock::GoalText(const Canticle* shown)
{
    const CanticleUnlockObjective* objective = shown ? shown->unlockObjective.get() : nullptr;
    if (!objective) return {};
    Saves::SaveState* state = Saves::SaveManager::Get();
    Saves::SaveDataStarhold* hub = state ? state->dataStarhold.get() : nullptr;
    // Stands in when there is no save, hub data or stats, so the objective can still be evaluated.
    // It must stay in scope as long as `stats`, which may refer to it.
    const StatsContainer none;
    const StatsContainer& stats = hub && hub->gameStats ? *hub->gameStats : none;
    return objective->GetUnlockRequirement() + " "
           + Boot::I2LocalizationManager::TranslateAndFormat(
               kProgressionTerm, {objective->GetCurrentValue(stats), objective->GetUnlockValue()});
}

void UIWindowCanticleUnlock::BeforeOpen()
{
    // The fade needs a CanvasGroup, so one is added when the object has none; the next opening
    // then finds and reuses it.
    CanvasGroup* group = GetGameObject()->GetComponent<CanvasGroup>();
    if (!group) group = GetGameObject()->AddComponent<CanvasGroup>();
    canvasGroup = group;

    if (Label* headline = UnlockText()) {
        Transform& grown = headline->GetGameObject()->GetTransform();
        // The headline has two tweens with different targets, the transform for scale and the
        // label for colour, so both are cancelled before the start values are set.
        Tweens::KillByTarget(&grown);
        Tweens::KillByTarget(headline);
        grown.SetLocalScale(glm::vec3(0.0f));
        Tweens::Scale(grown, 1.0f, kHeadlineScaleDuration)->SetEase(Ease::OutExpo);
        headline->SetColor(kClear);
        ObjectRef<Label> target(headline);
        Tweens::To<Color>([target] { return target ? target->GetColor() : kWhite; },
                          [target](const Color& value) {
                              if (Label* alive = target.Get()) alive->SetColor(value);
                          },
                          kWhite, kHeadlineColorDuration)
            ->SetTarget(headline);
    }

    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kOpenSound);

    Transform& window = GetGameObject()->GetTransform();
    // Scale and alpha are zeroed at once, not when the tweens begin, so the window stays invisible
    // through their start delays.
    window.SetLocalScale(glm::vec3(0.0f));
    Tweens::KillByTarget(&window);
    Tweens::Scale(window, 1.0f, kOpenScaleDuration)->SetDelay(kOpenScaleDelay);

    group->SetAlpha(0.0f);
    Tweens::KillByTarget(group);
    FadeGroup(*group, 1.0f, kOpenFadeDuration)->SetDelay(kOpenFadeDelay);

    // Rebuilt at each opening, so the progress shown matches the stats at that moment.
    if (Label* goal = CanticleGoal()) goal->SetRichText(GoalText(canticle.get()));

    PushContextLayer(Contexts::GameContextStarholdMissionCanticleUnlock::Instance());
}

void UIWindowCanticleUnlock::AfterOpen()
{
    if (GameObject* particles = PrayerParticles()) particles->SetActive(true);
}

// Control is given back first: the layer is popped before any animation, and the last window of a
// series also removes the temporary layer. Particles stop and the sound plays before the first
// wait.
Routine UIWindowCanticleUnlock::BeforeClose()
{
    PopContextLayer();
    if (isLast && GameContextSystem::Instance()) GameContextSystem::RemoveTemporaryLayer();

    if (GameObject* particles = PrayerParticles()) particles->SetActive(false);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kCloseSound);

    // Null if the window was never opened or the group is gone; the shrink below then runs without
    // a fade.
    if (CanvasGroup* group = canvasGroup.Get()) {
        Tweens::KillByTarget(group);
        FadeGroup(*group, 0.0f, kCloseFadeDuration)->SetEase(Ease::InSine).SetDelay(kCloseDelay);
    }

    Transform& window = GetGameObject()->GetTransform();
    // Cancels an opening scale still in progress, which would otherwise pull the window back
    // towards full size.
    Tweens::KillByTarget(&window);
    auto shrink = Tweens::Scale(window, 0.0f, kCloseScaleDuration);
    shrink->SetDelay(kCloseDelay);
    // Waits on the shrink alone, delay included; the fade runs beside it and does not hold up the
    // end of the routine.
    co_yield Brasswick::Engine::WaitForTween(shrink);
}

Dungeon::UI::UICanticleCard* UIWindowCanticleUnlock::Card() const
{
    return ChildPath::Find<Dungeon::UI::UICanticleCard>(*GetGameObject(), paths[CARD]);
}

GameObject* UIWindowCanticleUnlock::PrayerParticles() const
{
    return ChildPath::FindObject(*GetGameObject(), paths[PARTICLES]);
}

Label* UIWindowCanticleUnlock::UnlockText() const { return ChildPath::Find<Label>(*GetGameObject(), paths[UNLOCK_TEXT]); }

Label* UIWindowCanticleUnlock::CanticleGoal() const { return ChildPath::Find<Label>(*GetGameObject(), paths[GOAL]); }

void UIWindowCanticleUnlock::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The base class reads its own fields first; this window's paths are then filled in the order
    // of kFields, which the CARD to VALIDATE indices rely on.
    UIWindow::LoadFields(fields);
    ChildPath::Load(fields, kFields, paths);
}

void UIWindowCanticleUnlock::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
