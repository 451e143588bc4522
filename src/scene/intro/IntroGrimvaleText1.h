#pragma once

#include "scene/intro/SequenceClipIntroSequence.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Scene {

class IntroductionText;

// The three opening texts: each reads in, a click shows it whole, the continue prompt fades in
// and the next click fades it out; 2 s later the next one comes. No skip prompt of its own.
// Scene fields: "grimvaleIntro1", "grimvaleIntro2", "grimvaleIntro3" (IntroductionText),
// "txtClicToContinue" (label), "fade" (image), and those of every clip.
class IntroGrimvaleText1 : public SequenceClipIntroSequence {
public:
    static constexpr float kLoopDelay = 52.0f;

    IntroductionText* grimvaleIntro[3] = {};
    Brasswick::Engine::Label* txtClicToContinue = nullptr;
    Brasswick::Engine::Image* fade = nullptr;
    bool canClickToContinue = false;
    bool introMusicLoopPlaying = false;

    // Mouse button 0 or SUBMIT released this frame.
    static bool GetKeyUp();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnInitialize() override;
    Brasswick::Engine::Routine OnBegin() override;
    void ManageSkip() override {}
    void OnUpdate() override;
    Brasswick::Engine::Routine OnEnd() override;

private:
    Brasswick::Engine::Routine DelaySoundLoop();
    Brasswick::Engine::Routine ShowText(int index);
    void StartLoop(float fadeIn);

    std::string paths[5];
};

} // namespace Cindral::Scene
