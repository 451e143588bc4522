#include "scene/intro/IntroGrimvaleText1.h"

#include "framework/sound/FmodEventInstance.h"
#include "localization/I2LocalizationManager.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/intro/IntroductionText.h"

namespace Cindral::Scene {

using Brasswick::Engine::Routine;

namespace {

constexpr const char* kFields[5] = {"grimvaleIntro1", "grimvaleIntro2", "grimvaleIntro3", "txtClicToContinue", "fade"};

} // namespace

bool IntroGrimvaleText1::GetKeyUp() { return SequenceClipInput::MouseUp() || SequenceClipInput::SubmitUp(); }

void IntroGrimvaleText1::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    SequenceClipIntroSequence::LoadFields(fields);
    for (int i = 0; i < 5; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
}

void IntroGrimvaleText1::OnInitialize()
{
    for (int i = 0; i < 3; ++i) grimvaleIntro[i] = Part<IntroductionText>(kFields[i], paths[i]);
    txtClicToContinue = Part<Brasswick::Engine::Label>(kFields[3], paths[3]);
    fade = Part<Brasswick::Engine::Image>(kFields[4], paths[4]);
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    if (txtClicToContinue) {
        txtClicToContinue->SetAlpha(0.0f);
        txtClicToContinue->GetGameObject()->SetActive(false);
        txtClicToContinue->SetText(Boot::I2LocalizationManager::TranslateAndFormat("Touch/Touch_Skip", {}));
    }
    for (IntroductionText* text : grimvaleIntro) SetActive(text, false);
    canClickToContinue = false;
    introMusicLoopPlaying = false;
    CreateSounds();
}

void IntroGrimvaleText1::OnUpdate()
{
    if (!GetKeyUp()) return;
    if (canClickToContinue) {
        canClickToContinue = false;
        return;
    }
    for (IntroductionText* text : grimvaleIntro) {
        if (text && text->IsPlaying()) {
            text->Skip();
            return;
        }
    }
}

Routine IntroGrimvaleText1::OnBegin()
{
    if (musicCinematicTxt) musicCinematicTxt->Start(0.0f);
    StartRoutine(DelaySoundLoop());
    for (int i = 0; i < 3; ++i) {
        Routine text = ShowText(i);
        co_yield std::move(text);
    }
}

Routine IntroGrimvaleText1::ShowText(int index)
{
    IntroductionText* text = grimvaleIntro[index];
    if (text) {
        text->GetGameObject()->SetActive(true);
        text->StartRoutine(text->Play());
        Brasswick::Engine::WaitWhile reading([text] { return text->IsPlaying(); });
        co_yield reading;
    }
    if (txtClicToContinue) txtClicToContinue->GetGameObject()->SetActive(true);
    FadeAlpha(txtClicToContinue, 1.0f, 1.0f);
    canClickToContinue = true;
    Brasswick::Engine::WaitWhile waiting([this] { return canClickToContinue; });
    co_yield waiting;
    FadeAlpha(txtClicToContinue, 0.0f, 0.3f);
    if (text) text->StartRoutine(text->Fade());
    Brasswick::Engine::WaitForSeconds pause(2.0f);
    co_yield pause;
}

Routine IntroGrimvaleText1::DelaySoundLoop()
{
    Brasswick::Engine::WaitForSeconds wait(kLoopDelay);
    co_yield wait;
    // The clip's end may have started the loop already: it is never started twice.
    if (!introMusicLoopPlaying) StartLoop(6.0f);
}

void IntroGrimvaleText1::StartLoop(float fadeIn)
{
    if (!musicCinematicTxtLoop || musicCinematicTxtLoop->IsPlaying() || musicCinematicTxtLoop->IsStarting()) return;
    introMusicLoopPlaying = true;
    musicCinematicTxtLoop->Start(fadeIn);
}

Routine IntroGrimvaleText1::OnEnd()
{
    SetActive(txtClicToContinue, false);
    canClickToContinue = false;
    Routine toBlack = Fade(fade, 1.0f, 0.6f);
    co_yield std::move(toBlack);
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    for (IntroductionText* text : grimvaleIntro) {
        if (!text) continue;
        text->GetGameObject()->SetActive(false);
        text->End();
    }
    if (!introMusicLoopPlaying) StartLoop(2.0f);
}

} // namespace Cindral::Scene
