/*
 * Drives the preparation of a skill: Execute readies the owner and fixes the points to spend,
 * while Activate and Deactivate switch the input context, overlay, panels and cancel button on and
 * off. Most interface changes are appended as steps, so the order of the AppendStep calls is the
 * order in which they are queued. The cancel handler is the exception: it is attached to the
 * button directly, and cancelSubscribed records whether it must be removed again.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "data/BuffBlessedWeapons.h"
#include "data/BuffContainer.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillData.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/StoryLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputEnum.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepUIBtnTouchCancelHide.h"
#include "timelines/StepUIBtnTouchCancelShow.h"
#include "timelines/StepUIBtnTouchUseHide.h"
#include "timelines/StepUISkillInfoHide.h"
#include "timelines/StepUISkillInfoShow.h"
#include "timelines/StepUIVessantHide.h"
#include "timelines/StepUIVessantShow.h"
#include "ui/contexts/GameContextBattleControlSkill.h"
#include "ui/contexts/GameContextBattleControlSkillUse.h"
#include "ui/StoryDialog.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

using Blackbox::BlackboxManager;
using Blackbox::Tasks::TaskConfig;

TaskINodeSkillableSkillPrepare::TaskINodeSkillableSkillPrepare() = default;

TaskINodeSkillableSkillPrepare::TaskINodeSkillableSkillPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkill(owner, skill)
{
}

// A task dropped without its last Deactivate must not leave its handler on the button.
TaskINodeSkillableSkillPrepare::~TaskINodeSkillableSkillPrepare()
{
    // The flag makes this a no-op after a normal Deactivate. HasCustomCancel is not asked here, as
    // the flag alone tells whether a handler is attached.
    UnsubscribeCancel();
}

// Marks the task prepared one frame after queuing the trigger cleanup, then records the point
// cost, and shows the Vessant tutorial last, if it applies.
Brasswick::Engine::Routine TaskINodeSkillableSkillPrepare::Execute()
{
    Entities::INodeSkillable* owner = GetNodeSkillable();
    AppendStep(std::make_shared<Blackbox::Steps::StepNodeCleanTriggerEvents>(owner ? owner->Get() : nullptr));
    // Control is handed back for a frame before isPrepared is set, so code that reads the flag
    // sees it false until then.
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    isPrepared = true;

    Data::ISkill* skill = GetSkill();
    const auto cost = skill ? skill->Get<Data::SkillBehaviourTacticalPointCost>() : nullptr;
    // A non-null cost implies a non-null skill, so only the skill's data still needs checking.
    if (cost && skill->GetData()) {
        // A side without its record has no points to spend.
        const Entities::NodePlayer* side = owner ? owner->GetNodePlayer() : nullptr;
        const auto record = side ? side->GetNodePlayerData() : nullptr;
        // Raising a negative balance to 0 keeps the clamp below valid, since its upper bound must
        // not be under its lower one.
        const int points = record ? std::max(record->tacticalPoint, 0) : 0;
        // The amount is limited to what the side has: a cost of 3 with 2 points records 2, and
        // with no side record it records 0.
        skill->GetData()->nbCognitionPointSpent = std::clamp(cost->GetCost(), 0, points);
    }

    if (IsVessantFull()) {
        // Without the library, its dialog or a campaign the popup shows nothing and ends.
        std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> messages;
        const auto* library = Entities::StoryLibrary::Instance();
        // The messages are copied, so moving them into the popup leaves the library's own list
        // intact.
        if (library && library->tutoBattleVessant) messages = library->tutoBattleVessant->messages;
        Saves::SaveDataStarholdStory::TutorialStatePtr state;
        const auto* save = Saves::SaveManager::Get();
        if (save && save->dataStarhold && save->dataStarhold->story) state = save->dataStarhold->story->tutoBattleVessant;
        co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(
            Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE, std::move(messages), std::move(state), 0.0f));
    }
}

// Safe to pair with Deactivate more than once, since the subscription flag is reset there.
void TaskINodeSkillableSkillPrepare::Activate()
{
    ChangeInputContext();
    ActiveLumivell();
    ShowVessant();
    ShowInfo();
    if (!HasCustomCancel()) {
        // The flag keeps a second Activate without a Deactivate from adding the handler twice. If
        // no button is found it stays false, so a later Activate can try again.
        if (UI::InputInterpreterUIBtnTouch* button = BtnTouch(); button && !cancelSubscribed) {
            button->OnCancel.Add({this, &TaskINodeSkillableSkillPrepare::Cancel});
            cancelSubscribed = true;
        }
        // Appended even when no handler could be attached, because showing the button does not
        // depend on the lookup.
        AppendStep(std::make_shared<Timelines::StepUIBtnTouchCancelShow>());
    }
}

// Detaches the cancel handler first, then undoes what Activate showed. The cancel button is
// touched only when this task manages it.
void TaskINodeSkillableSkillPrepare::Deactivate()
{
    if (!HasCustomCancel()) UnsubscribeCancel();
    DeactiveLumivell();
    // Hidden without asking whether the Vessant is full, as that may have changed since Activate
    // showed it.
    HideVessant();
    AppendStep(std::make_shared<Timelines::StepUISkillInfoHide>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchUseHide>());
    if (!HasCustomCancel()) AppendStep(std::make_shared<Timelines::StepUIBtnTouchCancelHide>());
}

// Queues the input context, then a reset, then the new main game context. The reset has to stay
// ahead of the last step, or it would come after the context just chosen.
void TaskINodeSkillableSkillPrepare::ChangeInputContext()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextControlSkill>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());
    // The shared interface pointer lets either singleton go through the same step below.
    Brasswick::GameSystems::Contexts::IGameContext* context = nullptr;
    if (IsUseSkill()) {
        context = UI::GameContextBattleControlSkillUse::Instance();
    } else {
        context = UI::GameContextBattleControlSkill::Instance();
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(
        context, Brasswick::GameSystems::Contexts::GameContextIndex::MAIN));
}

void TaskINodeSkillableSkillPrepare::ActiveLumivell()
{
    // The overlay is configured before it is activated, so it starts with these settings.
    // Activation is requested even if no overlay task was found.
    if (const auto overlay = BlackboxManager::GetSubTask<TaskINodeSkillableLumivellVision>(true)) {
        overlay->SetDisplayName(false);
        overlay->SetGroundTiles(LumivellDisplayGroundTiles());
    }
    BlackboxManager::Activate(TaskConfig::SUBTASK_TYPE::LUMIVELL);
}

void TaskINodeSkillableSkillPrepare::DeactiveLumivell()
{
    BlackboxManager::Deactivate(TaskConfig::SUBTASK_TYPE::LUMIVELL);
}

void TaskINodeSkillableSkillPrepare::ShowVessant()
{
    if (!IsVessantFull()) return;
    // The cast gives null for a missing owner or one that cannot hold buffs, and the display then
    // falls back to its normal form with onlyCritical false.
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(GetNodeSkillable());
    const Data::BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
    const bool onlyCritical = buffs && buffs->Has<Data::BuffBlessedWeapons>();
    AppendStep(std::make_shared<Timelines::StepUIVessantShow>(onlyCritical));
}

void TaskINodeSkillableSkillPrepare::HideVessant()
{
    AppendStep(std::make_shared<Timelines::StepUIVessantHide>());
}

void TaskINodeSkillableSkillPrepare::ShowInfo()
{
    // The matching hide step in Deactivate is appended whatever this condition says.
    if (CanShowSkillInfo()) AppendStep(std::make_shared<Timelines::StepUISkillInfoShow>(GetSkill(), false));
}

// Needs three things together: equipment behind the skill, the Vessant behaviour on it, and data
// that reports being angry. Both the tutorial in Execute and the display in ShowVessant depend on
// this answer.
bool TaskINodeSkillableSkillPrepare::IsVessantFull() const
{
    const Data::ISkill* skill = GetSkill();
    const Data::IEquipment* equipment = skill ? skill->GetEquipment() : nullptr;
    if (!equipment || !equipment->Get<Data::EquipmentBehaviourVessant>()) return false;
    const auto data = equipment->GetData<Data::EquipmentBehaviourVessantData>();
    return data && data->IsAngry();
}

// A skill without the display behaviour counts as not being a use skill, so ChangeInputContext
// picks the plain control context.
bool TaskINodeSkillableSkillPrepare::IsUseSkill() const
{
    const Data::ISkill* skill = GetSkill();
    const auto display = skill ? skill->Get<Data::SkillBehaviourInfoDisplay>() : nullptr;
    return display && display->displayUse;
}

void TaskINodeSkillableSkillPrepare::Cancel()
{
    // With the validate button up the preparation cancels itself; else the raw cancel goes
    // through the control context.
    const UI::UIBtnTouch* buttons = UI::UIManager::GetUI<UI::UIBtnTouch>();
    // If the button interface does not exist, the raw input route is taken as well.
    if (buttons && buttons->IsValidateShown()) {
        DoCancel();
        return;
    }
    Brasswick::Input::InputProvider::TriggerInputAction(Brasswick::Input::InputEnum::RAW::CANCEL_TOUCH, true);
}

// Looks the button up on each call instead of caching it, so callers must accept null both when
// subscribing and when unsubscribing.
UI::InputInterpreterUIBtnTouch* TaskINodeSkillableSkillPrepare::BtnTouch()
{
    if (!Brasswick::Input::InputManager::IsInitialized()) return nullptr;
    try {
        return Brasswick::Input::InputManager::Get<UI::InputContextControlSkill, UI::InputInterpreterUIBtnTouch>();
    } catch (const std::exception&) {
        // A configuration without the skill-control context or its button: nothing to wire.
        return nullptr;
    }
}

void TaskINodeSkillableSkillPrepare::UnsubscribeCancel()
{
    if (!cancelSubscribed) return;
    // Cleared before the lookup, so the task counts as unsubscribed even when the button can no
    // longer be found.
    cancelSubscribed = false;
    if (UI::InputInterpreterUIBtnTouch* button = BtnTouch()) {
        // Removal must name the same object and method pair that Activate added.
        button->OnCancel.Remove({this, &TaskINodeSkillableSkillPrepare::Cancel});
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
