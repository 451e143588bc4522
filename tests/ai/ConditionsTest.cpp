#include "AiRoomFixture.h"

#include "data/SkillContainer.h"

#include "support/FixedRandom.h"
#include "support/LogCapture.h"

#include "ai/AiTypes.h"
#include "ai/CancelIfVulnerableToOpportunity.h"
#include "ai/HasBuff.h"
#include "ai/HasTargetInRange.h"
#include "ai/PlanParts.h"
#include "ai/SharedTargetAction.h"
#include "ai/UnitTargetCompareAttribute.h"
#include "data/Attribute.h"
#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/BuffAggroTarget.h"
#include "data/BuffContainer.h"
#include "data/BuffDisarm.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "data/BuffStealth.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeMitesData.h"
#include "entities/NodeMitesTrap.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/NodeVexilLordQuthranData.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "entities/VexilHelmrik.h"
#include "entities/VexilHelmrikDataBase.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllableOrrivax.h"
#include "tasks/battle/TurnManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace ConditionsTestFile {

namespace AI = Cindral::Dungeon::AI;
namespace B = Cindral::Dungeon::Battle;
namespace D = Cindral::Dungeon::Data;
namespace E = Cindral::Dungeon::Entities;
namespace G = Cindral::Dungeon::Grids;
using Brasswick::Engine::TaskStatus;

constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;

// The range test evaluated twice in one update, as a tree may re-evaluate a condition
// within one run.
class TestHasTargetInRangeTwice : public AI::HasTargetInRange {
protected:
    TaskStatus OnUpdate() override
    {
        AI::HasTargetInRange::OnUpdate();
        return AI::HasTargetInRange::OnUpdate();
    }
};

// The condition trees of Tests/Ai/Condition<Name> run on units of the AI room.
class ConditionsTest : public AiRoomFixture {
protected:
    void RegisterTestNodes(Brasswick::Engine::BehaviourNodeRegistry& nodes) override
    {
        ASSERT_TRUE(nodes.Register<TestHasTargetInRangeTwice>("TestHasTargetInRangeTwice"));
    }
    void TearDown() override
    {
        B::BattleManager::turnManager = nullptr;
        AiRoomFixture::TearDown();
    }

    // A live, active unit of the content kind `definition` on the cell, on the enemy's side.
    template <class Entity, class Definition>
    NodeControllable* Spawn(const std::string& definition, Cell cell)
    {
        const std::string name = definition + " " + std::to_string(cell.first) + "," + std::to_string(cell.second);
        auto* unit = dynamic_cast<NodeControllable*>(units.Spawn<Entity>(*app, content.Named<Definition>(definition), name, At(cell), vexil));
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        SetCellsWalkable(*unit, false);
        return unit;
    }
    template <class Record>
    static std::shared_ptr<Record> RecordOf(E::INode& unit)
    {
        auto record = std::dynamic_pointer_cast<Record>(unit.Data());
        EXPECT_NE(record, nullptr);
        return record;
    }

    // The condition tree given to the unit, `prepare` run on it, then run to its end.
    TaskStatus Evaluate(E::INode& unit, const std::string& condition, const std::function<void(BehaviourTree*)>& prepare = {})
    {
        BehaviourTree* tree = GiveTree(unit, "Condition" + condition);
        if (prepare) prepare(tree);
        return RunToEnd(tree);
    }
    // A plan on `target` from `source` in the tree's "Plan".
    std::function<void(BehaviourTree*)> PlanOn(E::INodeSkillable* source, E::INode* target)
    {
        return [this, source, target](BehaviourTree* tree) {
            auto* destroyable = dynamic_cast<E::INodeDestroyable*>(target);
            auto plan = destroyable ? std::make_shared<G::TargetAction>(nullptr, std::make_shared<G::TargetDestroyableInfo>(source, destroyable))
                                    : nullptr;
            Variable<AI::SharedTargetAction>(tree, "Plan")->SetValue(plan);
        };
    }
    static void AddBuff(E::INode& unit, std::shared_ptr<D::Buff> buff)
    {
        dynamic_cast<E::INodeBuffable&>(unit).GetBuffs().Add(std::move(buff));
    }
};

