/*
 * Checks the rules that tell a target search whom it may pick, in two parts. The first builds the
 * ready-made researchers and compares their settings and the areas that bound them by distance and
 * height. The second runs each search constraint over one named cast of units and objects and
 * compares the set of names it accepts, so a wrongly accepted node fails as surely as a missing
 * one. The cast depends on shared static state, the list of sides and the current turn manager,
 * which the fixture fills in and clears again. The last test sends the constraints through the
 * serializer and back.
 */
#include "helpers/QueryStandIns.h"
#include "support/ScannedGrid.h"

#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeUtils.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/AreaRangeCircle.h"
#include "grid/Grid.h"
#include "grid/TargetSearchConstraintActiveUnit.h"
#include "grid/TargetSearchConstraintCanHeal.h"
#include "grid/TargetSearchConstraintCindral.h"
#include "grid/TargetSearchConstraintDeadReviveable.h"
#include "grid/TargetSearchConstraintForgewright.h"
#include "grid/TargetSearchConstraintHasNodeNearby.h"
#include "grid/TargetSearchConstraintIsArchive.h"
#include "grid/TargetSearchConstraintScannable.h"
#include "grid/TargetSearchConstraintTargetLife.h"
#include "grid/TargetSearchConstraintTroop.h"
#include "grid/TargetSearchConstraintUnitType.h"
#include "grid/TargetResearcherCircle.h"
#include "grid/TargetResearcherFov.h"
#include "grid/TargetResearcherLumivell.h"
#include "grid/TargetResearcherMitesTrap.h"
#include "grid/TargetResearcherPrismShield.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace TargetResearcherTests {
namespace {

namespace Engine = Brasswick::Engine;
using namespace Cindral::Dungeon::Grids;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Battle;
using Brasswick::Utils::ValueRangeFloat;
using Cindral::Dungeon::Exploration::DungeonManager;
using RELATION = ITargetResearcher::RELATION_TYPE;
using ENVIRONMENT = ITargetResearcher::ENVIRONMENT;
using ERROR = Cindral::Dungeon::Data::ActionErrorConfig::ERROR;

// Upper end of a range without a practical limit, expected of the field of view.
constexpr float kLargest = std::numeric_limits<float>::max();

TEST(TargetResearcherTest, EachResearcherStartsFromItsSettings)
{
    // Relations are compared as vectors, so their order counts as well as their content.
    const std::vector<RELATION> all{RELATION::FRIEND, RELATION::HOSTILE, RELATION::NEUTRAL, RELATION::SAME};
    // Makes a range function that ignores the range it is handed and answers 0 to `reach`. The
    // reach is captured by value because the inner function outlives this call.
    const auto upTo = [](float reach) {
        return [reach](const ValueRangeFloat&) { return ValueRangeFloat{0.0f, reach}; };
    };
    // One row per researcher. An empty `range` also sets what is expected of `values`: both are
    // absent on the bare circles and present on the derived researchers.
    const struct {
        const char* what;
        // A factory, so each row builds its own concrete researcher behind the common base
        // pointer.
        std::function<std::unique_ptr<TargetResearcherCircle>()> make;
        bool stealth;
        std::vector<RELATION> relations;
        ENVIRONMENT fov;
        // Relations whose units do not block the line of sight.
        std::vector<RELATION> ignored;
        // None: the rule has no area.
        std::optional<ValueRangeFloat> range;
        bool heightBounds;
    } cases[] = {
        {"bare circle, no stealth", [] { return std::make_unique<TargetResearcherCircle>(false); }, false, {},
         ENVIRONMENT::NONE, {}, std::nullopt, false},
        {"bare circle, stealth", [] { return std::make_unique<TargetResearcherCircle>(true); }, true, {},
         ENVIRONMENT::NONE, {}, std::nullopt, false},
        {"field of view", [] { return std::make_unique<TargetResearcherFov>(); }, true, {RELATION::HOSTILE},
         ENVIRONMENT::Obstacle2, {RELATION::SAME}, ValueRangeFloat{0, kLargest}, false},
        {"data net", [&] { return std::make_unique<TargetResearcherLumivell>(upTo(6.5f)); }, true, all,
         ENVIRONMENT::NONE, {}, ValueRangeFloat{0, 6.5f}, false},
        {"shield", [&] { return std::make_unique<TargetResearcherPrismShield>(upTo(2.0f)); }, true, {RELATION::SAME},
         ENVIRONMENT::NONE, {}, ValueRangeFloat{0, 2.0f}, false},
        {"swarm trap", [] { return std::make_unique<TargetResearcherMitesTrap>(4.0f); }, true, all,
         ENVIRONMENT::Obstacle2, {}, ValueRangeFloat{0, 4.0f}, true},
    };
    for (const auto& c : cases) {
        const auto researcher = c.make();
        // A plain researcher is its own rule; one that forwards to another would answer that one
        // here.
        EXPECT_EQ(researcher->Get(), researcher.get()) << c.what;
        EXPECT_EQ(researcher->CanTargetStealth(), c.stealth) << c.what;
        EXPECT_EQ(researcher->GetTargetRelations(), c.relations) << c.what;
        EXPECT_EQ(researcher->GetFovLevel(), c.fov) << c.what;
        EXPECT_EQ(researcher->IgnoreNodeControllableRelations(), c.ignored) << c.what;
        EXPECT_FALSE(researcher->CanTargetOwner()) << c.what;
        EXPECT_FALSE(researcher->AllowMovementWhenCover()) << c.what;
        EXPECT_FALSE(researcher->SearchOnlyOnDefaultSearchPoint()) << c.what;
        EXPECT_EQ(researcher->GetConstraints(), nullptr) << c.what;
        EXPECT_TRUE(researcher->GetValues().empty()) << c.what;
        EXPECT_FALSE(researcher->ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS::IGNORE_DODGE)) << c.what;
        EXPECT_FALSE(researcher->ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS::NO_CRITICAL)) << c.what;
        // Without a target there is nothing to refuse, so the answer is NONE and not an error.
        EXPECT_EQ(researcher->CanTarget(nullptr), ERROR::NONE) << c.what;
        // The derived researchers hold an empty values list, the bare rule none.
        EXPECT_EQ(researcher->values.has_value(), c.range.has_value()) << c.what;

