#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Brasswick::Engine {
class Image;
class Routine;
class Tween;
}

namespace Cindral::Boot {

// The menu's title logo: shown at once with its material's "_Transition" at 0, revealed to 1
// over 2 s once logoStartTime seconds have passed. Its image is the one on its own object.
// Scene field: "logoStartTime" (seconds, default 19).
class MainMenuLogo : public Brasswick::Engine::Component {
public:
    static constexpr const char* TRANSITION = "_Transition";
    static constexpr float kRevealDuration = 2.0f;

    float logoStartTime = 19.0f;

    MainMenuLogo();
    ~MainMenuLogo() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Show();
    // The logo's "_Transition" now (0 without an image).
    float Transition() const;

protected:
    void OnDestroy() override;

private:
    Brasswick::Engine::Routine Reveal();
    void SetTransition(float value);

    std::shared_ptr<Brasswick::Engine::Tween> reveal;
};

} // namespace Cindral::Boot
