#include "scene/intro/IntroSequence.h"

#include "config/AssetBundleHelper.h"
#include "config/SceneConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "hub/TutoLauncher.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "saves/GameStateConfig.h"
#include "scene/ScenePath.h"
#include "scene/intro/SequenceClipIntroSequence.h"
#include "ui/contexts/GameContextIntro.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Scene {

using Brasswick::GameSystems::Contexts::GameContextIndex;
using Brasswick::GameSystems::Contexts::GameContextSystem;

namespace {

constexpr const char* kFieldNames[IntroSequence::CLIP_COUNT] = {
    "grimvaleText", "timePassingFirstTime", "dialogTollemarVashten", "timePassing",
    "dialogIntroduiceCharacters", "travelWarp", "leaveWarp"};

void ResetContexts()
{
    if (GameContextSystem::Instance()) GameContextSystem::ResetContexts(true);
}

} // namespace

void IntroSequence::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int i = 0; i < CLIP_COUNT; ++i) paths[i] = fields.GetString(kFieldNames[i], paths[i]);
}

void IntroSequence::Start()
{
    // Every clip hides its parts and makes its sounds before the first one begins.
    for (int i = 0; i < CLIP_COUNT; ++i) {
        clips[i] = ScenePath::FindPart<SequenceClipIntroSequence>(*GetGameObject(), paths[i]);
        if (!clips[i]) ScenePath::ReportMissing(*GetGameObject(), kFieldNames[i], paths[i]);
    }
    for (SequenceClipIntroSequence* clip : clips) {
        if (clip) clip->Initialize(this);
    }
    StartRoutine(StartSequence());
}

Brasswick::Engine::Routine IntroSequence::StartSequence()
{
    const std::string config = "Config";
    Brasswick::Engine::Routine loadConfig = Boot::AssetBundleHelper::LoadSceneAsyncIfNotLoaded(config);
    co_yield std::move(loadConfig);
    const std::string ui = Boot::SceneConfig::CONFIG_UI_SCENE_NAME();
    Brasswick::Engine::Routine loadUi = Boot::AssetBundleHelper::LoadSceneAsyncIfNotLoaded(ui);
    co_yield std::move(loadUi);
    if (GameContextSystem::Instance()) {
        GameContextSystem::SetContext(Contexts::GameContextIntro::Instance(), GameContextIndex::MAIN);
    }
    BeginClip(GRIMVALE_TEXT, &IntroSequence::GrimvaleTextEnded);
}

void IntroSequence::BeginClip(CLIP clip, void (IntroSequence::*next)())
{
    if (ended) return;
    SequenceClipIntroSequence* part = clips[clip];
    if (!part) {
        (this->*next)();
        return;
    }
    StartRoutine(part->Begin([this, next] { (this->*next)(); }));
}

void IntroSequence::GrimvaleTextEnded() { BeginClip(DIALOG_TOLLEMAR_VASHTEN, &IntroSequence::DialogTollemarVashtenEnded); }

void IntroSequence::DialogTollemarVashtenEnded() { BeginClip(TIME_PASSING, &IntroSequence::TimePassingEnded); }

void IntroSequence::TimePassingEnded()
{
    BeginClip(DIALOG_INTRODUICE_CHARACTERS, &IntroSequence::DialogIntroduiceCharactersEnded);
}

void IntroSequence::DialogIntroduiceCharactersEnded() { BeginClip(TRAVEL_WARP, &IntroSequence::TravelWarpEnded); }

void IntroSequence::TravelWarpEnded() { BeginClip(LEAVE_WARP, &IntroSequence::LeaveWarpEnded); }

void IntroSequence::LeaveWarpEnded() { End(); }

void IntroSequence::End()
{
    if (ended) return;
    ended = true;
    ++endCount;
    ResetContexts();
    Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::meta, {}, true);
}

void IntroSequence::EndSkip()
{
    if (ended) return;
    ended = true;
    ++endSkipCount;
    ResetContexts();
    if (std::shared_ptr<Brasswick::Platform::IPlatform> platform = Brasswick::Platform::Platform::Get()) {
        platform->AnalyticsCutsceneSkip("introduction");
    }
    Hub::TutoLauncher::LaunchDeploy();
}

} // namespace Cindral::Scene
