// The selection of a unit, its turn, activity and experience bookkeeping, the weapon switch-off
// and the set-up of its skills and gear modifiers: what each action changes and what it queues.

#include "actions/DeathFixture.h"

#include "actions/ActionINodeControllableSelect.h"
#include "actions/ActionINodeControllableSetActive.h"
#include "actions/ActionINodeControllableTurnEnd.h"
#include "actions/ActionINodeControllableUnSelect.h"
#include "actions/ActionINodeSkillableInit.h"
#include "actions/ActionINodeSkillableWeaponDisableFactory.h"
#include "actions/ActionNodeForgewrightXpAdd.h"
#include "data/Attribute.h"
#include "data/AttributeDamage.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourOwnerAttributeModifier.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilDeathlessNerrow.h"
#include "entities/VexilDeathlessNerrowDataBase.h"
#include "support/ContentUnits.h"
#include "support/LogCapture.h"
#include "platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace SelectionAndSkillStateTests {
namespace {

using namespace DeathTests;
using Strings = std::vector<std::string>;

// A kind derived from the warrior: not the warrior's exact class.
class ArmouredWarrior : public Entities::NodeVexilWarrior {};

const std::string kGrey = " (0.5, 0.5, 0.5, 1)";

class SelectionAndSkillStateTest : public DeathFixture {
protected:
    // Whether every cell the unit stands on lets paths through.
    static bool CellsWalkable(const Entities::INode& unit)
    {
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        const auto cells = unit.GetGridNodes();
        EXPECT_FALSE(cells.empty());
        return std::all_of(cells.begin(), cells.end(), [](const Grids::GridNode* cell) { return cell && cell->Walkable(); });
    }

    // Gives the commander the content skill, added to its set (enabled when asked).
    std::shared_ptr<Data::ISkill> Give(const std::string& name, bool enabled)
    {
        auto asset = content.Named<Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, commander);
        commander->GetSkills().Add(skill);
        if (enabled) commander->GetSkills().Enable(skill);
        else commander->GetSkills().Disable(skill);
        return skill;
    }

    // The steps queued, with " instant" after those done in their first frame; all on the
    // action's lane.
    Strings Queued() const
    {
        Strings texts;
        for (const auto& entry : lanes.All()) {
            EXPECT_EQ(entry.lane, LAYER::CHARACTER_1) << entry.Text();
            texts.push_back(entry.Text());
        }
        return texts;
    }
};

struct SelectionRow {
    const char* name;
    bool player;
    // The warrior stands beside the commander, who holds an enabled ranged skill.
    bool inMelee;
    bool select;
    bool walkableBefore;
    bool walkableAfter;
    // Built from the commander's shown name.
    std::function<Strings(const std::string& shown)> steps;
};

// What is tested: selecting and unselecting a unit of the player's side and of the AI's.
// Actions: on floor cells that a rescan leaves open, set the unit's cells open or blocked, then
// add the selection or the unselection for it.
// Expected: the player's unit has its cells opened (selection) or blocked (unselection) and its
// presentation queued in order on the action's lane; the AI's unit changes and shows nothing.
TEST_F(SelectionAndSkillStateTest, SelectingAndUnselectingShowsThePlayersUnitOnly)
{
    const auto selection = [](const char* melee) {
        return [melee](const std::string& shown) {
            return Strings{"StepINodeAnimateState Aldren Selection instant",
                           melee,
                           "StepHUDINodeDestroyableHealthShow Aldren -1",
                           "StepHUDINodeDestroyableHealthRefresh Aldren",
                           "StepHUDINodeTextInfoShow Aldren -1 | 1: " + shown + kGrey,
                           "StepHUDINodeSelect Aldren",
                           "StepUISkillsBuffRefresh Aldren",
                           "StepUISkillsRefresh Aldren"};
        };
    };
    const auto nothing = [](const std::string&) { return Strings{}; };
    const std::vector<SelectionRow> rows{
        {"the player's unit out of melee hides the melee mark", true, false, true, false, true,
         selection("StepUISkillsAggroMeleeHide")},
        {"the player's unit held in melee shows the melee mark", true, true, true, false, true,
         selection("StepUISkillsAggroMeleeDisableShow")},
        {"the player's unit unselected", true, false, false, true, false,
         [](const std::string&) {
             return Strings{"StepINodeAnimateState Aldren Selection_End instant", "StepHUDINodeUnSelect Aldren",
                            "StepHUDINodeDestroyableHealthHide Aldren", "StepHUDINodeTextInfoForceHide"};
         }},
        {"an AI unit selected", false, false, true, false, false, nothing},
        {"an AI unit unselected", false, false, false, true, true, nothing},
    };
    ContentUnits::Place(*commander, grid->GetNode(12, 3));
    for (const SelectionRow& row : rows) {
        SCOPED_TRACE(row.name);
        ContentUnits::Place(*warrior, grid->GetNode(row.inMelee ? 13 : 14, 4));
        if (row.inMelee) Give("Sample Shot", true);
        Entities::INodeControllable* unit = row.player ? static_cast<Entities::INodeControllable*>(commander)
                                                       : static_cast<Entities::INodeControllable*>(warrior);
        for (auto* cell : unit->GetGridNodes()) cell->SetWalkable(row.walkableBefore, false);
        ASSERT_EQ(CellsWalkable(*unit), row.walkableBefore);
        lanes.Clear();
        if (row.select) Add(std::make_shared<Actions::ActionINodeControllableSelect>(unit));
        else Add(std::make_shared<Actions::ActionINodeControllableUnSelect>(unit));

        EXPECT_EQ(CellsWalkable(*unit), row.walkableAfter);
        EXPECT_EQ(Queued(), row.steps(commander->GetName()));
        for (const auto& entry : lanes.All()) {
            if (entry.kind == "StepINodeAnimateState") EXPECT_TRUE(entry.instant);
        }
    }
}

