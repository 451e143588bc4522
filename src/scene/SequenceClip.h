#pragma once

#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitWhile.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scene/ScenePath.h"
#include "scene/Sequence.h"
#include "scene/SequenceClipInput.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Cindral::Scene {

// One skippable clip of a cutscene of class T (a Sequence): its steps run as a routine begun by
// the sequence, which hands it the callback to call once its end steps are done. Every clip
// offers two gestures: any key shows the skip prompt for 3 s, and Escape (or CANCEL released)
// while it is up skips this clip; holding mouse button 0 for 2 s skips the whole cutscene.
// Scene fields: "skip", "skipIntroduction" (canvas groups of the two prompts),
// "skipIntroductionFill" (an image, the hold gauge), "customEnd".
template <class T>
class SequenceClip : public Brasswick::Engine::Component {
public:
    static constexpr float kPromptFadeIn = 1.0f;
    static constexpr float kPromptFadeOut = 0.2f;
    static constexpr float kPromptShown = 3.0f;
    static constexpr float kHoldDelay = 0.05f;
    static constexpr float kHoldGaugeFull = 1.3f;
    static constexpr float kHoldSkip = 2.0f;

    // Shared by every clip of the sequence class; Initialize puts them back.
    static inline bool canSkip = false;
    static inline bool canSkipIntroduction = true;
    static inline float skipElapsedTime = 0.0f;
    static inline float skipIntroductionHoldElapsedTime = 0.0f;

    T* sequence = nullptr;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> skip;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> skipIntroduction;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> skipIntroductionFill;
    bool customEnd = false;
    std::function<void()> onEnd;
    bool isStarted = false;

    void Initialize(T* owner)
    {
        canSkip = false;
        canSkipIntroduction = true;
        skipElapsedTime = 0.0f;
        skipIntroductionHoldElapsedTime = 0.0f;
        sequence = owner;
        endSkipTarget = owner;
        ResolvePrompts();
        if (skip) skip->GetGameObject()->SetActive(false);
        if (skipIntroduction) skipIntroduction->GetGameObject()->SetActive(false);
        OnInitialize();
    }

    // Runs on the sequence's object; a skipped clip's Begin stops where it was, its End having
    // been started by the skip.
    Brasswick::Engine::Routine Begin(std::function<void()> callback)
    {
        onEnd = std::move(callback);
        isStarted = true;
        skipped = false;
        ShowPrompt(skip.Get());
        ShowPrompt(skipIntroduction.Get());
        steps = StartRoutine(OnBegin());
        Brasswick::Engine::WaitWhile playing([this] { return !skipped && RoutineRunning(steps); });
        co_yield playing;
        if (skipped || customEnd) co_return;
        ending = StartRoutine(End());
        Brasswick::Engine::WaitWhile closing([this] { return !skipped && RoutineRunning(ending); });
        co_yield closing;
    }

    Brasswick::Engine::Routine End()
    {
        FadePrompt(skip.Get(), 0.0f, kPromptFadeOut, 0.0f);
        isStarted = false;
        const Brasswick::Engine::RoutineHandle endSteps = StartRoutine(OnEnd());
        Brasswick::Engine::WaitWhile closing([this, endSteps] { return RoutineRunning(endSteps); });
        co_yield closing;
        if (onEnd) {
            std::function<void()> callback = std::move(onEnd);
            onEnd = {};
            callback();
        }
    }

    // Stops the clip's routines and runs its end.
    virtual void Skip()
    {
        skipped = true;
        StopAllRoutines();
        ending = StartRoutine(End());
    }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override
    {
        skipPath = fields.GetString("skip", skipPath);
        skipIntroductionPath = fields.GetString("skipIntroduction", skipIntroductionPath);
        fillPath = fields.GetString("skipIntroductionFill", fillPath);
        customEnd = fields.GetBool("customEnd", customEnd);
    }

protected:
    virtual void OnInitialize() = 0;
    virtual Brasswick::Engine::Routine OnBegin() = 0;

