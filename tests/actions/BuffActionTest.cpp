#include "actions/BuffActionFixture.h"

#include "actions/ActionIAttributableAddModifier.h"
#include "actions/ActionIAttributableRemoveModifier.h"
#include "actions/ActionINodeBuffableAdd.h"
#include "actions/ActionINodeBuffableEndTurn.h"
#include "actions/ActionINodeBuffableRemove.h"
#include "actions/ActionINodeBuffableUse.h"
#include "data/Attribute.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffAcid.h"
#include "data/BuffCleansePassive.h"
#include "data/BuffZorrikMovement.h"
#include "data/IAttributable.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BuffActionTests {
namespace {

using Actions::ActionINodeBuffableAdd;
using Actions::ActionINodeBuffableRemove;
using Brasswick::Engine::LogType;

class BuffActionTest : public BuffActionFixture {
protected:
    // Adds the buff to the unit through the add action on CHARACTER_1; the action run.
    std::shared_ptr<ActionINodeBuffableAdd> Give(Entities::INodeBuffable* unit, std::shared_ptr<Buff> buff)
    {
        return std::dynamic_pointer_cast<ActionINodeBuffableAdd>(
            Add(std::make_shared<ActionINodeBuffableAdd>(unit, std::move(buff))));
    }
    void TakeOff(Entities::INodeBuffable* unit, std::shared_ptr<Buff> buff, std::optional<int> instanceNumber = std::nullopt)
    {
        Add(std::make_shared<ActionINodeBuffableRemove>(unit, std::move(buff), instanceNumber));
    }
};

// What is tested: the cleanse passive of a holder against acid, burn and Zorrik movement, derived
// kinds too, and its indifference to other kinds and to holders without it.
// Actions: give each kind with 3, 1, 0 and -1 turns to the drudge holding the passive and to the
// warrior without it.
// Expected: with the passive, 3 turns are held as 2 (the caller's buff still says 3) and 1, 0 or
// -1 turn are refused: nothing held, no icon, no generated buff; without it, or for another kind,
// held as given with one icon.
TEST_F(BuffActionTest, TheCleansePassiveShortensOrRefusesAcidBurnAndSlowOnly)
{
    drudge->GetBuffs().Add(Template("BuffCleansePassive_Purifier"));
    const struct {
        const char* kind;
        std::function<std::shared_ptr<Buff>()> make;
        bool cleansed;
    } kinds[] = {
        {"acid", [&] { return Template("BuffAcid_Corrosion")->Clone(); }, true},
        {"burn", [&] { return Template("BuffBurn_Embers")->Clone(); }, true},
        {"slow", [&] { return Template("BuffZorrikMovement_Mire")->Clone(); }, true},
        {"derived burn", [] { return std::shared_ptr<Buff>(Made<TracedBurn>(1)); }, true},
        {"other kind", [&] { return Template("Buff_Fervour")->Clone(); }, false},
    };
    for (const auto& kind : kinds) {
        for (const int nbTurn : {3, 1, 0, -1}) {
            for (Entities::INodeBuffable* unit : {static_cast<Entities::INodeBuffable*>(drudge),
                                                  static_cast<Entities::INodeBuffable*>(warrior)}) {
                const bool protectedUnit = unit == drudge;
                SCOPED_TRACE(std::string(kind.kind) + ", " + std::to_string(nbTurn) + " turns, " +
                             (protectedUnit ? "cleansing holder" : "plain holder"));
                const auto buff = kind.make();
                buff->nbTurn = nbTurn;
                const std::size_t before = unit->GetBuffs().GetList().size();
                lanes.Clear();
                const auto action = Give(unit, buff);
                ASSERT_NE(action, nullptr);
                const bool cleansed = protectedUnit && kind.cleansed;
                EXPECT_EQ(buff->nbTurn, nbTurn) << "the caller's buff keeps its count";
                if (cleansed && nbTurn <= 1) {
                    EXPECT_FALSE(action->canAddBuff);
                    EXPECT_EQ(action->generatedBuff, nullptr);
                    EXPECT_EQ(unit->GetBuffs().GetList().size(), before);
                    EXPECT_TRUE(Icons().empty());
                    continue;
                }
                ASSERT_NE(action->generatedBuff, nullptr);
                EXPECT_EQ(action->generatedBuff->nbTurn, cleansed ? nbTurn - 1 : nbTurn);
                EXPECT_TRUE(action->generatedBuff->Equals(*buff));
                EXPECT_EQ(unit->GetBuffs().GetList().back(), action->generatedBuff);
                EXPECT_EQ(Icons().size(), 1u);
                // Leave the unit as it was for the next row; a singleton would evict the last one.
                unit->GetBuffs().Remove(action->generatedBuff, action->generatedBuff->instanceNumber);
            }
        }
    }
}

// What is tested: adding and removing a buff with modifiers: the held copy, the modifiers, the
// icons and their lane, and removal by instance number.
// Actions: give the drudge the fervour twice on CHARACTER_1, take the first copy off by its
// number, then take off a null buff.
// Expected: each add holds a clone (the generated buff, not the template), adds the template's
// modifier and shows one icon on the action's lane; the removal takes that copy and one modifier
// only, with one icon step; the null buff changes and shows nothing.
TEST_F(BuffActionTest, AddingHoldsACloneWithItsModifiersAndRemovalByNumberTakesThatCopyOnly)
{
    const auto fervour = Template("Buff_Fervour");
    ASSERT_EQ(fervour->GetModifiers().size(), 1u);
    const auto modifierGuid = fervour->GetModifiers()[0]->GetGuid();
    auto& modifiers = drudge->GetAttributes();
    const std::size_t modifiersBefore = modifiers.GetModifierList().size();

    const auto first = Give(drudge, fervour);
    const auto second = Give(drudge, fervour);
    ASSERT_TRUE(first && second && first->generatedBuff && second->generatedBuff);
    EXPECT_NE(first->generatedBuff, fervour);
    EXPECT_NE(first->generatedBuff->instanceNumber, second->generatedBuff->instanceNumber);
    EXPECT_EQ(drudge->GetBuffs().GetList(), (Data::BuffContainer::Buffs{first->generatedBuff, second->generatedBuff}));
    EXPECT_EQ(modifiers.GetModifierList().size(), modifiersBefore + 2);
    EXPECT_NE(modifiers.GetModifier(modifierGuid), nullptr);
    EXPECT_EQ(lanes.TextsOf({"StepINodeBuffableAdd"}), (std::vector<std::string>{"StepINodeBuffableAdd Drudge Buff_Fervour",
                                                                                 "StepINodeBuffableAdd Drudge Buff_Fervour"}));
    for (const auto& entry : lanes.Of<Timelines::StepINodeBuffableAdd>()) EXPECT_EQ(entry.lane, LAYER::CHARACTER_1);

    lanes.Clear();
    TakeOff(drudge, fervour, first->generatedBuff->instanceNumber);
    EXPECT_EQ(drudge->GetBuffs().GetList(), (Data::BuffContainer::Buffs{second->generatedBuff}));
    EXPECT_EQ(modifiers.GetModifierList().size(), modifiersBefore + 1);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"StepINodeBuffableRemove Drudge Buff_Fervour"}));
    ASSERT_EQ(lanes.All().size(), 1u);
    EXPECT_EQ(lanes.All()[0].lane, LAYER::CHARACTER_1);

    lanes.Clear();
    TakeOff(drudge, nullptr);
    EXPECT_EQ(drudge->GetBuffs().GetList().size(), 1u);
    EXPECT_EQ(modifiers.GetModifierList().size(), modifiersBefore + 1);
    EXPECT_TRUE(lanes.All().empty());
}