struct Row {
    const char* what;
    const char* condition;
    // Prepares the battle and gives the unit the condition runs on.
    std::function<E::INode*()> prepare;
    TaskStatus expected;
};

void RunRows(ConditionsTest& test, const std::vector<Row>& rows,
             const std::function<TaskStatus(E::INode&, const std::string&)>& evaluate)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        E::INode* unit = row.prepare();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(evaluate(*unit, row.condition), row.expected);
    }
}


// What: the conditions on the unit's own state, row by row.
// Actions: per row, a unit of its own on a free cell, prepared as the row says; run the tree.
// Expected: the row's answer; the condition changes nothing it reads.
TEST_F(ConditionsTest, UnitStateConditionsAnswerRowByRow)
{
    int column = 0;
    const auto next = [&] { return Cell{2 * (column % 8), 1 + 2 * (column++ / 8)}; };
    const auto warrior = [&] { return Place(Kind::Warrior, next()); };
    const auto mites = [&](int members) {
        NodeControllable* unit = Place(Kind::Mite, next());
        RecordOf<E::NodeMitesData>(*unit)->currentNumber = members;
        return unit;
    };
    const std::vector<Row> rows = {
        {"a unit handed to the AI that can act", "CanPlayINodeControllable",
         [&] {
             NodeControllable* unit = warrior();
             unit->SetAiActivated(true);
             return unit;
         },
         S},
        {"not handed to the AI", "CanPlayINodeControllable",
         [&] {
             NodeControllable* unit = warrior();
             unit->SetAiActivated(false);
             return unit;
         },
         F},
        {"inactive", "CanPlayINodeControllable",
         [&] {
             NodeControllable* unit = warrior();
             unit->SetAiActivated(true);
             unit->Record().isActive = false;
             return unit;
         },
         F},
        {"dead", "CanPlayINodeControllable",
         [&] {
             NodeControllable* unit = warrior();
             unit->SetAiActivated(true);
             unit->GetLife()->hp = 0;
             return unit;
         },
         F},
        {"free of taunts", "CanDoUtilityAction", warrior, S},
        {"taunted", "CanDoUtilityAction",
         [&] {
             NodeControllable* unit = warrior();
             auto link = std::make_shared<D::BuffAggroTarget>();
             link->SetTarget(Place(Kind::Aldren, next()));
             AddBuff(*unit, link);
             return unit;
         },
         F},
        {"revived once, once asked", "INodeDestroyableHasRevive",
         [&] {
             NodeControllable* unit = warrior();
             unit->Record().revivedTimes = 1;
             return unit;
         },
         S},
        {"never revived, once asked", "INodeDestroyableHasRevive", warrior, F},
        {"stealthy, stealth asked", "HasBuffStealth",
         [&] {
             NodeControllable* unit = warrior();
             AddBuff(*unit, std::make_shared<D::BuffMorvaneInfiltratorStealth>());
             return unit;
         },
         S},
        {"not stealthy, stealth asked", "HasBuffStealth", warrior, F},
        {"1 member of 2 to 4", "RequireNodeMitesNumber", [&] { return mites(1); }, F},
        {"2 members of 2 to 4", "RequireNodeMitesNumber", [&] { return mites(2); }, S},
        {"3 members of 2 to 4", "RequireNodeMitesNumber", [&] { return mites(3); }, S},
        {"4 members of 2 to 4", "RequireNodeMitesNumber", [&] { return mites(4); }, S},
        {"5 members of 2 to 4", "RequireNodeMitesNumber", [&] { return mites(5); }, F},
        {"no swarm at all", "RequireNodeMitesNumber", warrior, F},
        {"a ravager, loaded", "RavagerHasWeaponLoaded",
         [&] {
             auto* unit = Spawn<E::VexilRavager, E::VexilRavagerDataBase>("VexilRavager_Default", next());
             RecordOf<E::NodeVexilRavagerData>(*unit)->isWeaponLoaded = true;
             return unit;
         },
         S},
        {"a ravager, not loaded", "RavagerHasWeaponLoaded",
         [&] { return Spawn<E::VexilRavager, E::VexilRavagerDataBase>("VexilRavager_Default", next()); }, F},
        {"a heavy ravager, loaded, asked as a ravager", "RavagerHasWeaponLoaded",
         [&] {
             auto* unit = Spawn<E::VexilRavagerHeavy, E::VexilRavagerHeavyDataBase>("VexilRavagerHeavy_Default", next());
             RecordOf<E::NodeVexilRavagerHeavyData>(*unit)->isWeaponLoaded = true;
             return unit;
         },
         F},
        {"a heavy ravager, loaded", "RavagerHeavyHasWeaponLoaded",
         [&] {
             auto* unit = Spawn<E::VexilRavagerHeavy, E::VexilRavagerHeavyDataBase>("VexilRavagerHeavy_Default", next());
             RecordOf<E::NodeVexilRavagerHeavyData>(*unit)->isWeaponLoaded = true;
             return unit;
         },
         S},
    };
    RunRows(*this, rows, [&](E::INode& unit, const std::string& condition) { return Evaluate(unit, condition); });
}

