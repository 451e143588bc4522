/*
 * Runs the aiming phase of the ordered volley, from finding who can fire at whom to starting the
 * execution. Initialize builds the troop and enemy lists once, and the later methods read them
 * without searching again. A selection goes through OnSelected to OnHovered, which sets
 * currentTarget and draws the preview, then Select offers the validate button; Validate starts a
 * TaskSkillCommandFireExecute on that enemy. Marks are changed by queued steps, so what is shown
 * must be undone by a matching step: HideTargetingUi clears one enemy's preview, while HideUi and
 * HideMainTargets clear the rest when the aim is deactivated.
 */
#include "tasks/abilities/TaskSkillCommandFirePrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/NodeUtils.h"
#include "framework/Delegates/Delegate.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "grid/DamageConstant.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/tweens/Ease.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/TaskSkillCommandFireExecute.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHUDINodeUnHover.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "ui/HUDLibrary.h"
#include "ui/contexts/GameContextBattleSkillCommandFire.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <algorithm>
#include <optional>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Extension = Entities::INodeSkillableExtension;
// A text shown with this value stays up until a force-hide step removes it, which HideTargetingUi
// queues.
constexpr float kUntilHidden = -1.0f;
constexpr float kAimOffset = 1.0f;

std::string AimMaterial()
{
    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    return library ? library->matLineAimTarget : std::string();
}
} // namespace

TaskSkillCommandFirePrepare::TaskSkillCommandFirePrepare() = default;

TaskSkillCommandFirePrepare::TaskSkillCommandFirePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}

// The input events hold delegates bound to this object, so they must be removed before it goes.
// After a normal Deactivate this does nothing, as the subscribed flag is already false.
TaskSkillCommandFirePrepare::~TaskSkillCommandFirePrepare()
{
    Subscribe(false);
}

Brasswick::Engine::Routine TaskSkillCommandFirePrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Routine TaskSkillCommandFirePrepare::Initialize()
{
    // Everything found by an earlier start is dropped first, so leaving early below leaves no old
    // troops, enemies or search behind.
    troopsInRange.clear();
    targets.clear();
    searchTroops.reset();
    const Data::ISkill* skill = GetSkill();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!item || !rule) co_return;
    searchTroops = std::make_shared<Grids::TargetDestroyableSearch>(item, rule);
    searchTroops->SearchTarget(true);
    for (const auto& info : searchTroops->GetTargets()) {
        Entities::INodeDestroyable* found = info ? info->GetTarget() : nullptr;
        if (!found || !Entities::INodeExtensions::IsTroop(found)) continue;
        auto* troop = dynamic_cast<Entities::INodeControllable*>(found);
        auto* skillable = dynamic_cast<Entities::INodeSkillable*>(found);
        if (!troop || !skillable) continue;
        // A troop without a base attack is still listed, with a null skill. The code below only
        // tests whether this skill is there; the attack that counts against a given enemy is
        // chosen by GetBestBaseAttackOn.
        const auto attack = Extension::GetFirstSkillBaseAttack(skillable);
        troopsInRange.push_back({troop, attack.get()});
    }
    for (Entities::INodeDestroyable* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(item->GetPlayer())) {
        for (const TroopData& data : troopsInRange) {
            if (!data.attackSkill) continue;
            std::shared_ptr<Grids::TargetDestroyableInfo> info;
            // One troop able to hit is enough. The break then keeps the enemy from being listed
            // once per troop: with three troops that can all reach it, it is added once, by the
            // first.
            if (Extension::GetBestBaseAttackOn(dynamic_cast<Entities::INodeSkillable*>(data.troop), enemy, info) && info) {
                targets.push_back(enemy);
                break;
            }
        }
    }
    ShowUi();
    currentTarget = nullptr;
    ShowMainTargets();
}

void TaskSkillCommandFirePrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    // Deactivate puts the empty context into this same SUB1 slot, so the two must keep using the
    // same index.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Cindral::Contexts::GameContextBattleSkillCommandFire::Instance(),
                                                                  GameContextIndex::SUB1));
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillCommandFirePrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    // Input is cut before the marks are taken down, so no selection or validation can reach this
    // aim afterwards.
    Subscribe(false);
    for (const TroopData& data : troopsInRange) AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(data.troop));
    HideUi();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    HideMainTargets();
}

bool TaskSkillCommandFirePrepare::IsTarget(const Entities::INodeDestroyable* node) const
{
    // A null node is never a target, which lets Validate pass currentTarget without testing it
    // first.
    return node && std::find(targets.begin(), targets.end(), node) != targets.end();
}

void TaskSkillCommandFirePrepare::OnSelected(Entities::INodeDestroyable* node)
{
    // A refused pick changes nothing else: the preview of the enemy chosen before stays, and it
    // can still be validated.
    if (!IsTarget(node)) {
        AddStepError();
        return;
    }
    // Must come before Select, because it sets the currentTarget that the validate button will act
    // on.
    OnHovered(node);
    Select();
}

void TaskSkillCommandFirePrepare::OnHovered(Entities::INodeDestroyable* node)
{
    // The old preview has to be hidden while currentTarget still names its enemy, since
    // HideTargetingUi reads it. Going from enemy A to enemy B clears A and then shows B; going
    // from A to null or to a Cindral unit clears A and shows nothing.
    if (currentTarget && currentTarget != node) {
        HideTargetingUi();
        currentTarget = nullptr;
        attackNb = 0;
    }
    // The same enemy again keeps its preview as it is.
    if (!node || Entities::INodePlayerExtensions::IsCindral(node) || currentTarget) return;
    currentTarget = node;
    ShowTarget();
}

