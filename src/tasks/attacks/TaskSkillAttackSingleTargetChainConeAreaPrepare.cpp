/*
 * Drives the player's or the AI's choice of one main target and turns it into a chain attack.
 * Search fills two caches, the main targets by unit and a chain search for each of their results;
 * hovering and the final attack read from these caches and search nothing again. The chosen result
 * in targetDestroyableInfo is the key that leads to its chain search, both for the list of struck
 * units and for what the execution is handed. Display is done by appended steps plus one cone
 * decal, so each show path has a hide path that needs the same caches still filled. For that
 * reason HideUI has to run before Search empties them.
 */
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "data/SkillBehaviourTask.h"
#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "framework/sound/FmodExtensions.h"
#include "grid/AreaRangeCone.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "tasks/attacks/ConeAreaDecal.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaExecute.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceHide.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"
#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHUDINodeUnHover.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIErrorMessageHide.h"
#include "timelines/StepUIMouseInfoHide.h"
#include "ui/contexts/GameContextBattleSkillAttackSingleTargetChainConeArea.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/ControllerManager.h"

#include <cmath>
#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using Blackbox::BlackboxManager;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
using Controller = UI::ControllerManager;

// Shared by the line from the attacker to the main target and the lines from the main target to
// the chained units, so both kinds get the same offset.
constexpr float kAimLineOffset = 1.0f;
// Index of the skill's second targeting rule. CHAIN_RULE in the execution class carries the same
// value, so change the two together.
constexpr int kChainRule = 1;

bool Gamepad()
{
    return Controller::GetControllerType() == Controller::CONTROLLER_TYPE::GAMEPAD;
}

} // namespace

TaskSkillAttackSingleTargetChainConeAreaPrepare::TaskSkillAttackSingleTargetChainConeAreaPrepare() = default;

TaskSkillAttackSingleTargetChainConeAreaPrepare::TaskSkillAttackSingleTargetChainConeAreaPrepare(Entities::INodeSkillable* owner,
                                                                                                 Data::ISkill* skill)
    : TaskSkillAttackPrepare(owner, skill)
{
}

