/*
 * Runs the aim as a chain: Initialize searches the sources once and fills cachedTargetInfos,
 * Activate opens the input, and a pick travels from OnSelected through Validate to Do, which runs
 * the study and then the skill end. cachedTargetInfos decides whether a source can be picked,
 * choiceAccepted whether the pick can be validated. What the player sees is changed by appended
 * steps, so the order of the calls matters. HideUI undoes ShowUI from the same cache and search,
 * so both must still hold their old content when it runs.
 */
#include "tasks/abilities/TaskSkillStudyOfPainPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "entities/ColorConstant.h"
#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "framework/Delegates/Delegate.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/sound/FmodExtensions.h"
#include "grid/TargetTacticalPointCollectableSearch.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/CognitionGain.h"
#include "tasks/abilities/TaskSkillStudyOfPainExecute.h"
#include "tasks/mission/SoundLibrary.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnHover.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIMouseInfoHide.h"
#include "ui/contexts/GameContextBattleSkillStudyOfPain.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/InputInterpreterINodeTacticalPointCollectable.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <algorithm>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Constraints = Config::SearchINodeTacticalPointCollectableConstraints;
constexpr const char* kSelectionSound = "event:/UI/M_UI_EnemySelection";
} // namespace

TaskSkillStudyOfPainPrepare::TaskSkillStudyOfPainPrepare() = default;

TaskSkillStudyOfPainPrepare::TaskSkillStudyOfPainPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}

TaskSkillStudyOfPainPrepare::~TaskSkillStudyOfPainPrepare()
{
    // The delegates are bound to this object, so they must be removed before it goes. After a
    // Deactivate the subscribed flag is already false and this call does nothing.
    Subscribe(false);
}

Brasswick::Engine::Routine TaskSkillStudyOfPainPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Routine TaskSkillStudyOfPainPrepare::Initialize()
{
    const Data::ISkill* skill = GetSkill();
    const Data::SkillBehaviourTargetInfoValue* value = skill ? Data::ISkillExtensions::GetFirstTargetValue(*skill) : nullptr;
    if (!value) CognitionGain::ReportMissingValue(skill);
    // The upper bound is kept, not a draw: in this class it caps the figures shown while aiming.
    // Without a value it is 0, and ShowTarget then passes 0 to the preview whatever the source
    // holds.
    skillCognitionPointCollect = value ? value->GetValue().Max() : 0;
    // Has to come before the clearing below, since it walks the old cachedTargetInfos and search
    // to take down what an earlier run marked. On a first run search is null and it returns at
    // once.
    HideUI();
    cachedTargetInfos.clear();
    selectedTarget = nullptr;
    search.reset();

    auto* collector = dynamic_cast<Entities::INodeHacker*>(item);
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    // Leaving here keeps search null and the cache empty, and the other methods rely on that pair:
    // HideUI returns on a null search, OnSelected finds no info for a pick, and ShowUI, which
    // needs a search, is not reached.
    if (!collector || !rule) co_return;
    search = std::make_shared<Grids::TargetTacticalPointCollectableSearch>(collector, rule);
    search->SearchTarget(true);
    for (const InfoPtr& info : search->GetTargets()) {
        // Entries without a source are dropped, so no key is null and GetTargetInfo(nullptr) finds
        // nothing.
        if (info && info->GetTarget()) cachedTargetInfos.emplace_back(info->GetTarget(), info);
    }
    ShowUI();
    std::vector<Collectable*> candidates;
    for (const auto& [collectable, info] : cachedTargetInfos) candidates.push_back(collectable);
    // This nearest source does not go through OnSelected and leaves targetCollectableInfo alone,
    // so it cannot be validated until it is really picked.
    selectedTarget = AbilitySteps::NearestToCamera(candidates);
}

void TaskSkillStudyOfPainPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    // The study's context takes the SUB1 slot while the aim is active; Deactivate puts
    // GameContextNone into the same slot.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Cindral::Contexts::GameContextBattleSkillStudyOfPain::Instance(), GameContextIndex::SUB1));
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillStudyOfPainPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    Subscribe(false);
    // Search and cachedTargetInfos stay filled after this, so the getters still answer once the
    // aim is closed.
    HideUI();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

TaskSkillStudyOfPainPrepare::InfoPtr TaskSkillStudyOfPainPrepare::GetTargetInfo(const Collectable* collectable) const
{
    for (const auto& [candidate, info] : cachedTargetInfos) {
        if (candidate == collectable) return info;
    }
    return nullptr;
}