// What is tested: a buff that grants skills.
// Actions: give the drudge a buff lending two skills, then take it off.
// Expected: both skills join the drudge's skills in list order, initialised with the drudge as
// owner and no item, and enabled; the removal takes both away.
TEST_F(BuffActionTest, ASkillGrantingBuffLendsItsSkillsInOrderUntilItGoes)
{
    auto gift = Made<GiftBuff>(2);
    for (const char* name : {"Sample Strike", "Sample Rally Cry"}) {
        const auto asset = content.Named<Data::Skill>(name);
        ASSERT_NE(asset, nullptr) << name;
        gift->skills.push_back(std::make_shared<Data::SkillInstance>(asset, false));
    }
    const auto& skills = drudge->GetSkills();
    const std::size_t before = skills.GetAllSkills().size();
    const auto action = Give(drudge, gift);
    ASSERT_NE(action->generatedBuff, nullptr);
    ASSERT_EQ(skills.GetAllSkills().size(), before + 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& skill = gift->skills[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(skills.GetAllSkills()[before + i], skill);
        EXPECT_TRUE(skills.IsEnabled(skill));
        EXPECT_EQ(skill->GetSkillable(), static_cast<Data::ISkillable*>(drudge));
        EXPECT_EQ(skill->GetEquipment(), nullptr);
    }
    TakeOff(drudge, gift);
    EXPECT_EQ(skills.GetAllSkills().size(), before);
    for (const auto& skill : gift->skills) EXPECT_FALSE(skills.IsListed(skill));
    EXPECT_TRUE(drudge->GetBuffs().GetList().empty());
}

// What is tested: spending a charge and counting down a turn of a held buff.
// Actions: the use action on a held riposte of 2 charges; the end-turn action on a held burn.
// Expected: the charge count drops by 1 and nothing else; the turn count drops by 1 with the
// line "Decrease turn buff <buff> <instance number>"; neither queues a step or removes the buff.
TEST_F(BuffActionTest, UseSpendsOneChargeAndTheTurnEndCountsDownOneTurnWithItsLine)
{
    const auto riposte = drudge->GetBuffs().Add(Template("BuffCounterAttack_Riposte"));
    const auto burn = drudge->GetBuffs().Add(Template("BuffBurn_Embers"));
    ASSERT_TRUE(riposte && burn);
    const int charges = riposte->nbUse;
    const int turns = burn->nbTurn;
    LogCapture log;
    Add(std::make_shared<Actions::ActionINodeBuffableUse>(drudge, riposte));
    Add(std::make_shared<Actions::ActionINodeBuffableEndTurn>(drudge, burn));
    EXPECT_EQ(riposte->nbUse, charges - 1);
    EXPECT_EQ(riposte->nbTurn, -1);
    EXPECT_EQ(burn->nbTurn, turns - 1);
    EXPECT_EQ(burn->nbUse, 0);
    EXPECT_EQ(log.Count(LogType::Warning, {"Decrease turn buff ", "BuffBurn", " " + std::to_string(burn->instanceNumber)}), 1);
    EXPECT_EQ(drudge->GetBuffs().GetList().size(), 2u);
    EXPECT_TRUE(lanes.All().empty());
}

// An attributable without a container of its own, as a bare object is.
class Bare : public Data::IAttributable {
public:
    Data::AttributeModifierContainer& GetAttributes() override { return unused; }
    Data::AttributeModifierContainer* FindAttributes() override { return nullptr; }

private:
    Data::AttributeModifierContainer unused;
};

// What is tested: the modifier actions on a unit, on an object without container and on none.
// Actions: add the fervour's modifier to the drudge and remove it; then both actions on a bare
// object and on no object.
// Expected: the modifier joins and leaves the drudge's container; the bare object and the missing
// one are left alone with one warning per action, and nothing is thrown.
TEST_F(BuffActionTest, ModifiersJoinAndLeaveAndAMissingObjectOrContainerIsToleratedWithAWarning)
{
    const auto modifiers = Template("Buff_Fervour")->GetModifiers();
    auto& container = drudge->GetAttributes();
    const std::size_t before = container.GetModifierList().size();
    Add(std::make_shared<Actions::ActionIAttributableAddModifier>(drudge, modifiers));
    EXPECT_EQ(container.GetModifierList().size(), before + 1);
    EXPECT_NE(container.GetModifier(modifiers[0]->GetGuid()), nullptr);
    Add(std::make_shared<Actions::ActionIAttributableRemoveModifier>(drudge, modifiers));
    EXPECT_EQ(container.GetModifierList().size(), before);
    EXPECT_EQ(container.GetModifier(modifiers[0]->GetGuid()), nullptr);

    Bare bare;
    for (Data::IAttributable* object : {static_cast<Data::IAttributable*>(&bare), static_cast<Data::IAttributable*>(nullptr)}) {
        SCOPED_TRACE(object ? "bare object" : "no object");
        LogCapture log;
        EXPECT_NO_THROW(Add(std::make_shared<Actions::ActionIAttributableAddModifier>(object, modifiers)));
        EXPECT_NO_THROW(Add(std::make_shared<Actions::ActionIAttributableRemoveModifier>(object, modifiers)));
        EXPECT_EQ(log.Count(LogType::Warning, {"ActionIAttributableAddModifier"}), 1);
        EXPECT_EQ(log.Count(LogType::Warning, {"ActionIAttributableRemoveModifier"}), 1);
    }
}

} // namespace
} // namespace BuffActionTests