// What: the stealth test turned round, on a unit that carries buffs and on one that carries none.
// Actions: run the stealth test with `hasNot` on a stealthy warrior, a plain one and one whose
//          record is gone (no buff container).
// Expected: Failure, Success, Success.
TEST_F(ConditionsTest, StealthTurnedRoundPassesWithoutStealthOrBuffs)
{
    NodeControllable* stealthy = Place(Kind::Warrior, {1, 1});
    NodeControllable* plain = Place(Kind::Warrior, {3, 1});
    NodeControllable* bare = Place(Kind::Warrior, {5, 1});
    ASSERT_TRUE(stealthy && plain && bare);
    AddBuff(*stealthy, std::make_shared<D::BuffMorvaneInfiltratorStealth>());
    const auto hasNot = [](BehaviourTree* tree) {
        NodeNamed<AI::HasBuff<D::BuffStealth>>(tree, "Condition")->hasNot = true;
    };
    EXPECT_EQ(Evaluate(*stealthy, "HasBuffStealth", hasNot), F);
    EXPECT_EQ(Evaluate(*plain, "HasBuffStealth", hasNot), S);
    const auto record = bare->Data();
    bare->Data(nullptr);
    ASSERT_EQ(bare->FindBuffs(), nullptr);
    EXPECT_EQ(Evaluate(*bare, "HasBuffStealth", hasNot), S);
    bare->Data(record);
}

