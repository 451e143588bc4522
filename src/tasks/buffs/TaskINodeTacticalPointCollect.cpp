/*
 * Plays out and books one collection of cognition. Execute picks the path: a side given at
 * construction goes to CollectNoHacker, otherwise the collector's exact type decides what comes
 * before CollectHacker. Both paths show the extraction and the gain text, take the points from the
 * source and end in RefreshBar, which has to come last because it asks what the source still
 * offers. What the player sees is appended as steps, while changes of state are added as actions.
 */
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"

#include "actions/ActionINodeHackerCollect.h"
#include "blackbox/StepWait.h"
#include "entities/ColorConstant.h"
#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeConfig.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodePlayer.h"
#include "entities/StoryLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "gameeffects/ActionINodeTacticalPointCollectableCollect.h"
#include "gameeffects/ActionINodeTacticalPointCollectableDisable.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/tweens/Ease.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDTacticalPointBarHide.h"
#include "timelines/StepHUDTacticalPointBarShow.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

constexpr float kWaitBeforeTurn = 0.2f;
constexpr float kTurnSpeed = 500.0f;
constexpr float kWaitAfterInterract = 0.5f;
// Serves both as the gain text's duration and as the length of the wait placed beside it, so
// changing it moves the two together.
constexpr float kGainDuration = 1.3f;
constexpr const char* kTermGainCognition = "Effects/HUD_Gain_Cognition";

void Warn(const std::string& text)
{
    Brasswick::Engine::Log::Warning("[TaskINodeTacticalPointCollect] " + text);
}

} // namespace

// Leaves nodePlayer unset, which is what sends Execute on to the collector kinds.
TaskINodeTacticalPointCollect::TaskINodeTacticalPointCollect(Entities::INodeTacticalPointCollectable* node,
                                                             Entities::INodeHacker* nodeHacker, int nbTacticalPoint)
    : TaskINodeTacticalPointItem(node), nodeHacker(nodeHacker), nbTacticalPoint(nbTacticalPoint)
{
}

// Leaves nodeHacker null, so nothing on the path without collector may use it.
TaskINodeTacticalPointCollect::TaskINodeTacticalPointCollect(Entities::INodeTacticalPointCollectable* node,
                                                             Entities::NodePlayer* nodePlayer, int nbTacticalPoint)
    : TaskINodeTacticalPointItem(node), nodePlayer(nodePlayer), nbTacticalPoint(nbTacticalPoint)
{
}

// Returns the task itself, so that options can be chained.
TaskINodeTacticalPointCollect& TaskINodeTacticalPointCollect::SetInstant()
{
    instant = true;
    return *this;
}

// Only CollectNoHacker reads this flag; with a collector the side gets its points regardless.
TaskINodeTacticalPointCollect& TaskINodeTacticalPointCollect::DoNotAddCognition()
{
    doNotAddCognition = true;
    return *this;
}

Brasswick::Engine::Routine TaskINodeTacticalPointCollect::Execute()
{
    if (!item) {
        Warn("no source; nothing collected");
        co_return;
    }
    if (nodePlayer) {
        co_yield CollectNoHacker(item->GetCenterPosition());
        co_return;
    }
    // Also reached by a task built with a side when its reference tests false at run time:
    // nodeHacker is null then, and the task stops before any points move.
    if (!nodeHacker) {
        Warn("no collector for " + Config::NodeName::Of(item) + "; nothing collected");
        co_return;
    }
    // typeid compares the exact runtime type, so a class derived from one of the kinds below
    // doesn't match and ends in the warning. The null check above has to come first, because
    // typeid on a dereferenced null pointer throws.
    const std::type_info& kind = typeid(*nodeHacker);
    if (kind == typeid(Entities::NodeForgewright)) {
        // The tutorial is yielded before anything else, so it comes ahead of the event, the turn
        // and the collection.
        co_yield Task::Execute(Battle::Tasks::TaskTutorialPopup::FromStory(
            &Entities::StoryLibrary::tutoBattleCollectArchive, &Saves::SaveDataStarholdStory::tutoBattleCollectArchive,
            "tutoBattleCollectArchive"));
        // Raised before CollectHacker, so listeners are called while the points are still in the
        // source.
        if (OnCognitionCollected.Count() > 0) OnCognitionCollected.Invoke(nodeHacker, item, nbTacticalPoint);
        if (!instant) TurnToSource(nodeHacker);
        co_yield CollectHacker();
    } else if (kind == typeid(Entities::NodeKyrathiForgewright)) {
        // No event is raised for this kind: listeners of OnCognitionCollected hear nothing of its
        // collections.
        if (!instant) TurnToSource(nodeHacker);
        co_yield CollectHacker();
    } else if (kind == typeid(Entities::NodeOrbdrone)) {
        auto* drone = dynamic_cast<Entities::NodeOrbdrone*>(nodeHacker);
        const auto data = drone->GetNodeOrbdroneData();
        Entities::NodeForgewright* owner = data ? data->Owner() : nullptr;
        // The statistics would have no collector: a drone without a commander collects nothing.
        if (!owner) {
            Warn("drone " + Config::NodeName::Of(drone) + " has no owner; nothing collected");
            co_return;
        }
        // Only the event names the owner. CollectHacker goes on with nodeHacker, so the
        // collector's count is the drone's own.
        if (OnCognitionCollected.Count() > 0) OnCognitionCollected.Invoke(owner, item, nbTacticalPoint);
        co_yield CollectHacker();
    } else {
        Warn(std::string("collector ") + Config::NodeName::Of(nodeHacker) + " of no collecting kind; nothing collected");
    }
}

