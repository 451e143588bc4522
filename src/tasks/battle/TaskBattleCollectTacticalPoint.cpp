/*
 * Runs the collection in two passes over the same units. The first pass only asks whether any
 * commander would get points, which decides between the plain jingle and the full sequence. The
 * second pass collects pickup by pickup, centring the camera on each one, and may add a single
 * comment. The banner shown at the start is hidden only once the timeline has run dry.
 */
#include "tasks/battle/TaskBattleCollectTacticalPoint.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepUITurnCindralHide.h"
#include "timelines/StepUITurnCindralShow.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using Collectables = Config::SearchINodeControllableFactory::Collectables;

// A commander who can collect, or null.
Entities::INodeHacker* Collector(Entities::INodeControllable* unit)
{
    // Two conditions must hold: the unit counts as a commander and it also has the collector
    // interface. A commander without that interface gives null and is skipped by both passes.
    if (!Entities::INodeExtensions::IsForgewright(unit)) return nullptr;
    return dynamic_cast<Entities::INodeHacker*>(unit);
}

int PointsFor(Entities::INodeHacker* collector, Entities::INodeTacticalPointCollectable* pickup)
{
    return Config::SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(collector, pickup);
}

bool AnyCollection(const std::vector<Entities::INodeControllable*>& units)
{
    // Collects nothing, and stops at the first pickup worth points. Its filters match those of the
    // loop in Execute; if they drift apart, the collect sound and banner could play with nothing
    // collected, or a collection could be missed.
    for (Entities::INodeControllable* unit : units) {
        Entities::INodeHacker* collector = Collector(unit);
        if (!collector) continue;
        for (Entities::INodeTacticalPointCollectable* pickup : Config::SearchINodeControllableFactory::GetNodeCollectables(unit)) {
            if (PointsFor(collector, pickup) > 0) return true;
        }
    }
    return false;
}

} // namespace

Brasswick::Engine::Routine TaskBattleCollectTacticalPoint::Execute()
{
    if (Config::SearchNodePlayerConstraints::IsCognitionGaugeFull()) co_return;

    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    // Without a side or its player the unit list stays empty, so the run ends with the plain
    // jingle.
    const auto player = side ? side->GetNodePlayerData()->player : nullptr;
    const std::vector<Entities::INodeControllable*> units =
        player ? Config::SearchINodeControllableFactory::GetAllActiveAlive(player) : std::vector<Entities::INodeControllable*>{};

    if (!AnyCollection(units)) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SOUND_NOTHING));
        co_return;
    }

    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SOUND_COLLECT));
    AppendStep(std::make_shared<Timelines::StepUITurnCindralShow>());
    Brasswick::Camera::CameraContainer* rig = BattleManager::ContainerCamera();
    // Shared by all units of this run: once one has commented, the others stay silent.
    bool commented = false;
    for (Entities::INodeControllable* unit : units) {
        Entities::INodeHacker* collector = Collector(unit);
        if (!collector) continue;
        bool collected = false;
        for (Entities::INodeTacticalPointCollectable* pickup : Config::SearchINodeControllableFactory::GetNodeCollectables(unit)) {
            // Asked for again at the pickup's own turn, after the earlier collections have run,
            // instead of reusing an answer from the first pass.
            const int points = PointsFor(collector, pickup);
            if (points <= 0) continue;
            collected = true;
            // Without a rig (a battle shown without its 3D view) there is nothing to move.
            if (rig) {
                AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(rig, pickup->GetCenterPosition(), CAMERA_TOLERANCE));
            }
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointCollect>(pickup, collector, points));
        }
        if (!collected || commented) continue;
        // The upper bound is exclusive, which the indexing below relies on too: with
        // COMMENT_CHANCE at 3 the draw is 0, 1 or 2, and only 0 goes on to a comment.
        if (Brasswick::Engine::Random::Range(0, COMMENT_CHANCE) != 0) continue;
        // Compares the exact type, so a unit of a class derived from NodeForgewright does not
        // comment, though it may collect.
        if (typeid(*unit) != typeid(Entities::NodeForgewright)) continue;
        const std::vector<std::string> lines{Brasswick::Engine::LocalizationManager::Translate(COMMENT_TERM)};
        // With the single line listed, the range is 0 to 1 exclusive and the index is 0.
        const std::string& line = lines[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(lines.size())))];
        auto comment = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, COMMENT_SECONDS);
        comment->SetLine1(line, Entities::ColorConstant::msgActionStandard);
        AppendStep(comment);
        commented = true;
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(END_WAIT_SECONDS));
    // The hide step is held back until the steps queued so far, the closing wait included, have
    // played.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Timelines::StepUITurnCindralHide>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
