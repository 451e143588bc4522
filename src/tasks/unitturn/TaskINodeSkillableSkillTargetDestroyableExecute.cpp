/*
 * Carries out a skill against one or more destroyable targets, from the first check of the
 * attacker to the answers of those it struck. AddTargetInfo fills a shared target list whose first
 * entry is the default target. Execute settles the vessant outcome, may put bodyguards in the
 * targets' places, then runs the attack while the owner holds its before-attack buffs, and ends
 * with tutorials, counter attacks and a closing task. AttackMainTarget, with its small hooks,
 * plays one blow on the default target, while MissPoint and CheckHit find where a missed shot
 * ends. Sub-tasks run at each yield, so units and lists may have changed when a routine resumes.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include "actions/ActionINodeAttack.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "entities/INodePlayer.h"
#include "entities/NodeConfig.h"
#include "grid/HitInfoBasicAttack.h"
#include "actions/ActionHitInfo.h"
#include "actions/ActionINodeAttackFactory.h"
#include "framework/Utils/ValueRangeFloat.h"
#include "grid/AreaRange.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "grid/IHitInfo.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ActionErrorConfig.h"
#include "data/BuffBlessedWeapons.h"
#include "data/BuffContainer.h"
#include "data/BuffNoVessant.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IBuffTriggerAttack.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/Forgewright.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeDrudge.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/StoryLibrary.h"
#include "framework/rendering/Engine3DLayer.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DCollider.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/Search.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Ease.h"
#include "platform/util/Color.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/enemy/TaskSkillHelmrikSwap.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeSkillableAttackEnded.h"
#include "tasks/unitturn/TaskINodeSkillableSkillUse.h"
#include "tasks/unitturn/TaskNodeSkillableCounterAttack.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepINodeLookAt.h"
#include "ui/StoryDialog.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <span>
#include <typeinfo>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Story = Saves::SaveDataStarholdStory;

constexpr const char* kSfxVessantCritical = "event:/UI/UI_FIGHT/M_UI_fight_Vessant_Critical";
constexpr const char* kTermVessant = "Update1/HUD_Vessant";
constexpr float kVessantTextDuration = 2.0f;
constexpr float kVessantCancelWait = 2.0f;
// Degrees per second, the same rate that kTurnSpeed gives to targets: one full turn a second.
constexpr float kBodyguardTurnSpeed = 360.0f;
constexpr Brasswick::Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The facts the tutorials read about the default target, before and after the attack.
struct TargetFacts {
    bool isVexil = false;
    bool isScanned = false;
    // Execute sets this by hand when the node no longer exists. In the facts taken before the
    // attack, true means the skill was aimed at a unit already dead.
    bool isDead = false;
    // Only the value from before the attack decides a tutorial, since a unit that is gone can no
    // longer be asked.
    bool isReviveable = false;
    bool isDrudge = false;
};

// A snapshot by value, so it can still be read after the target is destroyed. A null target gives
// facts that are all false, which keeps every tutorial silent.
TargetFacts FactsOf(Entities::INodeDestroyable* target)
{
    TargetFacts facts;
    if (!target) return facts;
    facts.isVexil = Entities::INodePlayerExtensions::IsVexil(dynamic_cast<Entities::INodePlayer*>(target));
    facts.isScanned = Entities::INodeDestroyableExtensions::IsScanned(target);
    facts.isDead = Config::SearchAllConstraints::Dead(target);
    facts.isReviveable = target->IsReviveable();
    // An exact type match: a class derived from NodeDrudge would not count. The null check above
    // must come first, because typeid on a dereferenced null pointer throws.
    facts.isDrudge = typeid(*target) == typeid(Entities::NodeDrudge);
    return facts;
}

// The caller names a tutorial by a pointer to its member in the story save. The result is null
// when the save state, its starhold data or the story is absent.
Story::TutorialStatePtr StoryState(Story::TutorialStatePtr Story::* field)
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    if (!state || !state->dataStarhold || !state->dataStarhold->story) return nullptr;
    return state->dataStarhold->story.get()->*field;
}

// The dialog's messages, none without the story library or the dialog.
std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> Messages(std::shared_ptr<Cindral::UI::StoryDialog> Entities::StoryLibrary::* field)
{
    const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
    const auto& dialog = library ? library->*field : nullptr;
    return dialog ? dialog->messages : std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage>{};
}

// Leads from the interface to the node itself, which an ObjectRef can follow to notice its
// destruction. Null passes through.
Entities::Node* NodeOf(Entities::INode* node)
{
    return node ? node->Get() : nullptr;
}

// The commander's critical sound, empty when it has no identity or sound.
std::string ForgewrightSfxVessantCritical(Entities::INodeSkillable* owner)
{
    const auto* unit = dynamic_cast<const Entities::INodeControllable*>(owner);
    const auto* commander = unit ? dynamic_cast<const Entities::Forgewright*>(unit->GetEntity()) : nullptr;
    const auto info = commander && commander->data ? commander->data->GetInfo() : nullptr;
    return info ? info->sfxVessantCritical : std::string();
}

// The aimed offset of a bodyguard: its default hit point, else its first, from its node;
// zero without hit points.
glm::vec3 AimPointOf(const Entities::NodeVexilHelmrik& bodyguard)
{
    const Brasswick::Engine::GameObject* point = bodyguard.GetDefaultHitPoint();
    if (!point) {
        const auto points = bodyguard.GetHitPoints();
        point = points.empty() ? nullptr : points.front();
    }
    // World position minus node position: a hit point at (3, 1.5, 2) on a bodyguard standing at
    // (3, 0, 2) gives the offset (0, 1.5, 0).
    return point ? point->GetTransform().Position() - bodyguard.GetPosition() : glm::vec3(0.0f);
}

} // namespace

TaskINodeSkillableSkillTargetDestroyableExecute::TaskINodeSkillableSkillTargetDestroyableExecute() = default;

TaskINodeSkillableSkillTargetDestroyableExecute::TaskINodeSkillableSkillTargetDestroyableExecute(
    Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillExecute(owner, skill)
{
}

TaskINodeSkillableSkillTargetDestroyableExecute::~TaskINodeSkillableSkillTargetDestroyableExecute() = default;

// The first info added becomes the default target and also stays in the list, so a walk over the
// list covers it too. Null infos are dropped; duplicates are kept.
void TaskINodeSkillableSkillTargetDestroyableExecute::AddTargetInfo(TargetInfoPtr targetInfo)
{
    if (!targetInfo) return;
    if (!defaultTargetDestroyableInfo) defaultTargetDestroyableInfo = targetInfo;
    targetDestroyableInfos.push_back(std::move(targetInfo));
}

// Needs an owner that exists and is alive, and at least one target. Execute asks only after the
// timeline has emptied, so an owner killed by steps still playing does not strike.
bool TaskINodeSkillableSkillTargetDestroyableExecute::CanAttack() const
{
    return item && !Config::SearchAllConstraints::Dead(item) && !targetDestroyableInfos.empty();
}

// Ends at once. Execute reaches it only when the owner has lived through the counter attacks, and
// before the attack-ended task.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::AfterCounterAttack()
{
    co_return;
}

Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::Execute()
{
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (!CanAttack()) co_return;

    // Must be set before VessantBegin, BeforeAttackBuffs and TriggerAttack, which all read it. It
    // is null for an owner that cannot hold buffs, and each of them then does nothing.
    nodeBuffable = dynamic_cast<Entities::INodeBuffable*>(item);
    const bool isForgewright = Entities::INodeExtensions::IsForgewright(item);

    VessantBegin();
    // Read once, after VessantBegin has had its chance to create the buff. Both events below
    // receive this same value, even if a listener changes the buff in between.
    const VessantType outcome = GetVessantType();
    if (outcome == VessantType::CRITICAL) ShowVessantCritical(isForgewright);
    OnVessant.Invoke(item, GetSkill(), defaultTargetDestroyableInfo.get(), outcome);
    // A cancelled use still pays its cost, but it ends here: no swap, no OnAttack, no counter
    // attack and no attack-ended task.
    if (outcome == VessantType::CANCEL) {
        co_yield PayVessantCancel();
        co_return;
    }

    // The test is on the buff, not on the outcome. An angry spirit muted by BuffNoVessant gives
    // the outcome NONE, yet buffVessant is set and no bodyguard steps in.
    if (!buffVessant) co_yield HelmrikSwap();
    // Fired after the swap, so listeners get the bodyguard as default target when one has taken
    // the place. OnVessant, fired earlier, still named the unit first aimed at.
    OnAttack.Invoke(item, GetSkill(), defaultTargetDestroyableInfo.get(), outcome);

    // Read after the swap for the same reason: tutorials must judge the unit that is really
    // struck.
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo ? defaultTargetDestroyableInfo->GetTarget() : nullptr;
    const TargetFacts before = FactsOf(target);
    // The infos hold plain pointers: a target destroyed by the attack must not be read again.
    const Brasswick::Engine::ObjectRef<Entities::Node> targetNode(NodeOf(target));
    // Each info is paired with a reference to its node while the targets still exist. The pairs
    // also fix who may answer later, whatever happens to the member list during the attack.
    std::vector<LiveTarget> targets;
    for (const auto& info : targetDestroyableInfos) targets.push_back({info, NodeOf(info->GetTarget())});

    // The owner's before-attack buffs last through StartAttack and TriggerAttack, and are gone
    // before the base class routine runs. Moving the removal would change which of these steps
    // they affect.
    co_yield BeforeAttackBuffs(true);
    co_yield StartAttack();
    co_yield TriggerAttack();
    co_yield BeforeAttackBuffs(false);
    co_yield TaskINodeSkillableSkillExecute::Execute();

    // A target that is gone keeps its earlier facts and is only marked dead. A living, revivable
    // Vexil destroyed by the blow thus has isVexil true, before.isDead false and now.isDead true,
    // and still reaches the kill tutorials below.
    TargetFacts now = before;
    if (targetNode) {
        now = FactsOf(target);
    } else {
        now.isDead = true;
    }
    // Each tutorial is named by two members, its dialog and its saved state. Both are looked up
    // when the popup is made; without the library or the save, the messages are empty or the state
    // is null.
    auto popup = [this](std::shared_ptr<Cindral::UI::StoryDialog> Entities::StoryLibrary::* dialog,
                        Story::TutorialStatePtr Story::* state) {
        return Task::Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(
            Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE, Messages(dialog), StoryState(state), 0.0f));
    };
    using Library = Entities::StoryLibrary;
    // These checks are separate, not a chain, so one attack can show several popups in turn. A
    // living drudge that dies from the blow passes both drudge checks.
    if (now.isVexil && !now.isScanned) co_yield popup(&Library::tutoBattleDamageUnknown, &Story::tutoBattleDamageUnknown);
    if (now.isDrudge) co_yield popup(&Library::tutoBattleDrudgeHit, &Story::tutoBattleDrudgeHit);
    // Only the change counts: unscanned before and scanned now. A unit that was already scanned
    // shows nothing here.
    if (now.isVexil && !before.isScanned && now.isScanned) {
        co_yield popup(&Library::tutoBattleVexilRevealLife, &Story::tutoBattleVexilRevealLife);
    }
    if (now.isVexil && !before.isDead && now.isDead && before.isReviveable) {
        // A revivable unit knocked out stays on the grid; one that is gone was killed for good.
        Entities::Node* node = targetNode.Get();
        if (node && Config::Search::Nodes.Contains(node)) {
            co_yield popup(&Library::tutoBattleKillReanimate, &Story::tutoBattleKillReanimate);
        } else {
            co_yield popup(&Library::tutoBattleKillCritical, &Story::tutoBattleKillCritical);
        }
    }
    // The target was dead before the blow, so this is the destruction of a body. It cannot join
    // the kill tutorials above, which need a target alive beforehand.
    if (now.isVexil && before.isDead) co_yield popup(&Library::tutoBattleDesintegrate, &Story::tutoBattleDesintegrate);
    if (now.isDrudge && now.isDead) co_yield popup(&Library::tutoBattleDrudgeDie, &Story::tutoBattleDrudgeDie);

    // The attack's steps must have played out before the trigger events of the targets and of the
    // owner are cleaned, and before anyone answers.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    for (const LiveTarget& each : targets) {
        AppendStep(std::make_shared<Blackbox::Steps::StepNodeCleanTriggerEvents>(each.node.Get()));
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepNodeCleanTriggerEvents>(NodeOf(item)));

    co_yield CounterAttack(targets);
    // A counter attack may have killed the owner. Neither AfterCounterAttack nor the attack-ended
    // task then runs.
    if (Config::SearchAllConstraints::Dead(item)) co_return;
    co_yield AfterCounterAttack();
    co_yield Task::Execute(std::make_shared<TaskINodeSkillableAttackEnded>(item, GetSkill()));
}

// Creates the buff only when the skill's equipment has the vessant behaviour, its data is angry
// and the owner can hold buffs. Otherwise buffVessant is left as it was, and an empty one reads as
// NONE in GetVessantType.
void TaskINodeSkillableSkillTargetDestroyableExecute::VessantBegin()
{
    const Data::ISkill* played = GetSkill();
    const Data::IEquipment* equipment = played ? played->GetEquipment() : nullptr;
    if (!equipment || !equipment->Get<Data::EquipmentBehaviourVessant>() || !nodeBuffable) return;
    const auto data = equipment->GetData<Data::EquipmentBehaviourVessantData>();
    if (!data || !data->IsAngry()) return;
    buffVessant = std::make_shared<Data::BuffVessant>();
    buffVessant->type = VessantType::CRITICAL;
}

// The attack type is checked first: special, opportunity and counter attacks give NONE even with
// the buff set. BuffNoVessant also gives NONE, unless the owner holds BuffBlessedWeapons as well,
// in which case the buff's own type counts again.
TaskINodeSkillableSkillTargetDestroyableExecute::VessantType
TaskINodeSkillableSkillTargetDestroyableExecute::GetVessantType() const
{
    if (attackType == TASK_ATTACK_TYPE::SPECIAL || attackType == TASK_ATTACK_TYPE::OPPORTUNITY ||
        attackType == TASK_ATTACK_TYPE::COUNTER_ATTACK) {
        return VessantType::NONE;
    }
    const Data::BuffContainer* buffs = nodeBuffable ? nodeBuffable->FindBuffs() : nullptr;
    if (buffs && buffs->Get<Data::BuffNoVessant>() && !buffs->Get<Data::BuffBlessedWeapons>()) return VessantType::NONE;
    return buffVessant ? buffVessant->type : VessantType::NONE;
}

// Queues steps and returns without waiting. A commander's own sound, if it has one, goes first and
// is attached to the owner's object; the common sound and the text follow for any owner.
void TaskINodeSkillableSkillTargetDestroyableExecute::ShowVessantCritical(bool isForgewright)
{
    Entities::Node* owner = NodeOf(item);
    if (isForgewright) {
        const std::string sfx = ForgewrightSfxVessantCritical(item);
        if (!sfx.empty()) {
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(
                sfx, owner ? owner->GetGameObject() : nullptr));
        }
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSfxVessantCritical));
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(item, kVessantTextDuration);
    text->SetLine1(Brasswick::Engine::LocalizationManager::Translate(kTermVessant), kWhite);
    AppendStep(text);
}

Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::PayVessantCancel()
{
    // Straight from the payment values: no owner buffs, no free base attack, no exemption.
    co_yield Task::Execute(MakeUseTask(true, true, 1));
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kVessantCancelWait));
}

// Only plans, so the target list is not changed while it is being walked; HelmrikSwap does the
// changing. Each Vexil target gets the first bodyguard that fits, and each bodyguard serves once.
// With targets A and B and guards G1 and G2, A gets G1 and B gets G2; with G1 alone, B keeps its
// place and is struck itself.
std::vector<TaskINodeSkillableSkillTargetDestroyableExecute::HelmrikSwapData>
TaskINodeSkillableSkillTargetDestroyableExecute::PlanHelmrikSwap() const
{
    std::vector<HelmrikSwapData> plan;
    Entities::NodePlayer* vexilSide = Exploration::DungeonManager::GetVexil();
    const auto side = vexilSide && vexilSide->GetNodePlayerData() ? vexilSide->GetNodePlayerData()->player : nullptr;
    if (!side) return plan;
    auto isTargeted = [this](const Entities::INode* unit) {
        return std::any_of(targetDestroyableInfos.begin(), targetDestroyableInfos.end(), [unit](const TargetInfoPtr& info) {
            // Compared as INode pointers, since the same unit seen through two interfaces can have
            // two different addresses.
            return static_cast<const Entities::INode*>(info->GetTarget()) == unit;
        });
    };
    auto isPlanned = [&plan](const Entities::NodeVexilHelmrik* unit) {
        return std::any_of(plan.begin(), plan.end(),
                           [unit](const HelmrikSwapData& data) { return data.vexilHelmrik == unit; });
    };
    for (const auto& info : targetDestroyableInfos) {
        Entities::INodeDestroyable* target = info->GetTarget();
        if (!target || !Entities::INodePlayerExtensions::IsVexil(dynamic_cast<Entities::INodePlayer*>(target))) continue;
        for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllAllyActiveAlive(side)) {
            // A unit cannot take its own place.
            if (!unit || static_cast<Entities::INode*>(unit) == static_cast<Entities::INode*>(target)) continue;
            if (typeid(*unit) != typeid(Entities::NodeVexilHelmrik)) continue;
            auto* bodyguard = dynamic_cast<Entities::NodeVexilHelmrik*>(unit);
            const auto swap = unit->GetSkills().Get(Data::SkillBehaviourTag::TAG::SWAP);
            const Data::ISkillInfo* checks = swap ? swap->GetInfo() : nullptr;
            // The swap skill must be usable now and must accept this very target. A failed check
            // only passes on to the next ally, so a later bodyguard may still fit.
            if (!bodyguard || !checks || checks->CanExecute(false) != Data::ActionErrorConfig::ERROR::NONE ||
                checks->CanTarget(target) != Data::ActionErrorConfig::ERROR::NONE) {
                continue;
            }
            // A bodyguard already among the targets would be struck twice if it also took
            // another's place, so it is passed over, as is one promised to an earlier target.
            if (isTargeted(unit) || isPlanned(bodyguard)) continue;
            // Whether this is the default target is noted now, by comparing the shared pointers,
            // because HelmrikSwap replaces the infos one after another.
            plan.push_back({info, bodyguard, swap.get(), info == defaultTargetDestroyableInfo});
            break;
        }
    }
    return plan;
}

// Only normal attacks are intercepted. For each planned pair the swap task runs first, with the
// original target, and only then does the bodyguard's info replace the old one in the list.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::HelmrikSwap()
{
    if (attackType != TASK_ATTACK_TYPE::NORMAL) co_return;
    std::vector<HelmrikSwapData> plan = PlanHelmrikSwap();
    for (HelmrikSwapData& swap : plan) {
        Entities::NodeVexilHelmrik* bodyguard = swap.vexilHelmrik;
        co_yield Task::Execute(
            std::make_shared<Enemy::Tasks::TaskSkillHelmrikSwap>(bodyguard, swap.assist, swap.target->GetTarget()));
        AppendStep(std::make_shared<Timelines::StepINodeLookAt>(bodyguard, item->GetCenterPosition(), kBodyguardTurnSpeed,
                                                                Brasswick::Engine::Ease::InSine));

        const glm::vec3 aim = AimPointOf(*bodyguard);
        std::erase(targetDestroyableInfos, swap.target);
        auto replaced = std::make_shared<Grids::TargetDestroyableInfo>(item, item->GetGridNode(), bodyguard,
                                                                       std::vector<glm::vec3>{aim});
        const Data::ISkill* played = GetSkill();
        const auto targeting = played ? played->Get<Data::SkillBehaviourTarget>() : nullptr;
        // CheckHit takes its layer mask and MissPoint its range from the researcher, so the new
        // info is given that of the skill's default targeting. A skill without targeting leaves it
        // null.
        replaced->SetResearcher(targeting ? targeting->GetDefaultInfo() : nullptr);
        swap.target = replaced;
        // The default target goes back to the front, any other to the end. From [D, A, B],
        // replacing D gives [D', A, B], while replacing A gives [D, B, A'].
        if (swap.isDefault) {
            defaultTargetDestroyableInfo = replaced;
            targetDestroyableInfos.insert(targetDestroyableInfos.begin(), replaced);
        } else {
            targetDestroyableInfos.push_back(replaced);
        }
    }
}

// Execute calls this twice, with true and then with false, and both calls walk the skill's same
// buff list, so what was added is what gets removed. It ends at once if the skill lacks the
// behaviour or the owner cannot hold buffs.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::BeforeAttackBuffs(bool add)
{
    const Data::ISkill* played = GetSkill();
    const auto behaviour = played ? played->Get<Data::SkillBehaviourOwnerBuffableBeforeAttack>() : nullptr;
    if (!nodeBuffable || !behaviour) co_return;
    for (const auto& buff : behaviour->GetBuffs()) {
        if (add) {
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(nodeBuffable, buff));
        } else {
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(nodeBuffable, buff));
        }
    }
}

Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::TriggerAttack()
{
    Data::BuffContainer* buffs = nodeBuffable ? nodeBuffable->FindBuffs() : nullptr;
    if (!buffs) co_return;
    // Collected first: a trigger's task may change the container.
    std::vector<std::shared_ptr<Data::IBuffTriggerAttack>> triggers;
    for (const auto& trigger : buffs->Gets<Data::IBuffTriggerAttack>()) {
        if (trigger) triggers.push_back(trigger);
    }
    for (const auto& trigger : triggers) {
        std::shared_ptr<Buffs::Tasks::ITaskBuff> task = trigger->GetTask();
        if (!task) continue;
        // The task must know its holder and its buff before it runs. The buff is reached by a cast
        // across from the trigger interface, which gives null if the trigger is not a Buff.
        task->SetNodeBuffable(nodeBuffable);
        task->SetBuff(std::dynamic_pointer_cast<Data::Buff>(trigger));
        co_yield Task::Execute(task);
    }
}

// Only a normal attack is answered, so an attack of type COUNTER_ATTACK cannot set off another
// round of answers. The list is taken by value and lives in the routine's own frame across its
// yields.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::CounterAttack(std::vector<LiveTarget> targets)
{
    if (attackType != TASK_ATTACK_TYPE::NORMAL) co_return;
    auto* owner = dynamic_cast<Entities::INodeDestroyable*>(item);
    // The answer is itself an attack, so it needs an owner that can be a destroyable target.
    if (!owner) co_return;
    for (const LiveTarget& each : targets) {
        // A target destroyed meanwhile answers nothing.
        if (!each.node) continue;
        auto* answering = dynamic_cast<Entities::INodeSkillable*>(each.info->GetTarget());
        if (!answering || Config::SearchAllConstraints::Dead(answering)) continue;
        co_yield Task::Execute(std::make_shared<TaskNodeSkillableCounterAttack>(answering, owner));
    }
}

// Adds the skill's target buffs one task at a time. Without a layer the tasks keep the one they
// were made with. A null target, or one that cannot hold buffs, fails the cast and ends the
// routine.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::ApplyBuffs(Entities::INodeDestroyable* target,
                                                                                       std::optional<LAYER> layer)
{
    auto* holder = dynamic_cast<Entities::INodeBuffable*>(target);
    const Data::ISkill* played = GetSkill();
    const auto behaviour = played ? played->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
    if (!holder || !behaviour) co_return;
    for (const auto& buff : behaviour->GetBuffs()) {
        auto task = std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(holder, buff);
        if (layer) task->SetStepLayer(*layer);
        co_yield Task::Execute(task);
    }
}

// Works from the same skill buffs as ApplyBuffs, but removes what the target actually holds. If it
// holds three matches for one skill buff, three removal tasks run.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::RemoveBuffs(Entities::INodeDestroyable* target,
                                                                                        std::optional<LAYER> layer)
{
    auto* holder = dynamic_cast<Entities::INodeBuffable*>(target);
    const Data::ISkill* played = GetSkill();
    const auto behaviour = played ? played->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
    if (!holder || !behaviour) co_return;
    for (const auto& buff : behaviour->GetBuffs()) {
        Data::BuffContainer* held = holder->FindBuffs();
        if (!held || !buff) continue;
        // Collected first: each removal changes the container the walk reads.
        std::vector<std::shared_ptr<Data::Buff>> matching;
        for (const auto& each : held->Gets(buff)) {
            if (each) matching.push_back(each);
        }
        for (const auto& each : matching) {
            auto task = std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(holder, each);
            if (layer) task->SetStepLayer(*layer);
            co_yield Task::Execute(task);
        }
    }
}

Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::RemoveBuffs()
{
    co_yield TaskINodeSkillableSkillExecute::RemoveBuffs();
    // A copy, because removal tasks run between two rounds of the loop and the member list could
    // change under it. The copy also keeps the infos alive until the loop ends.
    const std::vector<TargetInfoPtr> targets = targetDestroyableInfos;
    for (const auto& info : targets) co_yield RemoveBuffs(info->GetTarget(), std::nullopt);
}

// Finds the nearest obstacle on the ray, letting it pass through controllable units. With a unit
// at 2, a wall at 7 and a crate at 5, the crate is returned. The hits may come in any order, so
// all are compared. The result is a copy and does not depend on the shared buffer, which the next
// cast overwrites.
std::optional<Brasswick::Engine::RaycastHit> TaskINodeSkillableSkillTargetDestroyableExecute::CheckHit(
    const Grids::TargetDestroyableInfo& targetInfo, const Brasswick::Engine::Ray& ray, float maxDistance)
{
    const auto& researcher = targetInfo.GetResearcher();
    // The mask covers the layers at or above the researcher's field-of-view level. Without a
    // researcher it is 0, which names no layer.
    const int mask =
        researcher ? Brasswick::Rendering::Engine3DLayer::GetLayersMaskSuperiorOrEqual(researcher->GetFovLevel()) : 0;
    const int count = Brasswick::Engine::Physics::RaycastNonAlloc(ray, std::span(dodgeHitResults), maxDistance, mask);
    const Brasswick::Engine::RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        const Brasswick::Engine::RaycastHit& hit = dodgeHitResults[static_cast<std::size_t>(i)];
        const Brasswick::Engine::GameObject* object = hit.Object();
        const auto* part = object ? object->GetComponent<Brasswick::Rendering::NodeRenderer3DCollider>() : nullptr;
        const Brasswick::Rendering::NodeRenderer3D* renderer = part ? part->GetNodeRenderer() : nullptr;
        const Brasswick::Engine::GameObject* owner = renderer ? renderer->GetGameObject() : nullptr;
        // Only a collider traced back to a controllable unit is skipped. One with no renderer part
        // has no such owner and counts as an obstacle.
        if (owner && owner->GetComponent<Entities::INodeControllable>()) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = &hit;
    }
    if (!nearest) return std::nullopt;
    return *nearest;
}

namespace {
// Degrees per second of a target turning toward its attacker.
constexpr float kTurnSpeed = 360.0f;
} // namespace

bool TaskINodeSkillableSkillTargetDestroyableExecute::MainTargetTargetable() const
{
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo ? defaultTargetDestroyableInfo->GetTarget() : nullptr;
    return target && Config::SearchINodeDestroyableConstraints::Targetable(target);
}

// Both steps go on the given layer: first the turn, then a wait for the last step of the default
// layer, so whatever is queued next on this layer comes after both.
void TaskINodeSkillableSkillTargetDestroyableExecute::TurnTowardOwner(Entities::INodeDestroyable* target, LAYER layer)
{
    // Marked as the attack's target: a rotating turret under fire keeps its aim.
    auto turn = std::make_shared<Timelines::StepINodeLookAt>(target, item->GetCenterPosition(), kTurnSpeed, Brasswick::Engine::Ease::InSine);
    turn->SetIsTarget();
    AppendStep(turn, layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(LAYER::DEFAULT,
                                                                        Blackbox::Timelines::TimelineConfig::SUB_LAYER::DEFAULT),
               layer);
}

// Asks only that a target exists, not that it is alive or targetable as MainTargetTargetable does.
// A dead target must pass, because AttackMainTarget has a branch of its own for it.
bool TaskINodeSkillableSkillTargetDestroyableExecute::CanStrikeMainTarget() const
{
    return defaultTargetDestroyableInfo && defaultTargetDestroyableInfo->GetTarget();
}

// Three ways out: a dead target goes to DisintegrateMainTarget, a missed one to DodgeMainTarget,
// and a struck one through the attack action, its buffs and the hit task. The first two return
// early, so an attack action for them has to be queued inside those hooks.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::AttackMainTarget()
{
    if (!CanStrikeMainTarget()) co_return;
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo->GetTarget();
    const LAYER layer = MAIN_ATTACK_LAYER;

    if (Config::SearchAllConstraints::Dead(target)) {
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(LAYER::DEFAULT,
                                                                            Blackbox::Timelines::TimelineConfig::SUB_LAYER::DEFAULT),
                   layer);
        co_yield DisintegrateMainTarget(layer);
        co_return;
    }

    TurnTowardOwner(target, layer);

    // Made once and handed on, so that the miss test, the attack action and the hit task all work
    // from the same result.
    const std::shared_ptr<const Grids::IHitInfo> hitInfo = std::make_shared<Grids::HitInfoBasicAttack>(defaultTargetDestroyableInfo, attackType);
    if (!hitInfo->HasHit()) {
        co_yield DodgeMainTarget(layer, hitInfo);
        AddAction(std::make_shared<Actions::ActionHitInfo>(hitInfo, defaultTargetDestroyableInfo, layer));
        co_return;
    }

    QueueAttackAction(std::nullopt, hitInfo);
    co_yield BeforeMainHit();
    // Buffs are added before the hit task runs, so they are not held back until the blow has
    // landed.
    co_yield ApplyBuffs(target, std::nullopt);
    MainHitCallback callback = GetMainHitCallback();
    // The cast gives null when the attacker is not an INodePlayer. The two events mark the start
    // and the end of the hit.
    auto hit = std::make_shared<TaskINodeSkillableHitFactory>(item, dynamic_cast<Entities::INodePlayer*>(item), hitInfo, GetSkill(),
                                                              Entities::NodeConfig::EVENT::Attack_Hit, std::move(callback),
                                                              Entities::NodeConfig::EVENT::Attack_Hit_End);
    hit->SetStepLayer(layer);
    co_yield Task::Execute(hit);
    co_yield AfterMainHit();
    // First everything queued so far plays out, then the attack's layer pauses for MAIN_HIT_WAIT.
    // The last step makes the default layer wait for that pause too, so later steps do not start
    // during it.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(MAIN_HIT_WAIT), layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(layer, Blackbox::Timelines::TimelineConfig::SUB_LAYER::DEFAULT));
}

// Adds nothing by default: for a dead target, AttackMainTarget then queues only the wait on the
// attack's layer.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::DisintegrateMainTarget(LAYER /*layer*/)
{
    co_return;
}

