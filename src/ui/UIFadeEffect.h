#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CallbackList.h"

#include <functional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Graphic;
class Routine;
}

namespace Cindral::Dungeon::UI {

// Fades a list of graphics in or out. Each target that reaches its end runs the end event and
// the caller's callback, so both run once per target; with no target they run once, at once.
// Scene fields: "targets" (paths below the component's object of graphics), "fadeDuration"
// (seconds), "onFadeInEnd", "onFadeOutEnd" (authored calls), "fadeOnAwake", "fadeType" (IN,
// OUT: the fade run at start-up when "fadeOnAwake" is set).
class UIFadeEffect : public Brasswick::Engine::Component {
public:
    enum class TYPE { IN = 0, OUT = 1 };
    using Callback = std::function<void()>;

    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Graphic>> targets;
    float fadeDuration = 1.0f;
    Brasswick::Engine::CallbackList<> onFadeOutEnd{this};
    Brasswick::Engine::CallbackList<> onFadeInEnd{this};
    bool fadeOnAwake = false;
    TYPE fadeType = TYPE::IN;

    void FadeIn(Callback callback = {});
    void FadeOut(Callback callback = {});
    // Routines that end when the first target's fade ends (at once with no target).
    Brasswick::Engine::Routine CoroutineFadeIn();
    Brasswick::Engine::Routine CoroutineFadeOut();
    // Every target transparent at once, colour kept.
    void InitFade();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Fade(float alpha, Brasswick::Engine::CallbackList<>& ended, Callback callback);

    std::vector<std::string> targetPaths;
};

} // namespace Cindral::Dungeon::UI
