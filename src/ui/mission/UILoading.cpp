/*
 * Fades a container object through its CanvasGroup and runs routines on the component's own
 * object, which is kept apart from the container because the container gets switched off. The
 * static entry points forward to the registered instance and log an error when there is none. One
 * fade tween is held at a time; its completion either starts the caller's routine or switches the
 * container off. State switches come from an installed function, so this code only starts them.
 */
#include "ui/mission/UILoading.h"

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

// The argument is the subject of the sentence: "hiding it" logs "no loading screen is loaded;
// hiding it is not done".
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
    // Set before the container is looked up, so a screen that returns early below is still found
    // by Instance and can run switches.
    instance = this;
    GameObject* object = GetGameObject();
    GameObject* found = containerPath.empty() ? nullptr : UIObjectPath::Find(*object, containerPath);
    // Hiding the screen's own object or one above it would stop the routines it runs (the
    // switch among them).
    for (GameObject* above = object; found && above; above = above->Parent()) {
        if (above == found) {
            // Null also ends the loop and sends this case down the same error path as an unset or
            // unmatched path.
            found = nullptr;
        }
    }
    if (!found) {
        std::string message = "[UILoading] '";
        message += object->Name();
        message += "': no container at \"";
        message += containerPath;
        message += "\" apart from its own object and those above it; switches run with nothing shown";
        Log::Error(message);
        return;
    }
    container = found;
    found->SetActive(false);
}

void UILoading::OnDestroy()
{
    // The tween's functions capture this, so it must not outlive the component.
    KillFade();
    // Another screen may have registered itself since; its registration must stay.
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
    // With no canvas group the alpha reads as 1 and SetAlpha does nothing, so a fade has a value
    // to work with and its completion does not depend on the group.
    return group ? group->Alpha() : 1.0f;
}

bool UILoading::IsShown() const
{
    const GameObject* object = container.Get();
    // Looks at the active flag, not the alpha, so it stays true during a fade-out until the
    // completion switches the container off.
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
        // Moved out first: the member is already empty if Kill leads back here, and the local
        // keeps the tween alive until Kill returns.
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
        NoInstance("the state switch");
        return;
    }
    screen->StartRoutine(CrtGoTo(target, std::move(callback), show));
}

Routine UILoading::CrtGoTo(const Boot::GameStateConfig::State& target, std::function<void()> callback, bool show)
{
    if (!stateSwitch) {
        Log::Error("[UILoading] no state switch is installed; the switch is not started");
        return Routine();
    }
    return stateSwitch(target, std::move(callback), show);
}

Tween& UILoading::StartFade(float alpha)
{
    // No start value is set here: ShowHere writes 0 beforehand, while HideHere leaves the alpha
    // where it is.
    fade = Tweens::To<float>([this] { return Alpha(); }, [this](const float& value) { SetAlpha(value); }, alpha,
                             kFadeDuration);
    // Unscaled: a screen shown from a paused game must still fade.
    fade->SetTarget(this).SetUpdate(true);
    return *fade;
}

void UILoading::ShowHere(float duration, Callback callback)
{
    if (GameObject* object = container.Get()) {
        object->SetActive(true);
    }
    if (duration <= 0.0f) {
        // A fade-out still running would hide the screen just shown (a load that covers the
        // screen itself, right after a switch ended).
        KillFade();
        SetAlpha(1.0f);
        if (callback) {
            StartRoutine(callback());
        }
        return;
    }
    // The old fade must go before 0 is written, or its setter could overwrite the alpha.
    KillFade();
    SetAlpha(0.0f);
    StartFade(1.0f).OnComplete([this, callback = std::move(callback)] {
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
        // Done for both branches: a timed fade-out can only be seen on an active container, and
        // the immediate branch switches it off again below.
        object->SetActive(true);
    }
    if (duration <= 0.0f) {
        // A fade-in still running goes on (its callback too); only the container goes.
        if (object) {
            object->SetActive(false);
        }
        return;
    }
    KillFade();
    StartFade(0.0f).OnComplete([this] {
        // Read from the handle again when the fade ends, as the object may have been destroyed in
        // the meantime.
        if (GameObject* shown = container.Get()) {
            shown->SetActive(false);
        }
    });
}

} // namespace Cindral::Dungeon::UI