// What is tested: the actions given no unit, and a selection of a unit that has no side.
// Actions: add each with no subject; select and unselect the commander taken off its side.
// Expected: nothing changes, nothing is queued, nothing is logged as an error; the sideless
// commander is selected as the AI's units are: its cells as they were.
TEST_F(SelectionAndSkillStateTest, NoUnitOrNoSideChangesAndShowsNothing)
{
    using Action = std::shared_ptr<Blackbox::Actions::Action>;
    const struct {
        const char* name;
        std::function<Action()> make;
    } rows[] = {
        {"select", [] { return std::make_shared<Actions::ActionINodeControllableSelect>(nullptr); }},
        {"unselect", [] { return std::make_shared<Actions::ActionINodeControllableUnSelect>(nullptr); }},
        {"turn end", [] { return std::make_shared<Actions::ActionINodeControllableTurnEnd>(nullptr); }},
        {"set active", [] { return std::make_shared<Actions::ActionINodeControllableSetActive>(nullptr, true); }},
        {"set-up", [] { return std::make_shared<Actions::ActionINodeSkillableInit>(nullptr); }},
        {"weapon off", [] { return std::make_shared<Actions::ActionINodeSkillableWeaponDisableFactory>(nullptr); }},
        {"experience", [] { return std::make_shared<Actions::ActionNodeForgewrightXpAdd>(nullptr, 5); }},
    };
    LogCapture errors;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        Add(row.make());
        EXPECT_EQ(Queued(), Strings{});
    }
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error), 0);

    ContentUnits::Place(*commander, grid->GetNode(12, 3));
    const auto side = commander->GetPlayer();
    commander->SetPlayer(nullptr);
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "unselected" : "selected");
        for (auto* cell : commander->GetGridNodes()) cell->SetWalkable(open, false);
        lanes.Clear();
        if (open) Add(std::make_shared<Actions::ActionINodeControllableUnSelect>(commander));
        else Add(std::make_shared<Actions::ActionINodeControllableSelect>(commander));
        EXPECT_EQ(CellsWalkable(*commander), open);
        EXPECT_EQ(Queued(), Strings{});
    }
    commander->SetPlayer(side);
}

