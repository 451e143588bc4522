/*
 * Turns one use of a skill into queued actions and awaited tasks. Execute settles the two flags
 * first, because they decide whether UseSkill and UseEquipment run at all; the point spend sits
 * between the two and depends on neither. Both helpers fetch the skill through SharedSkill and do
 * their own null checks.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillUse.h"

#include "actions/ActionINodeControllableActionDo.h"
#include "actions/ActionINodeSkillableUse.h"
#include "actions/ActionNodePlayerTacticalPointSpend.h"
#include "blackbox/BlackboxText.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourType.h"
#include "entities/Faction.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/unitturn/TaskIEquipmentUse.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

// The player's units in a test room played with infinite turns.
bool KeepsItsUses(Entities::INodeSkillable* owner)
{
    using Exploration::DungeonManager;
    // A null owner, an owner without a side and a battle without a test room all give false, so
    // normal payment is what happens unless every condition holds.
    if (DungeonManager::testMod != DungeonManager::TEST_MOD::ROOM) return false;
    const Entities::NodePlayer* side = owner ? owner->GetNodePlayer() : nullptr;
    if (!side || side->GetFactionType() != Entities::Faction::TYPE::CINDRAL) return false;
    const Exploration::RoomTest* room = Exploration::RoomTest::OfBattleRoom();
    return room && room->infiniteTurn;
}

} // namespace

TaskINodeSkillableSkillUse::TaskINodeSkillableSkillUse(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                                       int nbUseInTurn, int nbUseTotal, int tacticalPoint,
                                                       bool displayVfxSpendTacticalPoint, bool useSkill, float nbUse,
                                                       bool useEquipment, int nbUseEquipment)
    : TaskINodeSkillableSkill(owner, skill),
      nbUse(nbUse),
      nbUseInTurn(nbUseInTurn),
      nbUseTotal(nbUseTotal),
      tacticalPoint(tacticalPoint),
      displayVfxSpendTacticalPoint(displayVfxSpendTacticalPoint),
      useSkill(useSkill),
      useEquipment(useEquipment),
      nbUseEquipment(nbUseEquipment)
{
}

Brasswick::Engine::Routine TaskINodeSkillableSkillUse::Execute()
{
    // The flags are cleared in the task itself, not in local copies, so they stay off for the rest
    // of its life.
    if (KeepsItsUses(item)) {
        useSkill = false;
        useEquipment = false;
    }
    if (useSkill) co_yield UseSkill();
    // The test is for non-zero, not for positive, so a negative amount is passed on as well. An
    // owner without a side adds no spend.
    if (tacticalPoint != 0 && item && item->GetNodePlayer()) {
        AddAction(std::make_shared<Actions::ActionNodePlayerTacticalPointSpend>(item->GetNodePlayer(), item, tacticalPoint,
                                                                                 displayVfxSpendTacticalPoint));
    }
    if (useEquipment) co_yield UseEquipment();
}

Brasswick::Engine::Routine TaskINodeSkillableSkillUse::UseSkill()
{
    const auto skill = SharedSkill();
    if (!skill) co_return;
    AddAction(std::make_shared<Actions::ActionINodeSkillableUse>(item, skill, nbUse, nbUseInTurn, nbUseTotal));
    const Data::SkillBehaviourType* type = skill->GetBehaviourType();
    // The cast gives null for an owner that is not controllable: its use is still counted above,
    // but no action is.
    auto* unit = dynamic_cast<Entities::INodeControllable*>(item);
    if (unit && type && type->Is(Data::SkillBehaviourType::TYPE::ACTION)) {
        AddAction(std::make_shared<Actions::ActionINodeControllableActionDo>(unit));
    }
}

Brasswick::Engine::Routine TaskINodeSkillableSkillUse::UseEquipment()
{
    const auto skill = SharedSkill();
    std::shared_ptr<Data::IEquipment> equipment;
    if (skill && skill->GetEquipment() && item) {
        // The skill gives a plain pointer while the item task takes a shared one, so the owner's
        // held items are searched for the same object by address. An equal but distinct item does
        // not match, and without a match the task gets null.
        for (const auto& held : item->GetEquipments().Gets()) {
            if (held.get() == skill->GetEquipment()) equipment = held;
        }
    }
    // A skill without an item makes the item task do nothing.
    co_yield Task::Execute(std::make_shared<TaskIEquipmentUse>(equipment, skill, nbUseEquipment));
}

std::string TaskINodeSkillableSkillUse::AddToStringInfo() const
{
    const Data::ISkill* played = GetSkill();
    // Both separators are added whatever is absent: owner A, skill B and reference C give "A B C",
    // while an owner without a skill gives A followed by two spaces.
    std::string text = item && item->Get() ? Blackbox::BlackboxText::Describe(*item->Get()) : std::string();
    text += " ";
    if (played) text += Blackbox::BlackboxText::Describe(*played);
    text += " ";
    if (played && played->GetRefSkill()) text += played->GetRefSkill()->name;
    return text;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