// HideUI nulls coneShape after destroying the decal, so a decal reaches this call only if it was
// created and HideUI has not removed it since.
TaskSkillAttackSingleTargetChainConeAreaPrepare::~TaskSkillAttackSingleTargetChainConeAreaPrepare()
{
    ConeAreaDecal::Destroy(coneShape);
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaPrepare::Execute()
{
    // The qualified name makes this a direct, non-virtual call to that base's routine; an
    // unqualified Execute() would enter this override again without end.
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaPrepare::Initialize()
{
    Data::ISkill* skill = GetSkill();
    damageType = skill ? Data::ISkillExtensions::GetDamageType(*skill) : DAMAGE_TYPE::NONE;
    targetDamageValue = skill ? Data::ISkillExtensions::GetFirstTargetValue(*skill) : nullptr;
    targetDamageValueChain = skill ? Data::ISkillExtensions::GetSecondTargetValue(*skill) : nullptr;
    // A value of 0 to 0 is swapped for the chain's, while 0 to 5 is kept because its maximum is
    // not zero. If the skill has no second value the swap yields null, and ShowTarget then leaves
    // the preview out.
    if (targetDamageValue) {
        // A main shot that carries no damage of its own previews the chain's.
        const auto value = targetDamageValue->GetValue();
        if (value.Min() == 0 && value.Max() == 0) targetDamageValue = targetDamageValueChain;
    }
    // On a repeated initialization this removes the earlier display and decal. It must precede
    // Search, which empties the lists that say what to hide, and it also clears
    // isShowingMainTarget, without which ShowMainTargets below would return at once. On the first
    // run there is no search yet and it does nothing.
    HideUI();
    Search();
    coneShape = ConeAreaDecal::Create();
    ShowMainTargets();
    std::vector<Entities::INodeDestroyable*> candidates;
    for (const auto& [node, info] : cachedTargetInfos) candidates.push_back(node);
    // Assigned after Search, which resets it to null. This is a unit suggested by camera distance;
    // the attack itself goes by targetDestroyableInfo, which Select or SelectTarget sets.
    selectedTarget = NearestToCamera(candidates);
    co_return;
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::Search()
{
    // The main target caches start afresh, but cachedTargetInfosChain is left alone:
    // targetDestroyableInfo also survives a new search, and a result chosen earlier must still
    // lead to its chain.
    cachedTargetInfos.clear();
    selectedTarget = nullptr;
    radiusNodes.clear();
    Data::ISkill* skill = GetSkill();
    Entities::INodeSkillable* owner = GetNodeSkillable();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!owner || !rule) {
        Brasswick::Engine::Log::Error("Skill \"" + SkillName(skill) + "\": no target behaviour with a first rule; its aim finds no target");
        // With a null search and empty caches, ShowMainTargets, HideMainTargets and HideUI return
        // early and GetTargetInfo finds nothing, so the task stays usable without a target.
        search.reset();
        return;
    }
    search = std::make_shared<Grids::TargetDestroyableSearch>(owner, rule);
    search->SearchTarget(true);
    // The range highlight never covers the attacker.
    radiusNodes = search->GetNodes();
    for (Grids::GridNode* cell : owner->GetGridNodes()) radiusNodes.erase(cell);

    // A chain needs a cone as its second rule; without one the main target is struck alone.
    const auto chainRule = targeting->GetInfo(kChainRule);
    // The cast yields null for a range of another shape, and a missing rule stops the test before
    // it. In both cases no chain entry is cached, GetTargetSearchChain returns null, and the
    // attack list holds the main target alone.
    const bool chains = chainRule && dynamic_cast<const Grids::AreaRangeCone*>(chainRule->GetAreaRange());
    // False with a gamepad, where OnHovered returns before showing a chain or its cells.
    const bool collectCells = !Gamepad();
    const glm::vec3 ownerCentre = owner->GetCenterPosition();
    for (const TargetInfoPtr& info : search->GetTargets()) {
        Entities::INodeDestroyable* main = info ? info->GetTarget() : nullptr;
        if (!main) continue;
        cachedTargetInfos.emplace_back(main, info);
        if (!chains) continue;
        // One search per main target, made up front: with 4 main targets Search runs 5 searches in
        // all. The attacker remains the owner of each, while origin and direction are replaced
        // below.
        auto chain = std::make_shared<Grids::TargetDestroyableSearch>(owner, chainRule);
        chain->SetDisableAggroMelee();
        if (!ChainOnTheMainTarget()) chain->AddExcludedTarget(main);
        chain->SetOriginNodeToNull();
        const glm::vec3 centre = main->GetCenterPosition();
        chain->SetOrigin(centre);
        // As far beyond the main target as the attacker stands before it: the cone opens away
        // from the attacker along the line of fire.
        chain->SetLookAt(centre + (centre - ownerCentre));
        // Runs after the exclusion, origin and direction are set, since it is the call that
        // produces the targets. For example, with the attacker's centre at (0, 0, 0) and the main
        // target's at (3, 0, 4), the search starts at (3, 0, 4) and looks at (6, 0, 8).
        chain->SearchTarget(collectCells);
        // The pair is keyed by the result object, not by the unit. Holding the shared pointer
        // keeps that result alive, so its address cannot be reused by a later one and matched by
        // mistake.
        cachedTargetInfosChain.emplace_back(info, std::move(chain));
    }
}

// The path without display or error step: a unit that is not among the main targets simply clears
// the choice. Call it after Search, since it looks in the cache, and before GetTask, which reads
// the choice.
void TaskSkillAttackSingleTargetChainConeAreaPrepare::SelectTarget(Entities::INodeDestroyable* target)
{
    targetDestroyableInfo = GetTargetInfo(target);
}

std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> TaskSkillAttackSingleTargetChainConeAreaPrepare::GetTask(
    Data::ISkill* skill)
{
    const auto* tasks = skill ? skill->GetBehaviourTask() : nullptr;
    auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    if (!attack) return nullptr;
    // An attack that takes no target list is still returned, just without targets. The order of
    // the calls matters, because the execution assigns lanes by list position.
    if (auto* targeted = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get())) {
        for (const TargetInfoPtr& info : GetAttackableTargets()) targeted->AddTargetInfo(info);
    }
    AddTaskInfo(*attack);
    return attack;
}

std::vector<TaskSkillAttackSingleTargetChainConeAreaPrepare::TargetInfoPtr>
TaskSkillAttackSingleTargetChainConeAreaPrepare::GetAttackableTargets() const
{
    // The main target goes first because the execution plays position 0 on the attack lane and
    // gives the later positions to the chained units.
    std::vector<TargetInfoPtr> targets{targetDestroyableInfo};
    const SearchPtr chain = GetTargetSearchChain(targetDestroyableInfo);
    if (!chain) return targets;
    Entities::INodeDestroyable* main = targetDestroyableInfo->GetTarget();
    for (const TargetInfoPtr& info : chain->GetTargets()) {
        // Skips the main target so that a subclass whose ChainOnTheMainTarget is true does not
        // list it twice. With main target A and chain results B, none, A, C, the list becomes A,
        // B, C.
        if (info && info->GetTarget() != main) targets.push_back(info);
    }
    return targets;
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::AddTaskInfo(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack& task)
{
    auto* chain = dynamic_cast<TaskSkillAttackSingleTargetChainConeAreaExecute*>(&task);
    // The mismatch is logged and not fatal: GetTask still returns the attack with the targets it
    // was given.
    if (!chain) {
        Brasswick::Engine::Log::Error("Skill \"" + SkillName(GetSkill()) +
                                      "\": its attack template is not a chain execution; the chain search is not handed");
        return;
    }
    // Null when the skill has no cone as its second rule, as no chain was cached then.
    chain->SetSearch(GetTargetSearchChain(targetDestroyableInfo));
}

TaskSkillAttackSingleTargetChainConeAreaPrepare::TargetInfoPtr TaskSkillAttackSingleTargetChainConeAreaPrepare::GetTargetInfo(
    Entities::INodeDestroyable* node) const
{
    // A null node means nothing is hovered or chosen. A unit outside the main targets also gives
    // null, which is how callers tell a valid main target from any other unit.
    if (!node) return nullptr;
    for (const auto& [cached, info] : cachedTargetInfos) {
        if (cached == node) return info;
    }
    return nullptr;
}

TaskSkillAttackSingleTargetChainConeAreaPrepare::SearchPtr TaskSkillAttackSingleTargetChainConeAreaPrepare::GetTargetSearchChain(
    const TargetInfoPtr& info) const
{
    if (!info) return nullptr;
    for (const auto& [cached, chain] : cachedTargetInfosChain) {
        // Compares the pointers themselves, so the argument must be a result taken from
        // cachedTargetInfos; another result object for the same unit would find no chain.
        if (cached == info) return chain;
    }
    return nullptr;
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::ShowRadius(const std::unordered_set<Grids::GridNode*>& cells)
{
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeShow>(
        cells, [](UI::HUDRadiusNode& cell) { cell.SetColor(Entities::ColorConstant::gridNodeEnemyColor); }));
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::ShowMainTargets()
{
    // The flag keeps repeated calls from appending the same steps again, for instance when the
    // pointer moves between units that are not main targets. HideMainTargets clears it.
    if (isShowingMainTarget || !search) return;
    isShowingMainTarget = true;
    for (const auto& [node, info] : cachedTargetInfos) AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(node));
    ShowRadius(radiusNodes);
    ShowOutOfRangeDistances(*search);
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::HideMainTargets()
{
    // Cleared even when there is no search, so the next successful Search can be shown.
    isShowingMainTarget = false;
    if (!search) return;
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(GetNodeSkillable()));
    for (const auto& [node, info] : cachedTargetInfos) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(node));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(node));
    }
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(radiusNodes));
    for (const auto& [node, info] : cachedTargetInfos) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableFOVDistanceHide>(node));
    }
    HideUnavailable(*search);
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::OnHovered(Entities::INodeDestroyable* node)
{
    // With a gamepad neither the hovered unit nor its chain is ever shown.
    if (Gamepad()) return;
    // The previous unit is undone before ShowMainTargets runs. That unit may itself be a main
    // target, and unselecting it afterwards would remove the highlight just restored.
    if (lastNodeDestroyable) {
        Entities::INodeDestroyable* last = lastNodeDestroyable;
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(GetNodeSkillable()));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(last));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(last));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(last));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(last));
        // A unit that is no main target never had a chain shown, so there is nothing to hide for
        // it.
        if (const TargetInfoPtr info = GetTargetInfo(last)) HideAreaChain(GetTargetSearchChain(info));
        if (search) HideReasons(*search, last);
    }
    // Brings the candidates back if the previous unit was a main target, whose display had
    // withdrawn them; otherwise they are still shown and this does nothing. With a null node the
    // hover ends here, on the plain candidate view.
    ShowMainTargets();
    lastNodeDestroyable = node;
    if (!node) return;
    if (search) ShowReasons(*search, node);
    ShowTarget(node);
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::ShowTarget(Entities::INodeDestroyable* node)
{
    const TargetInfoPtr info = GetTargetInfo(node);
    if (!info) return;
    // While a main target is hovered the other candidates and the main highlight are withdrawn.
    HideMainTargets();
    AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(node));
    // Selected after HideMainTargets, which has just appended an unselect for every main target,
    // this one included. In the reverse order the hovered unit would lose its highlight.
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(node));
    Entities::INodeSkillable* owner = GetNodeSkillable();
    AppendStep(std::make_shared<Timelines::StepHUDINodeAimTarget>(owner, owner->GetCenterPosition(), node->GetCenterPosition(),
                                                                  kAimLineOffset, std::string()));
    // When the main target belongs to its own chain, its preview is left to ShowAreaChain, which
    // shows the chain's value, so it is not given two.
    if (!ChainOnTheMainTarget() && targetDamageValue && damageType != DAMAGE_TYPE::NONE) {
        ShowDamagePreview(node, damageType, targetDamageValue);
    }
    ShowAreaChain(info);
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::ShowAreaChain(const TargetInfoPtr& info)
{
    const SearchPtr chain = GetTargetSearchChain(info);
    if (!chain) return;
    const glm::vec3 mainCentre = info->GetTarget()->GetCenterPosition();
    for (const TargetInfoPtr& chained : chain->GetTargets()) {
        Entities::INodeDestroyable* unit = chained ? chained->GetTarget() : nullptr;
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(unit));
        // Each line starts at the main target's centre, not at the previous chained unit: the
        // chain fans out from one point.
        AppendStep(std::make_shared<Timelines::StepHUDINodeAimTarget>(unit, mainCentre, unit->GetCenterPosition(), kAimLineOffset,
                                                                      std::string()));
        if (targetDamageValueChain && damageType != DAMAGE_TYPE::NONE) ShowDamagePreview(unit, damageType, targetDamageValueChain);
    }
    ShowRadius(chain->GetNodes());
    if (coneShape) {
        const auto& researcher = chain->GetResearcher();
        // Origin and direction are read back from the search itself, so the drawn cone matches the
        // one that found the units. Without a researcher a null range is passed.
        ConeAreaDecal::Show(*coneShape, chain->GetOrigin(), chain->GetLookAt(), researcher ? researcher->GetAreaRange() : nullptr);
    }
}