// What: the boss tests, on their exact kinds only, and the turn-entry test.
// Actions: per row, a boss of its own, its flag set or not; a boss of a kind derived from
//          another is not that other.
// Expected: the row's answer.
TEST_F(ConditionsTest, BossConditionsCompareExactKindsAndTheirFlags)
{
    int column = 0;
    const auto next = [&] { return Cell{3 * (column % 5), 1 + 3 * (column++ / 5)}; };
    const auto orrivax = [&](bool activated) {
        auto* unit = Spawn<E::VexilOrrivax, E::VexilOrrivaxDataBase>("VexilOrrivax_Default", next());
        if (unit) RecordOf<E::NodeVexilOrrivaxData>(*unit)->isActivated = activated;
        return unit;
    };
    const auto quthran = [&](bool activated) {
        auto* unit = Spawn<E::VexilLordQuthran, E::VexilLordQuthranDataBase>("VexilLordQuthran_Default", next());
        if (unit) RecordOf<E::NodeVexilLordQuthranData>(*unit)->isActivated = activated;
        return unit;
    };
    const auto tirzhel = [&](bool activated) {
        auto* unit = Spawn<E::VexilLordTirzhel, E::VexilLordTirzhelDataBase>("VexilLordTirzhel_Default", next());
        if (unit) RecordOf<E::NodeVexilLordTirzhelData>(*unit)->isActivated = activated;
        return unit;
    };
    const auto ashbarad = [&](bool inField) {
        auto* unit = Spawn<E::VexilLordAshbarad, E::VexilLordAshbaradDataBase>("VexilLordAshbarad_Default", next());
        if (unit) RecordOf<E::NodeVexilLordAshbaradData>(*unit)->IsInBattleField = inField;
        return unit;
    };
    const std::vector<Row> rows = {
        {"Orrivax activated", "OrrivaxActivated", [&] { return orrivax(true); }, S},
        {"Orrivax asleep", "OrrivaxActivated", [&] { return orrivax(false); }, F},
        {"a warrior", "OrrivaxActivated", [&] { return Place(Kind::Warrior, next()); }, F},
        {"Quthran activated", "LordQuthranActivated", [&] { return quthran(true); }, S},
        {"Quthran asleep", "LordQuthranActivated", [&] { return quthran(false); }, F},
        {"Tirzhel activated, asked as Quthran", "LordQuthranActivated", [&] { return tirzhel(true); }, F},
        {"Tirzhel activated", "LordTirzhelActivated", [&] { return tirzhel(true); }, S},
        {"Tirzhel asleep", "LordTirzhelActivated", [&] { return tirzhel(false); }, F},
        {"Ashbarad in the field", "AshbaradInBattlefield", [&] { return ashbarad(true); }, S},
        {"Ashbarad away", "AshbaradInBattlefield", [&] { return ashbarad(false); }, F},
        {"Quthran activated, asked as Ashbarad", "AshbaradInBattlefield", [&] { return quthran(true); }, F},
    };
    RunRows(*this, rows, [&](E::INode& unit, const std::string& condition) { return Evaluate(unit, condition); });
}

// What: Sethnar wakes when hit, or else once no bodyguard of the enemy's side stands.
// Actions: a sleeping Sethnar alone; with a living bodyguard of its side; hit with the guard
//          there; the guard dead.
// Expected: Success, Failure, Success, Success.
TEST_F(ConditionsTest, SethnarWakesWhenHitOrWhenNoGuardStands)
{
    auto* lord = Spawn<E::VexilLordSethnar, E::VexilLordSethnarDataBase>("VexilLordSethnar_Default", {4, 4});
    ASSERT_NE(lord, nullptr);
    EXPECT_EQ(Evaluate(*lord, "LordSethnarActivated"), S);
    auto* guard = Spawn<E::VexilHelmrik, E::VexilHelmrikDataBase>("VexilHelmrik_Default", {8, 8});
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(Evaluate(*lord, "LordSethnarActivated"), F);
    RecordOf<E::NodeVexilLordSethnarData>(*lord)->hasBeenHit = true;
    EXPECT_EQ(Evaluate(*lord, "LordSethnarActivated"), S);
    RecordOf<E::NodeVexilLordSethnarData>(*lord)->hasBeenHit = false;
    guard->GetLife()->hp = 0;
    EXPECT_EQ(Evaluate(*lord, "LordSethnarActivated"), S);
    // Another kind is never Sethnar, even hit.
    NodeControllable* warrior = Place(Kind::Warrior, {12, 2});
    ASSERT_NE(warrior, nullptr);
    EXPECT_EQ(Evaluate(*warrior, "LordSethnarActivated"), F);
}

