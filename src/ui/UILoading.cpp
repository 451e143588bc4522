/*
 * Runs the loading screen: the static calls find the live instance and pass the work to it, or log
 * an error when there is none. The component sits on one object and switches a separate container
 * on and off, fading that container's CanvasGroup. One tween at a time, held in fade, drives the
 * alpha, and a show or hide kills it before starting another. Routines for state switches and show
 * callbacks are started on this component.
 */
#include "ui/UILoading.h"

#include "boot/GameStateSwitch.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIObjectPath.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

void NoInstance(const char* what)
{
    Log::Error(std::string("[UILoading] no loading screen is loaded; ") + what + " is not done");
}

} // namespace

UILoading::UILoading() = default;
UILoading::~UILoading() = default;

void UILoading::LoadFields(const FieldReader& fields)
{
    containerPath = fields.GetString("container", "");
}

void UILoading::Awake()
{
    GameObject* object = GetGameObject();
    GameObject* found = containerPath.empty() ? nullptr : UIObjectPath::Find(*object, containerPath);
    // Hiding the screen's own object would stop the routines it runs, so the container must be
    // another object; without one the screen switches states but shows nothing.
    if (!found || found == object) {
        Log::Error("[UILoading] \"container\" must name another object of the scene, not \"" + containerPath
                   + "\"; the loading screen shows nothing");
        found = nullptr;
    }
    container = found;
    // The latest screen to wake takes the static slot.
    instance = this;
    if (found) {
        found->SetActive(false);
    }
}

void UILoading::OnDestroy()
{
    // The tween's lambdas hold this, so it must not run on after the component is destroyed.
    KillFade();
    // A newer screen may have taken the slot in its Awake; destroying the old one must not clear
    // it.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

GameObject* UILoading::Container() const
{
    return container.Get();
}

float UILoading::Alpha() const
{
    const GameObject* object = container.Get();
    const CanvasGroup* group = object ? object->GetComponent<CanvasGroup>() : nullptr;
    // Without a CanvasGroup the container counts as opaque, and SetAlpha does nothing.
    return group ? group->Alpha() : 1.0f;
}

bool UILoading::IsShown() const
{
    const GameObject* object = container.Get();
    return object && object->ActiveSelf();
}

void UILoading::SetAlpha(float value)
{
    GameObject* object = container.Get();
    if (CanvasGroup* group = object ? object->GetComponent<CanvasGroup>() : nullptr) {
        group->SetAlpha(value);
    }
}

void UILoading::KillFade()
{
    if (fade) {
        // Moved to a local first, so the member no longer holds the tween while Kill runs.
        auto running = std::move(fade);
        running->Kill();
    }
}

void UILoading::Show(float duration, Callback callback)
{
    if (UILoading* screen = Instance()) {
        screen->ShowHere(duration, std::move(callback));
    } else {
        NoInstance("showing it");
    }
}

void UILoading::Hide(float duration)
{
    if (UILoading* screen = Instance()) {
        screen->HideHere(duration);
    } else {
        NoInstance("hiding it");
    }
}

void UILoading::GoTo(const Boot::GameStateConfig::State& target, std::function<void()> callback, bool show)
{
    UILoading* screen = Instance();
    if (!screen) {
        // Without a screen to run the routine, the switch does not happen and the callback is not
        // called.
        NoInstance("the state switch");
        return;
    }
    Routine routine = Boot::GameStateSwitch::Run(target, std::move(callback), show);
    screen->StartRoutine(std::move(routine));
}

void UILoading::ShowHere(float duration, Callback callback)
{
    if (GameObject* object = container.Get()) {
        object->SetActive(true);
    }
    if (duration <= 0.0f) {
        KillFade();
        SetAlpha(1.0f);
        return;
    }
    KillFade();
    SetAlpha(0.0f);
    // Unscaled: a screen shown from a paused game must still fade.
    fade = Tweens::To<float>([this] { return Alpha(); }, [this](const float& value) { SetAlpha(value); }, 1.0f,
                             kFadeDuration);
    fade->SetTarget(this).SetUpdate(true);
    fade->OnComplete([this, callback = std::move(callback)] {
        if (callback) {
            // On this object, so the routine outlives the caller's scene.
            StartRoutine(callback());
        }
    });
}

void UILoading::HideHere(float duration)
{
    GameObject* object = container.Get();
    if (object) {
        // Switched on even if it was hidden, so that a fade out can be seen. That fade starts from
        // the current alpha, unlike the one in ShowHere, which first sets it to 0.
        object->SetActive(true);
    }
    KillFade();
    if (duration <= 0.0f) {
        if (object) {
            object->SetActive(false);
        }
        return;
    }
    fade = Tweens::To<float>([this] { return Alpha(); }, [this](const float& value) { SetAlpha(value); }, 0.0f,
                             kFadeDuration);
    fade->SetTarget(this).SetUpdate(true);
    fade->OnComplete([this] {
        // Looked up again at the end, since the container may be destroyed during the fade.
        if (GameObject* shown = container.Get()) {
            shown->SetActive(false);
        }
    });
}

} // namespace Cindral::Dungeon::UI