// What is tested: a controllable unit's turn end, activity and a commander's experience.
// Actions: add each row's action to a unit set up the other way. Expected: the row's state
// changed, nothing queued.
TEST_F(SelectionAndSkillStateTest, TheBookkeepingActionsChangeTheirRecordAndQueueNothing)
{
    struct Row {
        const char* name;
        std::function<void()> before;
        std::function<std::shared_ptr<Blackbox::Actions::Action>()> action;
        std::function<bool()> done;
    };
    const int xpBefore = commander->GetNodeForgewrightData()->xp;
    const std::vector<Row> rows{
        {"the turn ends", [&] { warrior->SetEndedTurn(false); },
         [&] { return std::make_shared<Actions::ActionINodeControllableTurnEnd>(warrior); },
         [&] { return warrior->HasEndedTurn(); }},
        {"the unit is set inactive", [&] { commander->SetActive(true); },
         [&] { return std::make_shared<Actions::ActionINodeControllableSetActive>(commander, false); },
         [&] { return !commander->IsActive(); }},
        {"the unit is set active", [&] { commander->SetActive(false); },
         [&] { return std::make_shared<Actions::ActionINodeControllableSetActive>(commander, true); },
         [&] { return commander->IsActive(); }},
        {"the commander gains experience", [] {},
         [&] { return std::make_shared<Actions::ActionNodeForgewrightXpAdd>(commander, 7); },
         [&] { return commander->GetNodeForgewrightData()->xp == xpBefore + 7; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.before();
        ASSERT_FALSE(row.done()) << "set up the other way";
        lanes.Clear();
        Add(row.action());
        EXPECT_TRUE(row.done());
        EXPECT_EQ(Queued(), Strings{});
    }
}

// What is tested: the weapon switch-off is chosen by the unit's exact class.
// Actions: add it for a warrior, a deathless one, a kind derived from the warrior and the
// commander. Expected: the warrior's and the deathless one's own step, nothing for the others.
TEST_F(SelectionAndSkillStateTest, OnlyTheWarriorAndTheDeathlessOneTurnTheirWeaponOff)
{
    auto* nerrow = units.Spawn<Entities::VexilDeathlessNerrow>(
        *app, content.Named<Entities::VexilDeathlessNerrowDataBase>("VexilDeathlessNerrow_Default"), "Nerrow",
        grid->GetNode(5, 7), vexil);
    ASSERT_NE(nerrow, nullptr);
    auto* derived = Body<ArmouredWarrior>("Armoured", 8, 7);
    const struct {
        Entities::INodeSkillable* unit;
        Strings steps;
    } rows[] = {
        {warrior, {"StepNodeVexilWarriorWeaponDisable Warrior"}},
        {nerrow, {"StepNodeVexilDeathlessNerrowWeaponDisable Nerrow"}},
        {derived, {}},
        {commander, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Cindral::Config::NodeName::Of(row.unit));
        lanes.Clear();
        Add(std::make_shared<Actions::ActionINodeSkillableWeaponDisableFactory>(row.unit));
        EXPECT_EQ(Queued(), row.steps);
    }
}

// What is tested: the set-up of a unit's skills and gear modifiers, and that a second set-up adds
// nothing.
// Actions: the commander holds a disabled strike and a vigil (a skill giving its owner a dodge
// modifier) and carries a gauntlet granting a shot and a strike and giving a health-maximum and a
// damage modifier; initialise it twice.
// Expected: the shot joins the set once, the strike not (its asset is held), every skill enabled
// once; the damage and dodge modifiers held, the health maximum not; the second set-up changes
// nothing; no step.
TEST_F(SelectionAndSkillStateTest, InitialisationSetsUpSkillsAndModifiersOnce)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment");
    ASSERT_TRUE(loaded.errors.empty());
    auto asset = content.Named<Data::Equipment>("Test Init Gauntlet");
    ASSERT_NE(asset, nullptr);
    auto gauntlet = std::make_shared<Data::EquipmentInstance>(asset, false);
    gauntlet->Initialize(commander);
    const auto strike = Give("Sample Strike", false);
    const auto vigil = Give("Sample Vigil", false);
    commander->GetEquipments().Add(gauntlet);

    const auto gear = gauntlet->Get<Data::EquipmentBehaviourOwnerAttributeModifier>();
    ASSERT_NE(gear, nullptr);
    const auto damage = gear->GetAttributes().Has<Data::AttributeDamage>();
    const auto health = gear->GetAttributes().Has<Data::AttributeHPMax>();
    const auto owner = vigil->Get<Data::SkillBehaviourOwnerAttributeModifier>();
    ASSERT_TRUE(damage && health && owner && owner->GetAttributes().HasAttribute());
    const auto dodge = owner->GetAttributes().GetAll().front();
    const auto shotAsset = content.Named<Data::Skill>("Sample Shot");
    const auto& skills = commander->GetSkills();
    const std::size_t before = skills.GetAllSkills().size();
    const auto count = [&](const std::shared_ptr<Data::Skill>& of) {
        return std::count_if(skills.GetAllSkills().begin(), skills.GetAllSkills().end(),
                             [&](const auto& skill) { return skill->GetRefSkill() == of; });
    };

    std::size_t modifiers = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(testing::Message() << "set-up " << pass);
        lanes.Clear();
        Add(std::make_shared<Actions::ActionINodeSkillableInit>(commander));

        EXPECT_EQ(skills.GetAllSkills().size(), before + 1) << "the shot only";
        EXPECT_EQ(skills.GetAllSkills().back()->GetRefSkill(), shotAsset);
        EXPECT_EQ(count(strike->GetRefSkill()), 1);
        EXPECT_EQ(skills.GetEnabledSkills().size(), skills.GetAllSkills().size()) << "each enabled once";
        EXPECT_TRUE(skills.GetDisabledSkills().empty());
        EXPECT_TRUE(skills.IsEnabled(strike) && skills.IsEnabled(vigil));
        const auto& held = commander->GetAttributes();
        EXPECT_NE(held.GetModifier(damage->GetGuid()), nullptr);
        EXPECT_NE(held.GetModifier(dodge->GetGuid()), nullptr);
        EXPECT_EQ(held.GetModifier(health->GetGuid()), nullptr) << "the life maxima are not the set-up's";
        if (pass == 1) modifiers = held.GetModifierList().size();
        EXPECT_EQ(held.GetModifierList().size(), modifiers);
        EXPECT_EQ(Queued(), Strings{});
    }
}

} // namespace
} // namespace SelectionAndSkillStateTests