// What: the running turn entry's kind and action.
// Actions: no turn manager; a warrior's entry running; the boss's entries for each action
//          running; an entry of a kind derived from the boss's.
// Expected: only an entry of the boss's kind (or derived) for ATTACK passes.
TEST_F(ConditionsTest, OrrivaxTurnEntryMustBeTheBossesForTheAction)
{
    struct DerivedEntry : B::TurnEntityControllableOrrivax {};
    NodeControllable* unit = Place(Kind::Warrior, {5, 5});
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(Evaluate(*unit, "OrrivaxTurnEntityType"), F) << "no turn manager";

    auto* turns = scene->CreateGameObject("Turns")->AddComponent<B::TurnManager>();
    B::BattleManager::turnManager = turns;
    const auto entry = [](B::TurnEntityControllableOrrivax::TYPE type) {
        auto made = std::make_shared<B::TurnEntityControllableOrrivax>();
        made->type = type;
        return made;
    };
    using TYPE = B::TurnEntityControllableOrrivax::TYPE;
    auto derived = std::make_shared<DerivedEntry>();
    derived->type = TYPE::ATTACK;
    struct Case {
        const char* what;
        std::shared_ptr<B::ITurnEntity> running;
        TaskStatus expected;
    };
    const std::vector<Case> cases = {
        {"nothing running", nullptr, F},
        {"a unit's entry", std::make_shared<B::TurnEntityControllable>(unit), F},
        {"the boss's static fireballs", entry(TYPE::SPAWN_FIREBALL_STATIC), F},
        {"the boss's attack", entry(TYPE::ATTACK), S},
        {"the boss's moving fireballs", entry(TYPE::SPAWN_FIREBALL_MOVEABLE), F},
        {"a derived entry for the attack", derived, S},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        turns->SetTurnEntity(c.running);
        EXPECT_EQ(Evaluate(*unit, "OrrivaxTurnEntityType"), c.expected);
    }
    // A number outside the actions loads and matches none of them.
    turns->SetTurnEntity(entry(TYPE::SPAWN_FIREBALL_MOVEABLE));
    EXPECT_EQ(Evaluate(*unit, "OrrivaxTurnEntityTypeNumber"), S);
}

// What: the skill conditions.
// Actions: per row, a warrior of its own with or without the strike (tag 170), disarmed or
//          not; quick-metal blocks at given heights.
// Expected: the row's answer; CANT_ACTION fails; the quick-metal test never reads the skill.
TEST_F(ConditionsTest, SkillConditionsFollowTheUseCheckAndTheRoom)
{
    int column = 0;
    const auto next = [&] { return Cell{2 * (column % 8), 1 + 2 * (column++ / 8)}; };
    const auto striker = [&] {
        NodeControllable* unit = Place(Kind::Warrior, next());
        EXPECT_NE(Give(*unit, "Test Ai Strike"), nullptr);
        return unit;
    };
    const auto raise = [&](std::vector<float> heights) {
        Cindral::Config::Search::QuickMetals.Clear();
        for (float height : heights) {
            auto* block = scene->CreateGameObject("Quick metal")->AddComponent<E::QuickMetal>();
            block->data->height = height;
            Cindral::Config::Search::QuickMetals.Add(block);
        }
    };
    const std::vector<Row> rows = {
        {"the strike allowed", "CanExecute", striker, S},
        {"no skill of the tag", "CanExecute", [&] { return Place(Kind::Warrior, next()); }, F},
        {"disarmed: CANT_ACTION", "CanExecute",
         [&] {
             NodeControllable* unit = striker();
             AddBuff(*unit, std::make_shared<D::BuffDisarm>());
             return unit;
         },
         F},
        {"the wall as any skill", "CanExecuteSkillQuickMetalWall", striker, S},
        {"the orb with nobody to revive", "CanExecuteSkillRekindlingOrb", striker, F},
        {"an item-less skill is usable", "EquipmentIsUsable", striker, S},
        {"no skill, no item to use", "EquipmentIsUsable", [&] { return Place(Kind::Warrior, next()); }, F},
        {"one block at 1.5", "CanExecuteSkillQuickMetalRandom",
         [&] {
             raise({0.0f, 1.5f, 1.0f});
             return striker();
         },
         F},
        {"all at 1.0 or lower, without the skill", "CanExecuteSkillQuickMetalRandom",
         [&] {
             raise({1.0f, 0.0f, 0.5f});
             return Place(Kind::Warrior, next());
         },
         S},
        {"no block at all", "CanExecuteSkillQuickMetalRandom",
         [&] {
             raise({});
             return Place(Kind::Warrior, next());
         },
         S},
    };
    RunRows(*this, rows, [&](E::INode& unit, const std::string& condition) { return Evaluate(unit, condition); });
}