// Adds nothing by default. AttackMainTarget queues the ActionHitInfo after it, so steps or actions
// added here come before that one.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::DodgeMainTarget(LAYER /*layer*/,
                                                                                            std::shared_ptr<const Grids::IHitInfo> /*hitInfo*/)
{
    co_return;
}

// Its place is between the queued attack action and the target's buffs.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::BeforeMainHit()
{
    co_return;
}

// Runs after the hit task but before the wait for an empty timeline, so steps queued here are
// waited for as well.
Brasswick::Engine::Routine TaskINodeSkillableSkillTargetDestroyableExecute::AfterMainHit()
{
    co_return;
}

// An empty callback by default, moved as it is into the hit task.
TaskINodeSkillableSkillTargetDestroyableExecute::MainHitCallback TaskINodeSkillableSkillTargetDestroyableExecute::GetMainHitCallback()
{
    return {};
}

namespace {
// A dodged shot looks this far for a wall, whatever the weapon's reach.
constexpr float kMissLookDistance = 100.0f;
} // namespace

// The action gets its own copy of the target list, so later changes to the member list do not
// reach it, though the infos themselves are shared. If the factory has no attack for this skill,
// nothing is added and null is returned.
std::shared_ptr<Actions::ActionINodeAttack> TaskINodeSkillableSkillTargetDestroyableExecute::AddAttackAction()
{
    auto targets = std::make_shared<std::vector<TargetInfoPtr>>(targetDestroyableInfos);
    const auto attack = std::make_shared<Actions::ActionINodeAttackFactory>(item, targets, GetSkill())->GetAttack();
    if (attack) AddAction(attack);
    return attack;
}

