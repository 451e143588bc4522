#pragma once

#include "scene/intro/SequenceClipIntroSequence.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}
namespace Cindral::Dungeon::UI {
class UIFadeEffect;
}

namespace Cindral::Scene {

// The time-passing caption: faded in, held 3 s, faded out. Which graphics show is the fade's
// list in the scene.
// Scene fields: "txtTimePassingGrimvaleTime", "txtTimePassing" (labels),
// "fadeTimePassingGrimvaleTime", "fadeTimePassing" (UIFadeEffect).
class IntroTimePassing : public SequenceClipIntroSequence {
public:
    static constexpr float kHold = 3.0f;

    Brasswick::Engine::Label* txtTimePassingGrimvaleTime = nullptr;
    Brasswick::Engine::Label* txtTimePassing = nullptr;
    Dungeon::UI::UIFadeEffect* fadeTimePassingGrimvaleTime = nullptr;
    Dungeon::UI::UIFadeEffect* fadeTimePassing = nullptr;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnInitialize() override;
    Brasswick::Engine::Routine OnBegin() override;
    Brasswick::Engine::Routine OnEnd() override;

    std::string paths[4];
};

} // namespace Cindral::Scene