// Counterpart of ShowAreaChain over the same targets and cells. It relies on the cached search
// being unchanged since it was shown, which holds because chains are searched once, in Search, and
// then kept.
void TaskSkillAttackSingleTargetChainConeAreaPrepare::HideAreaChain(const SearchPtr& chain)
{
    if (!chain) return;
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(chain->GetNodes()));
    for (const TargetInfoPtr& chained : chain->GetTargets()) {
        Entities::INodeDestroyable* unit = chained ? chained->GetTarget() : nullptr;
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableFOVDistanceHide>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
    }
    // All chains share this one decal, so hiding any of them hides the cone.
    if (coneShape) ConeAreaDecal::Hide(*coneShape);
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::HideUI()
{
    if (!search) return;
    AppendStep(std::make_shared<Timelines::StepUIMouseInfoHide>());
    HideMainTargets();
    // The hovered chain is not tracked, so every cached one is hidden, including those from
    // earlier searches.
    for (const auto& [info, chain] : cachedTargetInfosChain) HideAreaChain(chain);
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(GetNodeSkillable()));
    // The hovered unit need not be a main target, so HideMainTargets may not have covered it.
    // Either pointer can be null.
    for (Entities::INodeDestroyable* node : {lastNodeDestroyable, selectedTarget}) {
        if (!node) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(node));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(node));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(node));
    }
    ConeAreaDecal::Destroy(coneShape);
    // Cleared so that the destructor does not destroy the same decal twice and the checks in
    // ShowAreaChain and HideAreaChain skip it. Initialize creates the next one.
    coneShape = nullptr;
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::Select(Entities::INodeDestroyable* node)
{
    // Overwrites the earlier choice before any check, so choosing a unit that is not a main target
    // leaves none chosen. A chained unit counts only if it is a main target as well.
    targetDestroyableInfo = GetTargetInfo(node);
    const auto* tasks = GetSkill() ? GetSkill()->GetBehaviourTask() : nullptr;
    if (!targetDestroyableInfo || !tasks || !tasks->IsAttackExecutable()) {
        AddStepError();
        return;
    }
    PlaySelectionSound();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaPrepare::Attack()
{
    // Read before the first wait: the task manager drops this task once the execution starts.
    Entities::INodeSkillable* owner = GetNodeSkillable();
    Data::ISkill* skill = GetSkill();
    const auto execution = GetTask(skill);
    // Without an execution the error is shown and SkillEnd is not reached, so the skill is not
    // ended here.
    if (!execution) {
        AddStepError();
        co_return;
    }
    // The local shared pointer in the coroutine frame keeps the execution alive through this wait.
    // An attack that is not a task is not run, yet the skill is still ended below.
    if (const auto task = std::dynamic_pointer_cast<Blackbox::Tasks::ITask>(execution)) co_yield Task::Execute(task);
    co_yield SkillEnd(owner, skill);
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::Activate()
{
    TaskSkillAttackPrepare::Activate();
    // Takes the SUB1 slot for this aiming mode; Deactivate puts the empty context back in the same
    // slot, so the index must match in both.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Cindral::Contexts::GameContextBattleSkillAttackSingleTargetChainConeArea::Instance(),
                                                                  GameContextIndex::SUB1));
    SubscribeInput(true);
    BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::Deactivate()
{
    TaskSkillAttackPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    SubscribeInput(false);
    // Works from the caches, which are still filled at this point. The search and the chosen
    // result are kept afterwards, while the decal is gone until Initialize runs again.
    HideUI();
    AppendStep(std::make_shared<Timelines::StepUIErrorMessageHide>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

} // namespace Cindral::Dungeon::Attacks::Tasks
