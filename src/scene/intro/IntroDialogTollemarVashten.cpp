#include "scene/intro/IntroDialogTollemarVashten.h"

#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/ui/Image.h"
#include "ui/StoryDialog.h"
#include "ui/StoryManager.h"
#include "ui/contexts/GameContextBehaviourFmodUpdateMusicVolume.h"

namespace Cindral::Scene {

using Brasswick::Engine::Routine;
using Brasswick::GameSystems::Contexts::GameContextIndex;

namespace {

constexpr const char* kFields[3] = {"storyManager", "fade", "partIntroTollemar"};

} // namespace

IntroDialogTollemarVashten::IntroDialogTollemarVashten() = default;
IntroDialogTollemarVashten::~IntroDialogTollemarVashten() = default;

void IntroDialogTollemarVashten::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    SequenceClipIntroSequence::LoadFields(fields);
    for (int i = 0; i < 3; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
}

void IntroDialogTollemarVashten::OnInitialize()
{
    storyManager = Part<Dungeon::UI::StoryManager>(kFields[0], paths[0]);
    fade = Part<Brasswick::Engine::Image>(kFields[1], paths[1]);
    partIntroTollemar = Object(kFields[2], paths[2]);
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    ambIntroCorrabin = std::make_shared<Brasswick::Sound::FmodEventInstance>("event:/Ambiance/AMB_sfx_cinématique_introCorrabin");
    ambFirstDate = std::make_shared<Brasswick::Sound::FmodEventInstance>("event:/Music/M_Music_intro_cinematique_premiere_date");
    SetActive(partIntroTollemar, false);
    fmodUpdateVolume = std::make_unique<Contexts::GameContextBehaviourFmodUpdateMusicVolume>(kMusicDuck);
}

Routine IntroDialogTollemarVashten::OnBegin()
{
    isDialogEnded = false;
    SetColor(fade, 0.0f, 0.0f, 0.0f, 1.0f);
    SetActive(storyManager, true);
    SetActive(partIntroTollemar, true);
    ambIntroCorrabin->Start(1.0f);
    ambFirstDate->Start(10.0f);
    StopSound(musicCinematicTxt, 8.0f);
    fmodUpdateVolume->Enable(GameContextIndex::MAIN);
    volumeLowered = true;
    auto* library = Dungeon::Entities::StoryLibrary::Instance();
    const auto& dialog = library ? library->introDialogTollemarVashten : nullptr;
    if (storyManager && dialog) {
        storyManager->StartStory(dialog->messages, [this] { EndDialog(); });
    } else {
        ScenePath::ReportMissing(*GetGameObject(), storyManager ? "StoryLibrary.introDialogTollemarVashten" : kFields[0],
                                 storyManager ? "" : paths[0]);
        EndDialog();
    }
    Routine fromBlack = Fade(fade, 0.0f, 1.0f);
    co_yield std::move(fromBlack);
    Brasswick::Engine::WaitWhile talking([this] { return !isDialogEnded; });
    co_yield talking;
    DisableVolume();
}

void IntroDialogTollemarVashten::DisableVolume()
{
    if (!volumeLowered || !fmodUpdateVolume) return;
    volumeLowered = false;
    fmodUpdateVolume->Disable(GameContextIndex::MAIN);
}

Routine IntroDialogTollemarVashten::OnEnd()
{
    StopSound(musicCinematicTxt, 8.0f);
    StopSound(ambIntroCorrabin, 1.0f);
    StopSound(ambFirstDate, 3.0f);
    Routine toBlack = Fade(fade, 1.0f, 1.0f);
    co_yield std::move(toBlack);
    SetActive(partIntroTollemar, false);
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    SetActive(storyManager, false);
    DisableVolume();
}

void IntroDialogTollemarVashten::OnDestroyed()
{
    SequenceClipIntroSequence::OnDestroyed();
    StopSound(ambIntroCorrabin, 1.0f);
    StopSound(ambFirstDate, 3.0f);
    DisableVolume();
}

} // namespace Cindral::Scene