// Aims only at the default target, although the action was built with the whole list. No
// destination leaves the destinations unset, as for a plain hit; a given one becomes a list with a
// single entry, matching the single target.
void TaskINodeSkillableSkillTargetDestroyableExecute::QueueAttackAction(std::optional<glm::vec3> destination, const std::shared_ptr<const Grids::IHitInfo>& hitInfo)
{
    if (!defaultTargetDestroyableInfo) return;
    const auto attack = AddAttackAction();
    if (!attack) return;
    Actions::ActionINodeAttack::Destinations destinations;
    if (destination) destinations = std::vector<std::optional<glm::vec3>>{*destination};
    attack->DefaultAttack({defaultTargetDestroyableInfo}, destinations, hitInfo);
}

// Call only when a default target is set, since its info is dereferenced directly.
glm::vec3 TaskINodeSkillableSkillTargetDestroyableExecute::MissPoint()
{
    return MissPoint(*defaultTargetDestroyableInfo);
}

// Gives the end of a shot that misses: the first obstacle on the line through the target point,
// else a point past the weapon's range. Obstacles are sought up to kMissLookDistance, so with a
// range of 8 a wall 60 away is still the end point; with no wall the shot ends at 8 plus
// MISS_BEYOND_RANGE.
glm::vec3 TaskINodeSkillableSkillTargetDestroyableExecute::MissPoint(const Grids::TargetDestroyableInfo& info)
{
    Brasswick::Engine::Ray ray;
    const auto points = item->GetSearchPoints();
    const Brasswick::Engine::GameObject* first = points.empty() ? nullptr : points.front();
    if (first) {
        ray.origin = first->GetTransform().Position();
    } else {
        Brasswick::Engine::Log::Warning("[TaskINodeSkillableSkillTargetDestroyableExecute] " + Config::NodeName::Of(item) +
                                        " has no search point: its missed shot starts from its centre");
        ray.origin = item->GetCenterPosition();
    }
    const glm::vec3 toward = info.GetTargetPoint() - ray.origin;
    // Normalizing a zero vector would divide by zero, so when the start lies exactly on the target
    // point the ray keeps its default direction.
    if (glm::length(toward) > 0.0f) ray.direction = glm::normalize(toward);

    const auto& researcher = info.GetResearcher();
    const Grids::AreaRange* area = researcher ? researcher->GetAreaRange() : nullptr;
    // Without a researcher or an area the range counts as 0, and the shot ends MISS_BEYOND_RANGE
    // from its start.
    const float reach = (area ? area->GetRange().Max() : 0.0f) + MISS_BEYOND_RANGE;
    const auto wall = CheckHit(info, ray, kMissLookDistance);
    return wall ? wall->point : ray.GetPoint(reach);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