// What: the conditions on the battle around the unit.
// Actions: a warrior with the strike; no swarm trap, then one; Aldren unmarked, then bleeding;
//          nobody dead, then a fallen ally who may be revived.
// Expected: each test fails before and passes after.
TEST_F(ConditionsTest, BattleConditionsReadTheRoom)
{
    NodeControllable* unit = Place(Kind::Warrior, {5, 5});
    NodeControllable* aldren = Place(Kind::Aldren, {9, 9});
    NodeControllable* fallen = Place(Kind::Warrior, {2, 2});
    ASSERT_TRUE(unit && aldren && fallen);
    ASSERT_NE(Give(*unit, "Test Ai Strike"), nullptr);
    struct Case {
        const char* condition;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"RequireMiteTrap",
         [&] {
             auto* trap = scene->CreateGameObject("Swarm trap")->AddComponent<E::NodeMitesTrap>();
             if (!Cindral::Config::Search::NodeMitesTrap.GetAll().SizeHint()) Cindral::Config::Search::NodeMitesTrap.Add(trap);
         }},
        {"HasRaggantBleedingTarget", [&] { AddBuff(*aldren, std::make_shared<D::BuffRaggantBleedingTarget>()); }},
        {"CanExecuteSkillRekindlingOrb",
         [&] {
             fallen->Record().isRevivable = true;
             fallen->GetLife()->hp = 0;
             ASSERT_FALSE(Cindral::Config::SearchINodeDestroyableFactory::GetAllReviveable().empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(Evaluate(*unit, c.condition), F);
        c.change();
        EXPECT_EQ(Evaluate(*unit, c.condition), S);
    }
}

// What: the deliberate slip of the opportunity test.
// Actions: a warrior beside a player's warrior holding an opportunity strike; error 0, then 100
//          with the draw at its very top, then 10 with the draw at 0 and at the top; the striker
//          moved away.
// Expected: Failure at 0, Success at 100 even on the top draw, 10 passes only on a low draw;
//           with nobody to strike, Success.
TEST_F(ConditionsTest, OpportunitySlipDrawsBelowTheErrorPercent)
{
    NodeControllable* unit = Place(Kind::Warrior, {5, 5});
    NodeControllable* striker = Place(Kind::Warrior, {5, 6}, cindral);
    ASSERT_TRUE(unit && striker);
    ASSERT_NE(Give(*striker, "Test Ai Opportunity Strike"), nullptr);
    ASSERT_FALSE(Cindral::Config::SearchINodeControllableFactory::GetAllEnemyCanOpportunityCanTarget(unit).empty());

    struct Case {
        int errorPercent;
        std::uint32_t raw;
        TaskStatus expected;
    };
    const std::vector<Case> cases = {{0, 0u, F}, {0, 0xFFFFFFFFu, F}, {100, 0xFFFFFFFFu, S}, {100, 0u, S},
                                     {10, 0u, S}, {10, 0xFFFFFFFFu, F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.errorPercent) + " % on raw " + std::to_string(c.raw));
        UseRandom(std::make_shared<FixedRandom>(c.raw));
        EXPECT_EQ(Evaluate(*unit, "CancelIfVulnerableToOpportunity",
                           [&](BehaviourTree* tree) {
                               NodeNamed<AI::CancelIfVulnerableToOpportunity>(tree, "Condition")->errorPercent = c.errorPercent;
                           }),
                  c.expected);
    }
    Move(*striker, {15, 15});
    UseRandom(std::make_shared<FixedRandom>(0xFFFFFFFFu));
    EXPECT_EQ(Evaluate(*unit, "CancelIfVulnerableToOpportunity"), S);
}

// What: whether the chosen plan's target is still in the skill's reach, and how the node's
//       list grows within one run.
// Actions: a warrior with the strike (reach 6), Aldren 3 cells away and the ranger 9 away;
//          a plan on each, then none; evaluate once, then twice in one run.
// Expected: Aldren in reach, the ranger not, no plan fails; the second evaluation appends the
//           same targets again.
TEST_F(ConditionsTest, TargetInRangeSearchesFromWhereTheUnitStands)
{
    NodeControllable* unit = Place(Kind::Warrior, {5, 5});
    NodeControllable* aldren = Place(Kind::Aldren, {5, 8});
    NodeControllable* ranger = Place(Kind::Ranger, {5, 14});
    ASSERT_TRUE(unit && aldren && ranger);
    ASSERT_NE(Give(*unit, "Test Ai Strike"), nullptr);
    EXPECT_EQ(Evaluate(*unit, "HasTargetInRange", PlanOn(unit, aldren)), S);
    EXPECT_EQ(Evaluate(*unit, "HasTargetInRange", PlanOn(unit, ranger)), F);
    EXPECT_EQ(Evaluate(*unit, "HasTargetInRange", PlanOn(unit, nullptr)), F);

    BehaviourTree* tree = GiveTree(*unit, "ConditionHasTargetInRange");
    PlanOn(unit, ranger)(tree);
    ASSERT_EQ(RunToEnd(tree), F);
    EXPECT_EQ(NodeNamed<AI::HasTargetInRange>(tree, "Condition")->GetTargetActionList().size(), 1u) << "Aldren alone";
    // Evaluated again within the same run: the list is not emptied in between.
    tree = GiveTree(*unit, "ConditionHasTargetInRangeTwice");
    PlanOn(unit, ranger)(tree);
    ASSERT_EQ(RunToEnd(tree), F);
    const auto& twice = NodeNamed<AI::HasTargetInRange>(tree, "Condition")->GetTargetActionList();
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(Cindral::Dungeon::AI::PlanParts::Target(*twice[0]), Cindral::Dungeon::AI::PlanParts::Target(*twice[1]));
}

// What: the plan's target's melee weapon and armour comparison.
// Actions: plans on Aldren with and without the strike (a melee skill); armour values set so
//          that the raw values differ but after modifiers and clamps both read 5.
// Expected: the melee test follows the skill; A = B passes only EQUAL; the values are read
//           after modifiers and clamps; a missing plan fails.
TEST_F(ConditionsTest, PlanTargetConditionsReadTheTarget)
{
    NodeControllable* unit = Place(Kind::Warrior, {5, 5});
    NodeControllable* aldren = Place(Kind::Aldren, {5, 8});
    ASSERT_TRUE(unit && aldren);
    // Without the weapons his definition gives him: no melee skill.
    for (const auto& skill : Cindral::Dungeon::Data::SkillContainer::Skills(aldren->GetSkills().GetAllSkills())) {
        aldren->GetSkills().Remove(skill);
    }
    EXPECT_EQ(Evaluate(*unit, "UnitTargetHasMeleeWeapon", PlanOn(unit, aldren)), F);
    ASSERT_NE(Give(*aldren, "Test Ai Strike"), nullptr);
    EXPECT_EQ(Evaluate(*unit, "UnitTargetHasMeleeWeapon", PlanOn(unit, aldren)), S);
    EXPECT_EQ(Evaluate(*unit, "UnitTargetHasMeleeWeapon", PlanOn(unit, nullptr)), F);

    // Raw 2 and 4; +3 each; the melee armour clamped at 5: both read 5.
    auto& attributes = aldren->GetAttributes();
    const auto set = [&](auto attribute, float value, std::optional<float> max) {
        using T = decltype(attribute);
        if (const auto held = attributes.Has<T>()) {
            held->SetValue(value).SetClamp(std::nullopt, max);
        } else {
            attribute.SetValue(value).SetClamp(std::nullopt, max);
            attributes.Add(attribute);
        }
        T bonus(3.0f);
        bonus.SetType(D::Attribute::TYPE::ADD);
        attributes.AddModifier(bonus);
    };
    set(D::AttributeArmorEnergeticMax(), 2.0f, std::nullopt);
    set(D::AttributeArmorPhysicalMax(), 4.0f, 5.0f);
    using A = AI::UnitTargetCompareAttribute;
    ASSERT_FLOAT_EQ(A::GetAttributeValue(*aldren, A::ATTRIBUTE_TYPE::ARMOR_RANGE), 5.0f);
    ASSERT_FLOAT_EQ(A::GetAttributeValue(*aldren, A::ATTRIBUTE_TYPE::ARMOR_MELEE), 5.0f);

    struct Case {
        A::ATTRIBUTE_TYPE a;
        A::ATTRIBUTE_TYPE b;
        A::OPERATOR operation;
        TaskStatus expected;
    };
    using AT = A::ATTRIBUTE_TYPE;
    using OP = A::OPERATOR;
    const std::vector<Case> cases = {
        {AT::ARMOR_RANGE, AT::ARMOR_RANGE, OP::INFERIOR, F}, {AT::ARMOR_RANGE, AT::ARMOR_RANGE, OP::SUPERIOR, F},
        {AT::ARMOR_RANGE, AT::ARMOR_RANGE, OP::EQUAL, S},    {AT::ARMOR_RANGE, AT::ARMOR_MELEE, OP::EQUAL, S},
        {AT::ARMOR_RANGE, AT::ARMOR_MELEE, OP::INFERIOR, F}, {AT::ARMOR_MELEE, AT::ARMOR_RANGE, OP::SUPERIOR, F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.a)) + " " + std::to_string(static_cast<int>(c.operation)) + " " +
                     std::to_string(static_cast<int>(c.b)));
        EXPECT_EQ(Evaluate(*unit, "UnitTargetCompareAttribute",
                           [&](BehaviourTree* tree) {
                               PlanOn(unit, aldren)(tree);
                               auto* node = NodeNamed<A>(tree, "Condition");
                               node->attributeA = c.a;
                               node->attributeB = c.b;
                               node->operation = c.operation;
                           }),
                  c.expected);
    }
    // The plain armour values differ once a modifier is gone.
    attributes.Has<D::AttributeArmorEnergeticMax>()->SetValue(1.0f);
    EXPECT_EQ(Evaluate(*unit, "UnitTargetCompareAttribute", PlanOn(unit, aldren)), S) << "4 < 5 is INFERIOR";
    // Numbers outside the enumerations are kept: unknown attributes read 0 (0 = 0), an unknown
    // operator fails.
    EXPECT_EQ(Evaluate(*unit, "CompareUnknownAttributeNumbers", PlanOn(unit, aldren)), S);
    EXPECT_EQ(Evaluate(*unit, "CompareUnknownOperationNumber", PlanOn(unit, aldren)), F);
    EXPECT_EQ(Evaluate(*unit, "UnitTargetCompareAttribute", PlanOn(unit, nullptr)), F);
}