void TaskSkillStudyOfPainPrepare::OnSelected(Collectable* collectable)
{
    if (collectable) AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(collectable));
    // The new info replaces the old one even when the pick is refused below, so a target alone
    // does not mean an accepted pick. Clearing choiceAccepted before the tests turns each early
    // return into a refusal.
    targetCollectableInfo = GetTargetInfo(collectable);
    choiceAccepted = false;
    if (!targetCollectableInfo) return;
    Entities::INodeSkillable* owner = item;
    if (CognitionGain::IsFull()) {
        // Unlike in ShowTarget, the gauge's room is left out of this figure: with a skill cap of
        // 3, a source of 5 passes 3. The inner max keeps the upper bound from falling below 0,
        // because std::clamp needs its bounds in order.
        AppendStep(CognitionGain::FullText(owner, std::clamp(collectable->GetTacticalPoint(), 0, std::max(0, skillCognitionPointCollect))));
        return;
    }
    // Tested after the full gauge, so a full gauge is the reason given when both hold. Candidates
    // exist only if the owner passed this same cast in Initialize.
    if (Constraints::GetTacticalPointCollectable(dynamic_cast<Entities::INodeHacker*>(owner), collectable) == 0) {
        AppendStep(CognitionGain::NothingToCollectText(owner));
        return;
    }
    OnHovered(collectable);
    choiceAccepted = true;
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

void TaskSkillStudyOfPainPrepare::OnHovered(Collectable* collectable)
{
    // The previous source is cleared first, even when it is the same one, whose hover and text are
    // then appended anew. With null the clearing is all that happens, and lastNodeCollectable
    // keeps its value.
    if (lastNodeCollectable) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(lastNodeCollectable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastNodeCollectable));
    }
    if (!collectable) return;
    lastNodeCollectable = collectable;
    // A source outside the cache is remembered but gets neither hover nor preview.
    if (GetTargetInfo(collectable)) ShowTarget(collectable);
}

void TaskSkillStudyOfPainPrepare::ShowTarget(Collectable* collectable)
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(collectable));
    // The tightest of three limits wins: with a skill cap of 3, a room of 2 and a source of 5, cap
    // is 2 and the preview gets 2. The outer max keeps cap at 0 or more, so the clamp below has
    // valid bounds.
    const int cap = std::max(0, std::min(skillCognitionPointCollect, CognitionGain::Room()));
    AppendStep(CognitionGain::PreviewText(collectable, std::clamp(collectable->GetTacticalPoint(), 0, cap)));
}

void TaskSkillStudyOfPainPrepare::Validate()
{
    if (!targetCollectableInfo || !choiceAccepted) {
        // A stale button or a pad submit with nothing accepted: nothing to study.
        AddStepError();
        return;
    }
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), kSelectionSound);
    StartBlackboxRoutine(Do());
}

// Everything is taken before the first wait: once the study starts, the task manager drops
// this aim and the routine goes on without it.
Brasswick::Engine::Routine TaskSkillStudyOfPainPrepare::Do()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    auto execution = std::make_shared<TaskSkillStudyOfPainExecute>(owner, skill, targetCollectableInfo);
    co_yield Blackbox::BlackboxManager::Execute(execution);
    // Sent only when the study has finished. It uses the locals taken above, not the members of
    // the aim.
    co_yield Blackbox::BlackboxManager::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

void TaskSkillStudyOfPainPrepare::DoCancel()
{
    // Passing null clears the last hover and its text without showing another. The candidates and
    // the range stay marked, and targetCollectableInfo stays set, so it is choiceAccepted that
    // makes Validate refuse from here on.
    OnHovered(nullptr);
    choiceAccepted = false;
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

void TaskSkillStudyOfPainPrepare::ShowUI()
{
    for (const auto& [collectable, info] : cachedTargetInfos) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(collectable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(collectable));
    }
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeShow>(
        search->GetNodes(), [](UI::HUDRadiusNode& cell) { cell.SetColor(Entities::ColorConstant::cognitionWorldColor); }));
}

void TaskSkillStudyOfPainPrepare::HideUI()
{
    // ShowUI runs only once a search exists, so without one there is nothing to take down.
    if (!search) return;
    for (const auto& [collectable, info] : cachedTargetInfos) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(collectable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(collectable));
    }
    AppendStep(std::make_shared<Timelines::StepUIMouseInfoHide>());
    // Either pointer may be null, and both may name the same source, which then gets the hide
    // steps twice.
    for (Collectable* collectable : {lastNodeCollectable, selectedTarget}) {
        if (!collectable) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(collectable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(collectable));
    }
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(search->GetNodes()));
}

void TaskSkillStudyOfPainPrepare::Subscribe(bool add)
{
    // Makes repeated calls harmless: a second Activate adds no second handler, and the destructor
    // may follow Deactivate.
    if (add == subscribed) return;
    subscribed = add;
    auto* sources = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeTacticalPointCollectable>();
    auto* buttons = AbilityInput::SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    // Both delegates are built anew on each call, so Remove has to find the earlier ones by object
    // and method, not by identity. Keep the same pair for adding and removing.
    const Brasswick::Delegates::Delegate<Collectable*> selected{this, &TaskSkillStudyOfPainPrepare::OnSelected};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskSkillStudyOfPainPrepare::Validate};
    if (add) {
        if (sources) sources->OnSelected.Add(selected);
        if (buttons) buttons->OnValidate.Add(validate);
    } else {
        if (sources) sources->OnSelected.Remove(selected);
        if (buttons) buttons->OnValidate.Remove(validate);
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