        AreaRange* area = researcher->GetAreaRange();
        // An assertion that stops the test, because the lines below dereference the area whenever
        // a range is expected.
        ASSERT_EQ(area != nullptr, c.range.has_value()) << c.what;
        if (!area) continue;
        EXPECT_NE(dynamic_cast<AreaRangeCircle*>(area), nullptr) << c.what;
        EXPECT_EQ(area->GetRange().Min(), c.range->Min()) << c.what;
        EXPECT_EQ(area->GetRange().Max(), c.range->Max()) << c.what;
        EXPECT_EQ(area->HasYConstraint(), c.heightBounds) << c.what;
        // The height limits are read just for the row that has them, the swarm trap, which reaches
        // half a unit up and down.
        if (c.heightBounds) {
            EXPECT_EQ(area->GetYConstraint().Min(), -0.5f) << c.what;
            EXPECT_EQ(area->GetYConstraint().Max(), 0.5f) << c.what;
        }
    }
}

TEST(TargetResearcherTest, RulesAnswerTheirListsOnceSet)
{
    TargetResearcherCircle rule(false);
    // The list is optional and starts out absent, when each behaviour is answered with false. Once
    // set, it answers true for its own entries alone.
    rule.hitBehaviours.emplace({DamageConstant::HIT_BEHAVIOURS::NO_CRITICAL});
    EXPECT_TRUE(rule.ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS::NO_CRITICAL));
    EXPECT_FALSE(rule.ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS::IGNORE_DODGE));

    // An empty list is not the same as none: GetConstraints gives a null pointer until the list
    // exists, then a pointer to it even when it holds nothing.
    rule.constraints.emplace();
    ASSERT_NE(rule.GetConstraints(), nullptr);
    EXPECT_TRUE(rule.GetConstraints()->empty());

    // A bare rule takes a range function without an area to hand it to.
    rule.Initialize([](const ValueRangeFloat&) { return ValueRangeFloat{0, 1}; });
    EXPECT_EQ(rule.GetAreaRange(), nullptr);

    // Initialize replaces the area's function.
    TargetResearcherLumivell net([](const ValueRangeFloat&) { return ValueRangeFloat{0, 1}; });
    net.Initialize([](const ValueRangeFloat&) { return ValueRangeFloat{0, 3}; });
    // The first function would give 1 here, so 3 shows that the area asks the new one.
    EXPECT_EQ(net.GetAreaRange()->GetRange().Max(), 3.0f);
}