// What: enumeration fields that name no value of their enumeration.
// Actions: read each broken condition tree with the game's registries.
// Expected: a load error naming the file, the node and the field.
TEST(ConditionsLoadTest, UnknownEnumerationNamesFailNamingFileNodeAndField)
{
    LogCapture log;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    ASSERT_TRUE(AI::AiTypes::Register(nodes, kinds));
    struct Case {
        const char* file;
        const char* field;
        const char* value;
    };
    const std::vector<Case> cases = {
        {"ConditionTypeUnknown", "type", "FIREBALL"},
        {"ConditionAttributeAUnknown", "attributeA", "HEALTH"},
        {"ConditionAttributeUnknown", "attributeB", "ARMOR_SHIELD"},
        {"ConditionOperationUnknown", "operation", "NOT_EQUAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto asset =
            Brasswick::Engine::BehaviourAsset::Load(SceneTests::ContentDir(), std::string("Tests/Ai/") + c.file, nodes, kinds);
        ASSERT_TRUE(asset->Failed());
        for (const std::string piece : {std::string("Tests/Ai/") + c.file + ".json", std::string("Condition"), std::string(c.field),
                                        std::string(c.value)}) {
            EXPECT_NE(asset->Error().find(piece), std::string::npos) << piece << " in " << asset->Error();
        }
    }
}

} // namespace ConditionsTestFile