    virtual void ManageSkip()
    {
        if (!canSkip && SequenceClipInput::GetAnyKey()) {
            FadePrompt(skip.Get(), 1.0f, kPromptFadeIn, 0.0f);
            skipElapsedTime = 0.0f;
            canSkip = true;
            return;
        }
        skipElapsedTime += Brasswick::Engine::Time::DeltaTime();
        if (skipElapsedTime > kPromptShown) {
            if (canSkip) FadePrompt(skip.Get(), 0.0f, kPromptFadeOut, 0.0f);
            canSkip = false;
            return;
        }
        if (canSkip && SequenceClipInput::GetKeyUp()) {
            canSkip = false;
            Skip();
        }
    }

    virtual void ManageSkipIntroduction()
    {
        if (!canSkipIntroduction) return;
        if (SequenceClipInput::MouseDown()) {
            skipIntroductionHoldElapsedTime = 0.0f;
            FadePrompt(skipIntroduction.Get(), 1.0f, kPromptFadeIn, kHoldDelay);
        }
        if (SequenceClipInput::Mouse()) {
            skipIntroductionHoldElapsedTime += Brasswick::Engine::Time::DeltaTime();
            if (skipIntroductionHoldElapsedTime >= kHoldSkip) {
                canSkipIntroduction = false;
                if (endSkipTarget) endSkipTarget->EndSkip();
                return;
            }
        }
        if (SequenceClipInput::MouseUp()) {
            skipIntroductionHoldElapsedTime = 0.0f;
            FadePrompt(skipIntroduction.Get(), 0.0f, kPromptFadeOut, 0.0f);
        }
        if (Brasswick::Engine::Image* fill = skipIntroductionFill.Get()) {
            fill->SetFillAmount(std::clamp(skipIntroductionHoldElapsedTime / kHoldGaugeFull, 0.0f, 1.0f));
        }
    }

    virtual void OnUpdate() {}
    virtual Brasswick::Engine::Routine OnEnd() = 0;
    virtual void OnDestroyed() = 0;

    void Update() override
    {
        if (!isStarted) return;
        ManageSkip();
        ManageSkipIntroduction();
        OnUpdate();
    }
    void OnDestroy() override { OnDestroyed(); }

    bool RoutineRunning(Brasswick::Engine::RoutineHandle handle) const
    {
        return SequenceClipInput::RoutineRunning(handle);
    }

private:
    void ResolvePrompts()
    {
        // Paths name the prompts; a clip set up in code keeps the ones it was given.
        const Brasswick::Engine::GameObject& owner = *GetGameObject();
        if (!skipPath.empty()) skip = ScenePath::FindPart<Brasswick::Engine::CanvasGroup>(owner, skipPath);
        if (!skipIntroductionPath.empty()) {
            skipIntroduction = ScenePath::FindPart<Brasswick::Engine::CanvasGroup>(owner, skipIntroductionPath);
        }
        if (!fillPath.empty()) skipIntroductionFill = ScenePath::FindPart<Brasswick::Engine::Image>(owner, fillPath);
        // A clip without prompts still plays and still skips; only their fades are left out.
        if (!skip && !skipPath.empty()) ScenePath::ReportMissing(owner, "skip", skipPath);
        if (!skipIntroduction && !skipIntroductionPath.empty()) {
            ScenePath::ReportMissing(owner, "skipIntroduction", skipIntroductionPath);
        }
        if (!skipIntroductionFill && !fillPath.empty()) ScenePath::ReportMissing(owner, "skipIntroductionFill", fillPath);
    }
    static void ShowPrompt(Brasswick::Engine::CanvasGroup* prompt)
    {
        if (!prompt) return;
        prompt->GetGameObject()->SetActive(true);
        prompt->SetAlpha(0.0f);
    }
    static void FadePrompt(Brasswick::Engine::CanvasGroup* prompt, float alpha, float duration, float delay)
    {
        if (!prompt) return;
        Brasswick::Engine::Tweens::KillByTarget(prompt);
        Brasswick::Engine::Tweens::To<float>([prompt] { return prompt->Alpha(); },
                                             [prompt](const float& value) { prompt->SetAlpha(value); }, alpha, duration)
            ->SetDelay(delay)
            .SetTarget(prompt);
    }

    // The sequence as a Sequence, so that the gestures need not see the whole class T.
    Sequence* endSkipTarget = nullptr;
    std::string skipPath;
    std::string skipIntroductionPath;
    std::string fillPath;
    bool skipped = false;
    Brasswick::Engine::RoutineHandle steps;
    Brasswick::Engine::RoutineHandle ending;
};

} // namespace Cindral::Scene