// Appends its steps in the order they play. It doesn't look at the instant flag itself, so callers
// must test it.
void TaskINodeTacticalPointCollect::TurnToSource(Entities::INode* collector)
{
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kWaitBeforeTurn));
    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(collector, item->GetCenterPosition(), kTurnSpeed,
                                                            Brasswick::Engine::Ease::Linear));
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(collector, Entities::NodeConfig::TRIGGER::Interract,
                                                                         true));
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kWaitAfterInterract));
}

// Common end for the three collector kinds. It relies on Execute having checked item and
// nodeHacker, since it uses both without a test.
Brasswick::Engine::Routine TaskINodeTacticalPointCollect::CollectHacker()
{
    const glm::vec3 center = item->GetCenterPosition();
    AppendExtraction(center, center);
    // The wait stands between the extraction and the gain text, so the text appears after it; an
    // instant collection has the two follow directly.
    if (!instant) AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kGainDuration));
    AppendGainText();
    // The same amount is booked three times: on the collector, out of the source and, through the
    // collector's own side, into the side's points. A change to one must keep the others in step.
    AddAction(std::make_shared<Actions::ActionINodeHackerCollect>(nodeHacker, nbTacticalPoint));
    AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableCollect>(item, nbTacticalPoint));
    co_yield Task::Execute(std::make_shared<TaskNodePlayerTacticalPointAdd>(nodeHacker->GetNodePlayer(), nbTacticalPoint));
    RefreshBar();
}

// Needs no collector, so there is no turn and no collector's count. Unlike CollectHacker it shows
// the gain text first and waits afterwards.
Brasswick::Engine::Routine TaskINodeTacticalPointCollect::CollectNoHacker(glm::vec3 position)
{
    AppendExtraction(position, position - item->GetCenterPosition());
    AppendGainText();
    // The player must see the gain even when the caller hurries: this wait stays.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kGainDuration));
    AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableCollect>(item, nbTacticalPoint));
    // The source has already given up its points here; the flag holds back only the side's gain.
    if (!doNotAddCognition) {
        co_yield Task::Execute(std::make_shared<TaskNodePlayerTacticalPointAdd>(nodePlayer.Get(), nbTacticalPoint));
    }
    RefreshBar();
}

// A missing library or an empty path costs only the visual effect: it warns and returns, and the
// caller carries on with the collection.
void TaskINodeTacticalPointCollect::AppendExtraction(glm::vec3 origin, glm::vec3 direction)
{
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    // A null library gives an empty path, so one test below covers both cases and the warning
    // tells them apart.
    const std::string path = library ? library->cognitionExtractionAlone : std::string();
    if (path.empty()) {
        Warn(std::string("VFXLibrary.cognitionExtractionAlone: ") + (library ? "no template" : "no library") +
             "; no effect");
        return;
    }
    auto step = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, origin, direction);
    // The source's multiplier scales all three axes alike: 2 gives (2, 2, 2).
    step->SetScale(glm::vec3(1.0f) * item->GetVfxCollectSizeMultiplier());
    AppendStep(step);
}

void TaskINodeTacticalPointCollect::AppendGainText()
{
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(item, kGainDuration);
    // The amount is put into the translated term, so the wording and the number's place in it come
    // from the localization data.
    text->SetLine3(Boot::I2LocalizationManager::TranslateAndFormat(kTermGainCognition, {nbTacticalPoint}),
                   Entities::ColorConstant::cognitionUIColor);
    AppendStep(text);
}

// Must follow the collect action, because CanBeCollected has to judge the source after its loss. A
// source that still has something to give keeps its state and shows its bar; any other is disabled
// and its bar hidden.
void TaskINodeTacticalPointCollect::RefreshBar()
{
    if (Config::SearchINodeTacticalPointCollectableConstraints::CanBeCollected(item)) {
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarShow>(item));
        return;
    }
    AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableDisable>(item));
    AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarHide>(item));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