// The rules that bound a search by distance, seen from the origin with the look-at ahead.
TEST(TargetResearcherTest, TrapAndShieldRulesBoundTheirAreasByTheFlooredDistance)
{
    TargetResearcherMitesTrap trap(4.0f);
    // Captured by reference in the shield's range function, so it must be declared before the
    // shield and live as long. Changing it later changes the shield's reach without touching the
    // shield.
    float shieldRange = 0.0f;
    TargetResearcherPrismShield shield([&](const ValueRangeFloat&) { return ValueRangeFloat{0.0f, shieldRange}; });
    // Distances are cut to one decimal before the comparison: 4.05 becomes 4.0 and passes a limit
    // of 4, while 4.15 becomes 4.1 and fails. The points 0.6 above and below are about 1.17 away,
    // well within reach, so it is the height limit that rejects them.
    const struct {
        const char* what;
        const ITargetResearcher& rule;
        glm::vec3 point;
        bool inside;
    } cases[] = {
        {"a trap 4.05 away (floored 4.0)", trap, {0, 0, 4.05f}, true},
        {"a trap 4.15 away (floored 4.1)", trap, {0, 0, 4.15f}, false},
        {"a trap 0.5 above", trap, {0, 0.5f, 1}, true},
        {"a trap 0.6 above", trap, {0, 0.6f, 1}, false},
        {"a trap 0.6 below", trap, {0, -0.6f, 1}, false},
        {"a shield of range 0: 0.09 away (floored 0)", shield, {0.09f, 0, 0}, true},
        {"a shield of range 0: 0.1 away", shield, {0.1f, 0, 0}, false},
        {"a shield of range 0: the holder itself", shield, {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule.GetAreaRange()->InArea(glm::vec3(0.0f), {0, 0, 1}, c.point), c.inside) << c.what;
    }
    // The shield's range is read at every query.
    shieldRange = 2.0f;
    // The point lies exactly at the limit, which counts as inside.
    EXPECT_TRUE(shield.GetAreaRange()->InArea(glm::vec3(0.0f), {0, 0, 1}, {0, 0, 2}));
}

// A unit the test places on a cell, scans and gives an entity.
class Subject : public QueryTests::Probe {
public:
    // Null for a unit off the grid.
    GridNode* cell = nullptr;
    bool scanned = false;
    // Null unless a test sets it; a constraint that looks at the entity then has nothing to match.
    std::shared_ptr<IEntity> entity;

    GridNode* GetGridNode() const override { return cell; }
    bool GetHasBeenInMainLumivell() const override { return scanned; }
    IEntity* GetEntity() const override { return entity.get(); }
};

// A map object holding tactical points: a data archive.
class Archive : public Node, public virtual INodeTacticalPointCollectable {
public:
    // The answers are fixed: an active, full archive holding 1 point of 1. Collecting and
    // refilling do nothing, so no test can change it.
    bool GetActive() const override { return true; }
    void SetActive(bool) override {}
    void Reset() override {}
    bool CanBeCollected() const override { return true; }
    void Collect(int) override {}
    void Refill(int) override {}
    int GetTacticalPoint() const override { return 1; }
    int GetTacticalPointMax() const override { return 1; }
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override { return {}; }
    bool IsProps() const override { return true; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    // It belongs to no side, so it appears neither among the player's side nor among the enemies
    // still to be scanned.
    std::shared_ptr<Player> GetPlayer() const override { return nullptr; }
};

// Adds nothing to its base. It exists to separate an exact class check from a cast: Echo would
// pass a cast to NodeForgewright, but the commander constraint is expected to accept Aldren alone.
class CommanderVariant : public NodeForgewright {};

// The mission's sides, a battle turn order, and a cast of units and objects that between them
// pass and fail every constraint: real unit kinds placed from definitions, and stand-ins for
// life, scanning, entities and cells.
class ConstraintTest : public QueryTests::QueryFixture {
protected:
    // The sides are registered before any unit is made, and the turn entry is set last because it
    // needs the hurt unit. Each member of the cast differs from its neighbours in a trait that
    // some constraint looks at, so changing one here can change several expected sets below.
    ConstraintTest()
    {
        cindral = Asset<Player>("Player_Cindral");
        vexil = Asset<Player>("Player_Vexil");
        kyrathi = Asset<Player>("Player_Kyrathi");
        for (const auto& asset : {cindral, vexil, kyrathi}) {
            auto* side = Make<NodePlayer>(asset->name + " side");
            side->GetNodePlayerData()->player = asset;
            // Questions about who is friend or enemy depend on this static list; with it empty,
            // even Aldren no longer counts as the player's.
            DungeonManager::players.push_back(side);
        }
        turns = Make<TurnManager>("Turns");

        Add("Aldren", Placed<NodeForgewright>("Aldren", cindral));
        Add("Rival", Placed<NodeKyrathiForgewright>("Rival", kyrathi));
        Add("Echo", Placed<CommanderVariant>("Echo", cindral));
        Add("Warrior", Placed<NodeVexilWarrior>("Warrior", vexil));
        // Health 5 of 10 is 50 %, which puts this unit exactly on a limit used below. It is also
        // the one scanned unit, has free cells around it and holds the current turn, so it turns
        // up in many expected sets.
        Subject* hurt = Unit("Hurt", vexil, 5);
        hurt->scanned = true;
        hurt->cell = grid->GetNode(0, 0);
        hurt->entity = Entity<VexilWarrior, VexilWarriorDataBase>();
        // Differs from Gone by this flag: both are dead, but just this one can be revived.
        Unit("Fallen", vexil, 0)->revivable = true;
        // It does have a cell, so its refusal by the nearby-cell constraint comes from the blocked
        // surroundings and not from being off the grid.
        Unit("Fallen")->cell = grid->GetNode(3, 3);
        Unit("Gone", vexil, 0);
        Unit("Drudge", cindral)->entity = Entity<Drudge, DrudgeDataBase>();
        // Carries a commander's entity on a node that is not a NodeForgewright: it is refused by
        // the exact class check, and it is no troop although it is on the player's side.
        Unit("Envoy", cindral)->entity = Entity<Forgewright, ForgewrightDataBase>();
        // A negative value leaves the unit without any health, a different case from health 0. It
        // counts as neither hurt nor dead and revivable.
        Unit("Lifeless", vexil, -1);
        Add("Archive", Make<Archive>("Archive"));
        turns->SetTurnEntity(std::make_shared<TurnEntityControllable>(hurt));
    }
    // Both statics outlive the fixture. Left as they are, they would hand the next test pointers
    // to nodes that belonged to this one.
    ~ConstraintTest() override
    {
        DungeonManager::players.clear();
        BattleManager::turnManager = nullptr;
    }

    // Health `hp` of 10 (none below 0), on `side`.
    Subject* Unit(const std::string& name, const std::shared_ptr<Player>& side, int hp = 10)
    {
        Subject* unit = Make<Subject>(name);
        // 0 still sets a health value, which makes a dead unit; below 0 none is set at all.
        if (hp >= 0) unit->Health(hp);
        unit->side = side;
        Add(name, unit);
        return unit;
    }
    // For names added as Subject. Real unit kinds such as Aldren give null from the cast, and an
    // unknown name makes at() throw.
    Subject* Unit(const std::string& name) { return dynamic_cast<Subject*>(cast.at(name)); }
    // Names are the keys the expected sets use, so a second node under the same name would replace
    // the first without notice.
    void Add(const std::string& name, INode* node) { cast[name] = node; }

    // Makes an entity of class E and gives it a default-made definition of class D. The two must
    // belong together, as VexilWarrior with VexilWarriorDataBase, because the caller gets the
    // entity back as a plain IEntity.
    template <class E, class D>
    std::shared_ptr<IEntity> Entity()
    {
        auto entity = std::make_shared<E>();
        entity->RefData(std::make_shared<D>());
        return entity;
    }

    // Asks the constraint about the whole cast and gathers the names it lets through.
    std::set<std::string> Accepted(const TargetSearchConstraint& constraint)
    {
        std::set<std::string> names;
        for (const auto& [name, node] : cast) {
            if (constraint.IsValid(node)) names.insert(name);
        }
        return names;
    }

    std::shared_ptr<Player> cindral;
    std::shared_ptr<Player> vexil;
    std::shared_ptr<Player> kyrathi;
    // A 4 x 4 walking grid whose corner (3, 3) has only blocked cells around it: nothing
    // walkable is linked to it.
    ScannedGrid walking{4, 4, {{2, 2}, {2, 3}, {3, 2}}};
    // Points into `walking` and must stay declared after it: members are initialised in
    // declaration order, and this one reads the finished grid.
    const Grid* grid = walking.grid.get();
    TurnManager* turns = nullptr;
    // The nodes are not owned here.
    std::map<std::string, INode*> cast;
};

TEST_F(ConstraintTest, EachConstraintAcceptsExactlyItsNodes)
{
    // Both limits are exclusive. Hurt, at 50 %, passes (0, 100) but not (50, 101), and a unit at
    // 100 % passes only when the maximum is 101.
    auto life = [](int min, int max) {
        auto constraint = std::make_shared<TargetSearchConstraintTargetLife>();
        constraint->minPercent = min;
        constraint->maxPercent = max;
        return constraint;
    };
    // The kind comes from the unit's entity: Hurt is a Subject by class and passes because it
    // carries a VexilWarrior entity. Envoy's entity is of a kind not listed.
    auto unitType = std::make_shared<TargetSearchConstraintUnitType>();
    unitType->allowedType = {EntityDataBase::TYPE::DRUDGE, EntityDataBase::TYPE::VEXIL_WARRIOR};
    // The units with full health. The dead, Lifeless and the archive are left out, since a life
    // above 0 % is needed even for the widest limits.
    const std::set<std::string> full{"Aldren", "Rival", "Echo", "Warrior", "Drudge", "Envoy"};
    std::set<std::string> fullOrHurt = full;
    fullOrHurt.insert("Hurt");

    // Each row names the complete set accepted out of the twelve cast members. A new member
    // therefore has to be weighed against each row and added where it passes.
    const struct {
        const char* what;
        std::shared_ptr<TargetSearchConstraint> constraint;
        std::set<std::string> accepted;
    } cases[] = {
        {"the unit of the current turn entry", std::make_shared<TargetSearchConstraintActiveUnit>(), {"Hurt"}},
        {"alive and hurt", std::make_shared<TargetSearchConstraintCanHeal>(), {"Hurt"}},
        {"dead and revivable", std::make_shared<TargetSearchConstraintDeadReviveable>(), {"Fallen"}},
        {"a walkable cell nearby", std::make_shared<TargetSearchConstraintHasNodeNearby>(), {"Hurt"}},
        {"an archive, not a collectable unit", std::make_shared<TargetSearchConstraintIsArchive>(), {"Archive"}},
        {"the player's side", std::make_shared<TargetSearchConstraintCindral>(), {"Aldren", "Echo", "Drudge", "Envoy"}},
        {"not scanned yet", std::make_shared<TargetSearchConstraintScannable>(),
         {"Rival", "Warrior", "Fallen", "Gone", "Lifeless"}},
        {"life strictly between 0 and 100 %", life(0, 100), {"Hurt"}},
        {"life strictly between 0 and 101 %", life(0, 101), fullOrHurt},
        {"life strictly between 50 and 101 %", life(50, 101), full},
        {"the commander's exact class", std::make_shared<TargetSearchConstraintForgewright>(), {"Aldren"}},
        {"a troop of the player's side", std::make_shared<TargetSearchConstraintTroop>(), {"Drudge"}},
        {"a unit of a listed kind", unitType, {"Drudge", "Hurt"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Accepted(*c.constraint), c.accepted) << c.what;
}

// The unit's entry is the only one that makes a unit active: the fixed entries and a missing
// turn order make none.
TEST_F(ConstraintTest, OnlyAUnitsTurnEntryMakesAnActiveUnit)
{
    const TargetSearchConstraintActiveUnit active;
    const struct {
        const char* what;
        std::shared_ptr<ITurnEntity> entry;
        std::set<std::string> accepted;
    } cases[] = {
        {"the unit's entry", std::make_shared<TurnEntityControllable>(Unit("Drudge")), {"Drudge"}},
        {"enemy activity", turns->vexilActivity, {}},
        {"reinforcements", turns->reinforcement, {}},
        {"end of turn", turns->endTurn, {}},
        {"no entry running", nullptr, {}},
        {"an entry without a unit", std::make_shared<TurnEntityControllable>(), {}},
    };
    for (const auto& c : cases) {
        // Replaces the entry the fixture set for Hurt, so a row that expects nobody also shows
        // that the earlier unit is no longer active.
        turns->SetTurnEntity(c.entry);
        EXPECT_EQ(Accepted(active), c.accepted) << c.what;
    }
    // Puts back an entry that does make a unit active. The empty answer after the next line can
    // then come from the missing turn manager alone.
    turns->SetTurnEntity(std::make_shared<TurnEntityControllable>(Unit("Drudge")));
    // Drops just the static pointer; the manager object and its entry still exist.
    BattleManager::turnManager = nullptr;
    EXPECT_TRUE(Accepted(active).empty()) << "no battle";
}

// Scanning concerns the enemy sides only, and a unit stays scanned once it was.
TEST_F(ConstraintTest, OnlyEnemiesNeverInAMainDataNetRangeAreUnscanned)
{
    // No unit at all counts as not scanned.
    EXPECT_FALSE(INodeDestroyableExtensions::IsScanned(nullptr));
    // Aldren and Drudge count as scanned without ever having been in a net, because they are on
    // the player's side. Hurt is an enemy and passes through its flag, and Gone shows that a dead
    // enemy is still unscanned.
    const struct {
        const char* name;
        bool scanned;
    } cases[] = {{"Aldren", true}, {"Drudge", true}, {"Hurt", true}, {"Gone", false}, {"Rival", false}, {"Warrior", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(INodeDestroyableExtensions::IsScanned(dynamic_cast<INodeDestroyable*>(cast.at(c.name))), c.scanned)
            << c.name;
    }
    // A mission without the enemy's side scans nobody of it.
    DungeonManager::players.clear();
    // The same unit was unscanned a moment ago; what changed is that its side is no longer in the
    // list of players.
    EXPECT_TRUE(INodeDestroyableExtensions::IsScanned(Unit("Gone")));
    EXPECT_FALSE(INodeExtensions::IsCindral(cast.at("Aldren")));
}

// Constraints are content: each kind reads back as itself with its fields, by the types content
// files and saves may name.
TEST_F(ConstraintTest, ConstraintsAreReadBackAsTheirKindsWithTheirFields)
{
    // A kind must be known to both lists: missing from the first it could not be read from
    // content, missing from the second not from a save.
    const Brasswick::Engine::TypeRegistry* registries[] = {&content.types, &Cindral::Saves::SaveTypes::Types()};
    for (const Brasswick::Engine::TypeRegistry* types : registries) {
        const Brasswick::Engine::Serializer serializer(*types);
        // The values are set by hand so that the check at the end can tell a field that was read
        // back from one that was dropped.
        auto life = std::make_shared<TargetSearchConstraintTargetLife>();
        life->minPercent = 10;
        life->maxPercent = 60;
        auto kinds = std::make_shared<TargetSearchConstraintUnitType>();
        kinds->allowedType = {EntityDataBase::TYPE::DRUDGE};
        // The two constraints with fields come first, and the checks below fetch them by index 0
        // and 1. The others carry no fields set here and are compared by kind alone.
        std::vector<std::shared_ptr<TargetSearchConstraint>> written{
            life,
            kinds,
            std::make_shared<TargetSearchConstraintActiveUnit>(),
            std::make_shared<TargetSearchConstraintCanHeal>(),
            std::make_shared<TargetSearchConstraintDeadReviveable>(),
            std::make_shared<TargetSearchConstraintHasNodeNearby>(),
            std::make_shared<TargetSearchConstraintIsArchive>(),
            std::make_shared<TargetSearchConstraintCindral>(),
            std::make_shared<TargetSearchConstraintScannable>(),
            std::make_shared<TargetSearchConstraintForgewright>(),
            std::make_shared<TargetSearchConstraintTroop>(),
        };
        std::vector<std::shared_ptr<TargetSearchConstraint>> read;
        ASSERT_TRUE(serializer.Copy(written, read).ok);
        ASSERT_EQ(read.size(), written.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            // Needed before the next line: typeid on a dereferenced null pointer throws.
            ASSERT_NE(read[i], nullptr);
            // Compares the dynamic types, so an entry read back as a base or a sibling class fails
            // even though the pointer is valid.
            EXPECT_EQ(typeid(*read[i]), typeid(*written[i])) << typeid(*written[i]).name();
        }
        auto* readLife = dynamic_cast<TargetSearchConstraintTargetLife*>(read[0].get());
        ASSERT_NE(readLife, nullptr);
        EXPECT_EQ(readLife->minPercent, 10);
        EXPECT_EQ(readLife->maxPercent, 60);
        auto* readKinds = dynamic_cast<TargetSearchConstraintUnitType*>(read[1].get());
        ASSERT_NE(readKinds, nullptr);
        // The whole list is compared, so a lost or an added kind would show.
        EXPECT_EQ(readKinds->allowedType, kinds->allowedType);
    }
}

} // namespace
} // namespace TargetResearcherTests
