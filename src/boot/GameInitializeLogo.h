#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class Routine;
class Tween;
}

namespace Cindral::Boot {

// The logo phase of the boot: the logo shows for its duration, then fades out over 1 s and
// calls back. Skipping opens only once the boot allows it, which is after the logo has ended,
// so the logo always shows in full.
// Scene fields: "container" and "skip" (object paths, each with the canvas group that fades)
// and "duration" (seconds fully shown).
class GameInitializeLogo : public Brasswick::Engine::Component {
public:
    static constexpr float kFadeDuration = 1.0f;

    GameInitializeLogo();
    ~GameInitializeLogo() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Hides the container's object and the skip hint (alpha 0).
    void Initialize();
    Brasswick::Engine::Routine Begin(std::function<void()> onEnd);
    Brasswick::Engine::Routine End();
    // Stops this component's routines and runs End on it.
    void Skip();

    bool AllowSkip() const { return allowSkip; }
    void SetAllowSkip(bool value) { allowSkip = value; }
    bool IsStarted() const { return isStarted; }
    float Duration() const { return duration; }
    Brasswick::Engine::CanvasGroup* Container() const { return container.Get(); }
    Brasswick::Engine::CanvasGroup* SkipGroup() const { return skip.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::string containerPath;
    std::string skipPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> container;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> skip;
    float duration = 2.0f;
    std::function<void()> onEnd;
    bool isStarted = false;
    bool allowSkip = false;
    std::shared_ptr<Brasswick::Engine::Tween> fade;
};

} // namespace Cindral::Boot
