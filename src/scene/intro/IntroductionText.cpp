/*
 * Runs one block of opening text through two routines, Play for reading in and Fade for leaving.
 * Awake resolves the paths from LoadFields into pointers, and either pointer may be null. The
 * playing flag is what links the routines to Skip: Play raises it, and Play, Fade and Skip each
 * lower it.
 */
#include "scene/intro/IntroductionText.h"

#include "platform/routines/Routine.h"
#include "platform/routines/WaitWhile.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/UIFadeEffect.h"
#include "ui/UIProgressiveFadingText.h"

#include <memory>

namespace Cindral::Scene {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Routine;

void IntroductionText::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    faderPath = fields.GetString("fader", faderPath);
    textPath = fields.GetString("introText", textPath);
}

void IntroductionText::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Dungeon::UI::UIFadeEffect>(fields, *GetGameObject(), "fader", faderPath, "UIFadeEffect");
    ChildPath::Check<Dungeon::UI::UIProgressiveFadingText>(fields, *GetGameObject(), "introText", textPath,
                                                           "UIProgressiveFadingText");
}

void IntroductionText::Awake()
{
    fader = ChildPath::Find<Dungeon::UI::UIFadeEffect>(*GetGameObject(), faderPath);
    introText = ChildPath::Find<Dungeon::UI::UIProgressiveFadingText>(*GetGameObject(), textPath);
}

Routine IntroductionText::Play()
{
    playing = true;
    GetGameObject()->SetActive(true);
    if (introText) {
        introText->GetGameObject()->SetActive(true);
        introText->Play();
        // Tests the pointer and the text's own end state each time, so the wait lasts exactly as
        // long as the text reports that it is unfinished.
        Brasswick::Engine::WaitWhile reading([this] { return introText && !introText->ended(); });
        co_yield reading;
    }
    playing = false;
}

Routine IntroductionText::Fade()
{
    // The flag is shared by the fader's callback and the wait, so it stays valid for whichever of
    // them lives longer. Without a fader it is set right away and the object is simply switched
    // off.
    auto done = std::make_shared<bool>(false);
    if (fader) {
        fader->FadeOut([done] { *done = true; });
    } else {
        *done = true;
    }
    Brasswick::Engine::WaitWhile fading([done] { return !*done; });
    co_yield fading;
    playing = false;
    GetGameObject()->SetActive(false);
}

bool IntroductionText::Skip()
{
    // True tells the caller that nothing was left to skip, so a first call during reading returns
    // false and a second returns true.
    if (!playing) return true;
    if (introText) introText->End();
    StopAllRoutines();
    // Stopping the routines keeps Play from reaching its own reset, so the flag has to be lowered
    // here.
    playing = false;
    return false;
}

void IntroductionText::End() { StopAllRoutines(); }

} // namespace Cindral::Scene
