/*
 * Runs the aiming phase of a single-target attack, from finding units in range to starting the
 * chosen execution. Initialize searches and fills cachedTargetInfos, which the later methods treat
 * as the list of units that may be hit. Hovering moves the highlight and previews, Select stores
 * the chosen result in targetDestroyableInfo, and Attack hands that result to the skill's
 * execution task and then ends the skill. The show and hide methods work from the same search,
 * cache and cell set, so what was shown must be hidden before these are replaced. Activate and
 * Deactivate bracket the phase by switching the input context and the subscription.
 */
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillSoundExtension.h"
#include "entities/ColorConstant.h"
#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/Player.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/input/InputManager.h"
#include "framework/sound/FmodExtensions.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "framework/camera/CameraContainer.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "tasks/mission/SoundLibrary.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "ui/StoryDialog.h"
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
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDObjectHide.h"
#include "timelines/StepHUDObjectShow.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIErrorMessageHide.h"
#include "timelines/StepUIMouseInfoHide.h"
#include "ui/contexts/GameContextBattleSkillAttackSingleTarget.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using Blackbox::BlackboxManager;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;

constexpr float kAimLineOffset = 1.0f;

// Returns a borrowed pointer, null without a skill or without the behaviour. It does not keep the
// behaviour alive, so use it while the skill still holds it.
const Data::SkillBehaviourTask* TaskBehaviour(const Data::ISkill* skill)
{
    return skill ? skill->Get<Data::SkillBehaviourTask>().get() : nullptr;
}

} // namespace

TaskSkillAttackSingleTargetPrepare::TaskSkillAttackSingleTargetPrepare() = default;

TaskSkillAttackSingleTargetPrepare::TaskSkillAttackSingleTargetPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskSkillAttackPrepare(owner, skill)
{
}

TaskSkillAttackSingleTargetPrepare::~TaskSkillAttackSingleTargetPrepare() = default;

Brasswick::Engine::Routine TaskSkillAttackSingleTargetPrepare::Execute()
{
    // Names TaskINodeSkillableSkillPrepare and not the direct base, so an Execute defined in
    // TaskSkillAttackPrepare would not run from here.
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Color TaskSkillAttackSingleTargetPrepare::GetGridNodeRadiusColor() const
{
    return Entities::ColorConstant::gridNodeEnemyColor;
}

std::string TaskSkillAttackSingleTargetPrepare::GetAimMaterial() const
{
    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    // An empty name, as when there is no library, tells ShowTarget to draw no aim line.
    return library ? library->matLineAimTarget : std::string();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetPrepare::Initialize()
{
    InitializeHook();
    Data::ISkill* skill = GetSkill();
    // NONE also serves as the switch that keeps ShowTarget from previewing damage.
    damageType = skill ? Data::ISkillExtensions::GetDamageType(*skill) : DAMAGE_TYPE::NONE;
    targetDamageValue = skill ? Data::ISkillExtensions::GetFirstTargetValue(*skill) : nullptr;
    // Must come before the cache and the selection are cleared: it takes down the marks of an
    // earlier run by walking those very lists. On a first run there is no search yet and it does
    // nothing.
    HideUI();
    cachedTargetInfos.clear();
    selectedTarget = nullptr;

    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    std::shared_ptr<Data::SkillBehaviourTargetInfo> rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!rule) {
        // Nothing to search with: the aim shows nothing and the player can only cancel.
        Brasswick::Engine::Log::Error("Skill \"" + SkillName(skill) +
                                      "\": no target behaviour with a first rule; its aim finds no target");
        // Dropping an earlier search turns ShowMainTargets and HideUI into no-ops, so nothing
        // works from outdated results.
        search.reset();
        co_return;
    }
    Entities::INodeSkillable* owner = GetNodeSkillable();
    search = std::make_shared<Grids::TargetDestroyableSearch>(owner, rule);
    search->SearchTarget(true);
    // The range highlight never covers the attacker.
    radiusNodes = search->GetNodes();
    if (owner) {
        for (Grids::GridNode* cell : owner->GetGridNodes()) radiusNodes.erase(cell);
    }
    for (const TargetInfoPtr& info : search->GetTargets()) {
        // Entries without a unit are left out, so the loops over the cache can use its units
        // unchecked. Search order is kept.
        if (info && info->GetTarget()) cachedTargetInfos.emplace_back(info->GetTarget(), info);
    }
    // Needs the search, the cell set and the cache, and so comes after the three are filled.
    ShowMainTargets();
    std::vector<Entities::INodeDestroyable*> candidates;
    for (const auto& [node, info] : cachedTargetInfos) candidates.push_back(node);
    // Preselects a unit by its closeness to the camera, not to the attacker.
    selectedTarget = NearestToCamera(candidates);

    // Asks the search itself and not the filtered cache, so the tutorial is meant for a search
    // that returned no entry whatever.
    if (search->GetTargets().empty()) {
        std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> messages;
        const auto* library = Entities::StoryLibrary::Instance();
        if (library && library->tutoBattleSelectWeaponAllOutOfRange) {
            messages = library->tutoBattleSelectWeaponAllOutOfRange->messages;
        }
        Saves::SaveDataStarholdStory::TutorialStatePtr state;
        const auto* save = Saves::SaveManager::Get();
        if (save && save->dataStarhold && save->dataStarhold->story) {
            state = save->dataStarhold->story->tutoBattleSelectWeaponAllOutOfRange;
        }
        // The messages stay empty without the library entry, and the state stays null without a
        // loaded story save; the popup task is created in either case.
        co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(
            Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE, std::move(messages), std::move(state), 0.0f));
    }
}

