#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Dungeon::UI {
class UIFadeEffect;
class UIProgressiveFadingText;
} // namespace Cindral::Dungeon::UI

namespace Cindral::Scene {

// One block of opening text: it reads in letter by letter, can be shown whole at once, and
// fades out. Its routines run on itself, so Skip and End stop them.
// Scene fields (paths below the object): "fader" (UIFadeEffect), "introText"
// (UIProgressiveFadingText).
class IntroductionText : public Brasswick::Engine::Component {
public:
    Dungeon::UI::UIFadeEffect* fader = nullptr;
    Dungeon::UI::UIProgressiveFadingText* introText = nullptr;
    bool playing = false;

    Brasswick::Engine::Routine Play();
    Brasswick::Engine::Routine Fade();
    // While playing: the whole text at once and the reading stopped (false); else nothing (true).
    bool Skip();
    void End();
    bool IsPlaying() const { return playing; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string faderPath;
    std::string textPath;
};

} // namespace Cindral::Scene
