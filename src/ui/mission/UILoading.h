#pragma once

#include "saves/GameStateConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Brasswick::Engine {
class CanvasGroup;
class GameObject;
class Routine;
class Tween;
}

namespace Cindral::Dungeon::UI {

// The loading screen, one instance, in a configuration scene that stays loaded: routines that
// must outlive their caller's scene (the boot's hand-over, the state switch) run on it.
// Scene fields: "container" (scene path of the object shown while loading, with the canvas group
// that fades; neither the screen's own object nor one above it). Without one the switches
// still run, with nothing shown.
class UILoading : public Brasswick::Engine::Component {
public:
    using Callback = std::function<Brasswick::Engine::Routine()>;
    static constexpr float kFadeDuration = 0.5f;

    UILoading();
    ~UILoading() override;

    static UILoading* Instance() { return instance.Get(); }

    // Shows the screen. A duration above 0 fades it in over 0.5 s, whatever the duration, then
    // starts the callback's routine on this object; 0 or less shows it and starts the routine at once.
    static void Show(float duration, Callback callback = {});
    // A duration above 0 fades out over 0.5 s, then hides; 0 or less hides at once (a fade-in
    // in progress still ends and runs its callback).
    static void Hide(float duration);
    // Starts the switch to the target state as a routine of the loading screen.
    static void GoTo(const Boot::GameStateConfig::State& target, std::function<void()> callback, bool show);
    // The switch routine itself, for callers that start it on the loading screen themselves;
    // empty (logged) without an installed switch, or while another switch runs.
    static Brasswick::Engine::Routine CrtGoTo(const Boot::GameStateConfig::State& target,
                                              std::function<void()> callback, bool show);

    // The routine of one state switch (empty while another runs); the start-up installs the
    // game's switch here.
    using StateSwitch =
        std::function<Brasswick::Engine::Routine(const Boot::GameStateConfig::State&, std::function<void()>, bool)>;
    static void SetStateSwitch(StateSwitch value) { stateSwitch = std::move(value); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    Brasswick::Engine::GameObject* Container() const;
    float Alpha() const;
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowHere(float duration, Callback callback);
    void HideHere(float duration);
    void KillFade();
    // Fades the canvas alpha to `alpha` over the fixed fade duration, as the fade in progress.
    Brasswick::Engine::Tween& StartFade(float alpha);
    void SetAlpha(float value);

    static inline Brasswick::Engine::ObjectRef<UILoading> instance;
    static inline StateSwitch stateSwitch;

    std::string containerPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> container;
    std::shared_ptr<Brasswick::Engine::Tween> fade;
};

} // namespace Cindral::Dungeon::UI
