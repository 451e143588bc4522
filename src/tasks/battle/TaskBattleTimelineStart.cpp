/*
 * Queues a room's opening cinematic as timeline steps, in the order they are to play, then waits
 * once for them all. The first half takes the interface and the camera rig away and starts the
 * director; the second half gives every hidden container, both objects and the shader value their
 * opposite step. The music, the rig and the director's object are looked up while the steps are
 * being queued, not while they play.
 */
#include "tasks/battle/TaskBattleTimelineStart.h"

#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepPlayableDirectorEvaluate.h"
#include "blackbox/StepPlayableDirectorPlay.h"
#include "blackbox/StepShaderGlobalFloat.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "framework/camera/CameraContainer.h"
#include "framework/sound/FmodConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "timelines/StepUICinematicHide.h"
#include "timelines/StepUICinematicShow.h"
#include "timelines/StepUIContainerBattleHide.h"
#include "timelines/StepUIContainerBattleShow.h"
#include "timelines/StepUIContainerCommunHide.h"
#include "timelines/StepUIContainerCommunShow.h"
#include "timelines/StepUIHUDContainerBattleHide.h"
#include "timelines/StepUIHUDContainerBattleShow.h"
#include "timelines/StepUIHUDContainerExploHide.h"
#include "timelines/StepUIHUDContainerExploShow.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr float kMusicFade = 2.0f;

} // namespace

Brasswick::Engine::Routine TaskBattleTimelineStart::Execute()
{
    // Tested before anything is queued, so without a director the interface, the camera and the
    // shader value stay as they are and no music starts.
    if (!item) co_return;
    using namespace Blackbox::Steps;
    using namespace Timelines;

    // Decided when the task runs, not when the step plays: battle music that is already there is
    // left alone and no music step is queued.
    if (!Brasswick::Sound::FmodConfig::HasBattleMusic()) {
        if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
            // Without a battle room the lookup still runs, with null room data and the current
            // difficulty.
            const Exploration::Room* room = BattleManager::room;
            auto& music = sounds->GetBattleMusic(room ? room->roomData.get() : nullptr, false,
                                                 Exploration::DungeonManager::GetDifficulty());
            AppendStep(std::make_shared<StepFmodEventInstanceStartBattleMusic>(music, kMusicFade));
        }
    }
    AppendStep(std::make_shared<StepShaderGlobalFloat>(CINEMATIC_MODE, 1.0f));
    AppendStep(std::make_shared<StepUIContainerBattleHide>());
    AppendStep(std::make_shared<StepUIContainerCommunHide>());
    AppendStep(std::make_shared<StepUIHUDContainerExploHide>());
    AppendStep(std::make_shared<StepUIHUDContainerBattleHide>());

    // Each object is looked up once, so the show and hide steps further down act on the same two
    // objects as the first ones.
    Brasswick::Camera::CameraContainer* rig = BattleManager::ContainerCamera();
    Brasswick::Engine::GameObject* rigObject = rig ? rig->GetGameObject() : nullptr;
    Brasswick::Engine::GameObject* directorObject = item->GetGameObject();
    AppendStep(std::make_shared<StepGameObjectHide>(rigObject));
    AppendStep(std::make_shared<StepGameObjectShow>(directorObject));
    // The director's object is shown first, then the director is evaluated so the scene takes its
    // pose at the current time before the cinematic interface appears and playback starts.
    AppendStep(std::make_shared<StepPlayableDirectorEvaluate>(item));
    AppendStep(std::make_shared<StepUICinematicShow>());
    AppendStep(std::make_shared<StepPlayableDirectorPlay>(item));

    // Queued behind the play step: the rig's object returns before the director's object goes.
    AppendStep(std::make_shared<StepGameObjectShow>(rigObject));
    AppendStep(std::make_shared<StepGameObjectHide>(directorObject));
    AppendStep(std::make_shared<StepUICinematicHide>());
    AppendStep(std::make_shared<StepShaderGlobalFloat>(CINEMATIC_MODE, 0.0f));

    AppendStep(std::make_shared<StepUIContainerBattleShow>());
    AppendStep(std::make_shared<StepUIContainerCommunShow>());
    AppendStep(std::make_shared<StepUIHUDContainerExploShow>());
    AppendStep(std::make_shared<StepUIHUDContainerBattleShow>());
    // The only yield of the task: everything above is just queued, and the task ends once the
    // timeline has run out.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Battle::Tasks