void TaskSkillAttackSingleTargetPrepare::ShowMainTargets()
{
    // Covers the aim without a rule, where Initialize has reset the search. The custom hook is
    // skipped as well, unlike in HideMainTargets.
    if (!search) return;
    CustomShowMainTarget();
    if (SelectMainTargets()) {
        for (const auto& [node, info] : cachedTargetInfos) AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(node));
    }
    const Brasswick::Engine::Color color = GetGridNodeRadiusColor();
    // The colour is captured by value because the callback may be run after this method has
    // returned.
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeShow>(
        radiusNodes, [color](UI::HUDRadiusNode& cell) { cell.SetColor(color); }));
    if (!NeedToShowErrors()) return;
    ShowOutOfRangeDistances(*search);
}

void TaskSkillAttackSingleTargetPrepare::HideMainTargets()
{
    // Called before the search is checked, so a derived class gets to remove its own marks even
    // when no search exists.
    CustomHideMainTarget();
    if (!search) return;
    // Works from the cache as it stood when the marks were shown. The deselection does not ask
    // SelectMainTargets, so units are unselected even where they were not selected.
    for (const auto& [node, info] : cachedTargetInfos) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(node));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(node));
    }
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(radiusNodes));
    for (const auto& [node, info] : cachedTargetInfos) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableFOVDistanceHide>(node));
    }
    // The same condition as in ShowMainTargets, so error marks are taken down under the setting
    // that put them up.
    if (!NeedToShowErrors()) return;
    HideUnavailable(*search);
}

void TaskSkillAttackSingleTargetPrepare::HideUI()
{
    if (!search) return;
    HideMainTargets();
    AppendStep(std::make_shared<Timelines::StepUIMouseInfoHide>());
    // The hovered and the preselected unit can differ, and either may be null. When they are the
    // same unit, its steps are simply appended twice.
    for (Entities::INodeDestroyable* node : {lastNodeDestroyable, selectedTarget}) {
        if (!node) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(node));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(node));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(node));
    }
}

void TaskSkillAttackSingleTargetPrepare::OnHovered(Entities::INodeDestroyable* node)
{
    // The old unit is cleared before the new one is shown, so at most one unit carries the hover
    // marks.
    if (lastNodeDestroyable) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(lastNodeDestroyable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastNodeDestroyable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(lastNodeDestroyable));
        // The validate button belongs to the unit selected before, so moving the hover withdraws
        // it until Select shows it again.
        AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
        if (search) HideReasons(*search, lastNodeDestroyable);
    }
    // Hovering nothing ends here and leaves lastNodeDestroyable set. Hovering A, then nothing,
    // then B hides A's marks twice before B is shown.
    if (!node) return;
    lastNodeDestroyable = node;
    ShowTarget(node);
    // Runs even when ShowTarget returned early, so a unit missing from the results can still be
    // given its reasons.
    if (search) ShowReasons(*search, node);
}