void TaskSkillCommandFirePrepare::ShowTarget()
{
    // Adds up the preview over the troops that can hit currentTarget, which must not be null. If
    // one troop deals 10 to 20 and another 15 to 25, the total is 25 to 45 and attackNb is 2.
    attackNb = 0;
    int minimum = 0;
    int maximum = 0;
    const glm::vec3 aimed = currentTarget->GetCenterPosition();
    for (const TroopData& data : troopsInRange) {
        if (!data.attackSkill) continue;
        std::shared_ptr<Grids::TargetDestroyableInfo> info;
        int low = 0;
        int high = 0;
        auto* skillable = dynamic_cast<Entities::INodeSkillable*>(data.troop);
        // A troop that cannot hit this enemy loses its selection mark and adds nothing to the
        // sums. HideTargetingUi gives the mark back when the preview goes.
        if (!Extension::GetBestBaseAttackOn(skillable, currentTarget, info, low, high) || !info) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(data.troop));
            continue;
        }
        // The sum counts each able troop in full, whereas the volley itself may stop early once
        // the target is dead.
        minimum += low;
        maximum += high;
        AppendStep(std::make_shared<Timelines::StepHUDINodeAimTarget>(data.troop, data.troop->GetCenterPosition(), aimed, kAimOffset,
                                                                      AimMaterial()));
        AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(data.troop));
        AppendStep(std::make_shared<Timelines::StepINodeLookAt>(data.troop, aimed, 0.0f, Brasswick::Engine::Ease::InSine));
        ++attackNb;
    }
    std::optional<Entities::INodeDestroyableExtensions::Range> range;
    // The range stays unset for an enemy that has not been scanned, and the text is then made
    // without the summed numbers.
    if (Entities::INodeDestroyableExtensions::IsScanned(currentTarget)) range = Entities::INodeDestroyableExtensions::Range(minimum, maximum);
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(currentTarget, kUntilHidden);
    text->SetLineDamage(Entities::INodeDestroyableExtensions::GetPredictedDamagesText(currentTarget, range),
                        Grids::DamageConstant::DAMAGE_TYPE::HEALTH);
    AppendStep(text);
    // OnHovered accepts enemies outside the target list, so there may be no attacker at all; the
    // enemy is then not highlighted.
    if (attackNb >= 1) AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(currentTarget));
}

void TaskSkillCommandFirePrepare::Select()
{
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

// Checks the list again because currentTarget may be null, or an enemy that was hovered but that
// no troop can hit.
void TaskSkillCommandFirePrepare::Validate()
{
    if (!IsTarget(currentTarget)) {
        // A stale button or a pad submit with no enemy chosen: no volley to order.
        AddStepError();
        return;
    }
    StartBlackboxRoutine(Task::Execute(std::make_shared<TaskSkillCommandFireExecute>(item, GetSkill(), currentTarget)));
}

// Drops only the chosen enemy and the validate button. The troop marks, the range and the marks on
// possible targets stay, so another enemy can be picked.
void TaskSkillCommandFirePrepare::DoCancel()
{
    if (currentTarget) {
        HideTargetingUi();
        currentTarget = nullptr;
        attackNb = 0;
    }
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

// The owner's mark is removed so that the troops able to fire stand out; HideUi selects the owner
// again.
void TaskSkillCommandFirePrepare::ShowUi()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
    for (const TroopData& data : troopsInRange) {
        if (data.attackSkill) AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(data.troop));
    }
    if (!searchTroops) return;
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeShow>(
        searchTroops->GetNodes(), [](UI::HUDRadiusNode& cell) { cell.SetColor(Entities::ColorConstant::gridNodeAllyColor); }));
}

void TaskSkillCommandFirePrepare::HideUi()
{
    // Must run before the loop below: it selects again each troop that has an attack, and those
    // marks would remain if the troops were unselected first.
    HideTargetingUi();
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
    for (const TroopData& data : troopsInRange) AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(data.troop));
    // Takes the cells from the same search that ShowUi used, so the cells hidden are the ones that
    // were shown.
    if (searchTroops) AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(searchTroops->GetNodes()));
}

void TaskSkillCommandFirePrepare::ShowMainTargets()
{
    for (Entities::INodeDestroyable* target : targets) AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(target));
}

void TaskSkillCommandFirePrepare::HideMainTargets()
{
    for (Entities::INodeDestroyable* target : targets) AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(target));
}

void TaskSkillCommandFirePrepare::HideTargetingUi()
{
    if (currentTarget) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(currentTarget));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(currentTarget));
    }
    // Returns the troops to their state before the preview. The aim and hover marks are removed
    // from all of them, including those that never showed any, so no record of who was aiming is
    // needed.
    for (const TroopData& data : troopsInRange) {
        if (data.attackSkill) AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(data.troop));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(data.troop));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(data.troop));
    }
}

void TaskSkillCommandFirePrepare::Subscribe(bool add)
{
    // Makes repeated calls harmless: a second add would otherwise register the handlers twice, and
    // Deactivate followed by the destructor would remove them twice.
    if (add == subscribed) return;
    subscribed = add;
    auto* units = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeDestroyable>();
    auto* buttons = AbilityInput::SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    // Built anew on each call from the same object and method, so that the delegate given to
    // Remove matches the one given to Add.
    const Brasswick::Delegates::Delegate<Entities::INodeDestroyable*> selected{this, &TaskSkillCommandFirePrepare::OnSelected};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskSkillCommandFirePrepare::Validate};
    if (add) {
        if (units) units->OnSelected.Add(selected);
        if (buttons) buttons->OnValidate.Add(validate);
    } else {
        if (units) units->OnSelected.Remove(selected);
        if (buttons) buttons->OnValidate.Remove(validate);
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
