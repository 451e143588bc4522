/*
 * Tops up the tactical points of pickups that are not at their maximum. It first collects those
 * pickups and their positions in two parallel lists, then moves the camera and waits, then refills
 * each pickup and queues its visuals on a lane picked by its index. The instant form leaves out
 * the camera and the effect.
 */
#include "tasks/battle/TaskBattleRefillTacticalPoint.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepWait.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskINodeTacticalPointRefresh.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr float kFramingSpeed = 10.0f;
constexpr float kCentreTolerance = 2.0f;
constexpr float kStagger = 0.3f;
constexpr float kEndPause = 1.0f;

} // namespace

Brasswick::Engine::Routine TaskBattleRefillTacticalPoint::Execute()
{
    std::vector<Entities::INodeTacticalPointCollectable*> depleted;
    std::vector<glm::vec3> positions;
    for (auto* pickup : Config::SearchINodeTacticalPointCollectableFactory::GetAllProps()) {
        if (!pickup || pickup->GetTacticalPoint() == pickup->GetTacticalPointMax()) continue;
        depleted.push_back(pickup);
        positions.push_back(pickup->GetCenterPosition());
    }
    // Past this point the lists hold at least one entry, which positions.front() below relies on.
    if (depleted.empty()) co_return;

    auto* camera = BattleManager::ContainerCamera();
    // The same flag decides later whether the framed view has to be ended, so the start and end
    // steps stay paired.
    const bool framing = depleted.size() >= 2;
    if (!instant) {
        if (framing) {
            AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsStart>(camera, positions, kFramingSpeed));
        } else {
            AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, positions.front(), kCentreTolerance));
        }
        // The camera move must finish before the first pickup lights up.
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    }

    const auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
    for (int i = 0; i < static_cast<int>(depleted.size()); ++i) {
        auto* pickup = depleted[static_cast<std::size_t>(i)];
        const LAYER lane = Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(i);
        // The lanes play side by side, so the wait grows with the index: 0.3 s for the first
        // pickup, 0.6 s for the second, 0.9 s for the third.
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kStagger * static_cast<float>(i) + kStagger), lane);
        // The amount is the shortfall: a pickup at 1 of 3 gets 2. Refilling comes before the
        // refresh so that the refresh works from the new value.
        pickup->Refill(pickup->GetTacticalPointMax() - pickup->GetTacticalPoint());
        auto refresh = std::make_shared<Buffs::Tasks::TaskINodeTacticalPointRefresh>(pickup);
        // The refresh must use the lane of the wait above, or that wait would not hold it back.
        refresh->SetStepLayer(lane);
        co_yield Execute(refresh);
        if (!instant && effects) {
            const float scale = pickup->GetVfxCollectSizeMultiplier();
            auto play = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(
                effects->cognitionRefill, positions[static_cast<std::size_t>(i)], glm::vec3(0.0f, 0.0f, 1.0f));
            play->SetScale(glm::vec3(scale));
            AppendStep(play, lane);
        }
    }
    if (instant) co_return;

    // The lanes end at different times, so the closing pause is queued only once they have all run
    // out.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kEndPause));
    if (framing) AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsEnd>(camera));
}

} // namespace Cindral::Dungeon::Battle::Tasks