void TaskSkillAttackSingleTargetPrepare::ShowTarget(Entities::INodeDestroyable* node)
{
    // A unit that is not in the cache gets no highlight, aim line or preview.
    if (!node || !GetTargetInfo(node)) return;
    AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(node));
    const std::string material = GetAimMaterial();
    if (!material.empty()) {
        Entities::INodeSkillable* owner = GetNodeSkillable();
        // Without an attacker the line starts at the target's own centre and so has no length.
        const glm::vec3 from = owner ? owner->GetCenterPosition() : node->GetCenterPosition();
        AppendStep(std::make_shared<Timelines::StepHUDINodeAimTarget>(node, from, node->GetCenterPosition(), kAimLineOffset,
                                                                      material));
    }
    // A derived class that overrides the display replaces the damage preview entirely; the
    // highlight and aim line above are kept.
    if (OverrideTextInfoDisplay()) {
        TextInfoDisplay(node);
        return;
    }
    // Both parts are needed for a preview: a skill without a target value or with damage type NONE
    // shows none.
    if (!targetDamageValue || damageType == DAMAGE_TYPE::NONE) return;
    ShowDamagePreview(node, damageType, targetDamageValue);
}

void TaskSkillAttackSingleTargetPrepare::Select(Entities::INodeDestroyable* node)
{
    // Stored before it is checked, so a refused selection also wipes the earlier choice. Selecting
    // A and then a unit out of range leaves null, which Attack has to handle.
    targetDestroyableInfo = GetTargetInfo(node);
    if (!targetDestroyableInfo) {
        AddStepError();
        return;
    }
    PlaySelectionSound();
    // The result is already stored and the sound already played when the error check runs, so a
    // listed unit that fails it stays stored but does not bring up the validate button.
    if (CheckError()) {
        AddStepError();
    } else {
        AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
    }
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetPrepare::Attack()
{
    // Read before the first wait: the task manager drops this task once the execution starts,
    // and the routine goes on without it.
    Entities::INodeSkillable* owner = GetNodeSkillable();
    Data::ISkill* skill = GetSkill();
    const Data::SkillBehaviourTask* behaviour = TaskBehaviour(skill);
    // A shared copy, so the chosen result outlives this task while the execution uses it.
    const TargetInfoPtr target = targetDestroyableInfo;
    if (!target) {
        // Only reachable when a validation comes after a refused selection: there is no unit
        // to strike, so nothing runs, nothing is paid and the skill goes on being aimed.
        AddStepError();
        co_return;
    }
    if (const auto sound = Data::SkillSoundExtension::GetUseSound(skill ? skill->GetRefSkill() : nullptr)) {
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), *sound);
    }
    // A skill without an attack task to execute goes straight to its end. Use still reads this
    // object's members, which is fine here because nothing has been waited for yet.
    if (!behaviour || !behaviour->IsAttackExecutable()) {
        co_yield Use();
        co_return;
    }
    const auto execution = behaviour->GetTaskAttackExecute();
    if (auto* targeted = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(execution.get())) {
        // The target has to be handed over before the task is executed below. An execution that
        // does not implement this interface is run without one.
        targeted->AddTargetInfo(target);
    }
    if (const auto task = std::dynamic_pointer_cast<Blackbox::Tasks::ITask>(execution)) co_yield Task::Execute(task);
    // Uses the local owner and skill, not Use(), which would read them from a task that may be
    // gone by now. It is reached even when the execution is not a task and nothing was run.
    co_yield SkillEnd(owner, skill);
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetPrepare::Use()
{
    // Not a coroutine itself: the owner and skill are read at the call, and the routine handed
    // back is SkillEnd's.
    return SkillEnd(GetNodeSkillable(), GetSkill());
}

TaskSkillAttackSingleTargetPrepare::TargetInfoPtr TaskSkillAttackSingleTargetPrepare::GetTargetInfo(
    Entities::INodeDestroyable* node) const
{
    if (!node) return nullptr;
    for (const auto& [cached, info] : cachedTargetInfos) {
        // The first match wins, so if the search lists a unit twice, the earlier result is the one
        // aimed at and struck.
        if (cached == node) return info;
    }
    return nullptr;
}

void TaskSkillAttackSingleTargetPrepare::Activate()
{
    TaskSkillAttackPrepare::Activate();
    // Takes the SUB1 slot, which Deactivate fills with the empty context; the two indices have to
    // match or this context would stay in place.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(UI::GameContextBattleSkillAttackSingleTarget::Instance(),
                                                                  GameContextIndex::SUB1));
    SubscribeInput(true);
    // Turns off the interaction subtask while the aim is active.
    BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillAttackSingleTargetPrepare::Deactivate()
{
    TaskSkillAttackPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    SubscribeInput(false);
    // Relies on the search and cache that Initialize left behind, so neither may be cleared
    // earlier in this method.
    HideUI();
    // The error message and the validate button are hidden outside HideUI, which returns early
    // without a search, so they go away in that case too.
    AppendStep(std::make_shared<Timelines::StepUIErrorMessageHide>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

} // namespace Cindral::Dungeon::Attacks::Tasks
