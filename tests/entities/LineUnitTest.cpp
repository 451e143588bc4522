/*
 * Checks line units spawned from content against their own definitions, then the revival rule and
 * the trail that sentinels carry. The fixture puts an effect library into the scene first, and the
 * sentinel tests depend on the trail path it holds. Tests run over tables whose rows carry spawn
 * lambdas, so a unit is made when its row is reached, with the row's name in the failure trace.
 * Registry checks come in pairs, once while the units live and once after the scene's objects are
 * destroyed. The last test builds a sentinel by hand and runs the initialise task on it, which
 * lets it leave out the jetpack point.
 */
#include "UnitKindFixture.h"

#include "actions/ActionINodeDestroyableDisintegrateDefault.h"
#include "actions/ActionINodeDestroyableKilledDefault.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/Node.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilDeathlessNerrowData.h"
#include "entities/NodeVexilDeathlessZorrik.h"
#include "entities/NodeVexilDeathlessZorrikData.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/NodeVexilHelmrikData.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilLordData.h"
#include "entities/NodeVexilSentinelPc.h"
#include "entities/NodeVexilSentinelPcData.h"
#include "entities/NodeVexilSentinelThalvern.h"
#include "entities/NodeVexilSentinelThalvernData.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/NodeVexilSepulchanShieldData.h"
#include "entities/NodeVexilSepulchanSpear.h"
#include "entities/NodeVexilSepulchanSpearData.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/NodeVexilUmbrathData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/NodeVexilWarriorData.h"
#include "entities/SentinelJetpackTrail.h"
#include "entities/VexilDeathlessNerrow.h"
#include "entities/VexilDeathlessZorrik.h"
#include "entities/VexilHelmrik.h"
#include "entities/VexilLord.h"
#include "entities/VexilSentinelPc.h"
#include "entities/VexilSentinelThalvern.h"
#include "entities/VexilSepulchanShield.h"
#include "entities/VexilSepulchanSpear.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilWarrior.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Cindral::Config::Search;

// The enemy's line kinds spawned from the content set as the mission spawns them, with the
// effect library naming the sentinels' trail.
class LineUnitTest : public UnitKindFixture {
protected:
    // Needs the base fixture's scene and app, so the base runs first; the library then exists
    // before a test body spawns a sentinel.
    void SetUp() override
    {
        UnitKindFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a scene or app that may not be set.
        if (HasFatalFailure()) return;
        effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        effects->jetpackTrail = "Effects/VFX/jetpackTrail";
        app->Tick();
    }

    // Borrowed from the scene, which holds the object the component sits on. The test of missing
    // parts rewrites jetpackTrail through it before each initialisation.
    Brasswick::Libraries::VFXLibrary* effects = nullptr;
};

// What is tested: the standard traits of every line kind, from its definition, and its
// registry entries. Actions: spawn and initialise each of the ten kinds, read its answers, then
// destroy every object. Expected: one point to collect, revival and metal from the definition
// (the spear guard always revivable), the first corner hit point, the default kill and
// disintegration, the three containers while alive and none after.
TEST_F(LineUnitTest, EveryLineKindHasTheStandardTraitsOfItsDefinition)
{
    // One kind's expectations. The two type indexes are compared with the exact dynamic type of
    // the unit and of its record, so a base or derived class in their place fails. alwaysRevivable
    // marks a kind that may answer differently from its definition's reviveable flag.
    struct Row {
        const char* definition;
        std::function<NodeControllable*()> spawn;
        std::type_index kind;
        std::type_index record;
        bool alwaysRevivable;
    };
    // The lambdas capture by reference and call the fixture's Spawn, so building the table creates
    // no unit. The order matters as well: the loop after the destruction pairs rows[i] with
    // entries[i].
    const std::vector<Row> rows{
        {"Vexil Warrior", [&] { return Spawn<VexilWarrior>("Vexil Warrior"); }, typeid(NodeVexilWarrior),
         typeid(NodeVexilWarriorData), false},
        {"VexilHelmrik_Default", [&] { return Spawn<VexilHelmrik>("VexilHelmrik_Default"); }, typeid(NodeVexilHelmrik),
         typeid(NodeVexilHelmrikData), false},
        {"VexilSepulchanShield_Default", [&] { return Spawn<VexilSepulchanShield>("VexilSepulchanShield_Default"); },
         typeid(NodeVexilSepulchanShield), typeid(NodeVexilSepulchanShieldData), false},
        {"VexilSepulchanSpear_Default", [&] { return Spawn<VexilSepulchanSpear>("VexilSepulchanSpear_Default"); },
         typeid(NodeVexilSepulchanSpear), typeid(NodeVexilSepulchanSpearData), true},
        {"VexilSentinelPc_Default", [&] { return Spawn<VexilSentinelPc>("VexilSentinelPc_Default"); },
         typeid(NodeVexilSentinelPc), typeid(NodeVexilSentinelPcData), false},
        {"VexilSentinelThalvern_Default", [&] { return Spawn<VexilSentinelThalvern>("VexilSentinelThalvern_Default"); },
         typeid(NodeVexilSentinelThalvern), typeid(NodeVexilSentinelThalvernData), false},
        {"VexilDeathlessNerrow_Default", [&] { return Spawn<VexilDeathlessNerrow>("VexilDeathlessNerrow_Default"); },
         typeid(NodeVexilDeathlessNerrow), typeid(NodeVexilDeathlessNerrowData), false},
        {"VexilDeathlessZorrik_Default", [&] { return Spawn<VexilDeathlessZorrik>("VexilDeathlessZorrik_Default"); },
         typeid(NodeVexilDeathlessZorrik), typeid(NodeVexilDeathlessZorrikData), false},
        {"VexilLord_Default", [&] { return Spawn<VexilLord>("VexilLord_Default"); }, typeid(NodeVexilLord),
         typeid(NodeVexilLordData), false},
        {"VexilUmbrath_Default", [&] { return Spawn<VexilUmbrath>("VexilUmbrath_Default"); }, typeid(NodeVexilUmbrath),
         typeid(NodeVexilUmbrathData), false},
    };
    // Interface pointers of one unit, converted while it is alive. With several base classes each
    // interface can have its own address, and converting from the unit's pointer after its
    // destruction would not be valid, so the converted pointers are what must be kept.
    struct Entries {
        INodeBuffable* buffable;
        INodeDestroyable* destroyable;
        INodeTacticalPointCollectable* collectable;
    };
    std::vector<Entries> entries;
    // Tallies over the table, used after the loop to prove that the content exercises the flag
    // checks.
    int metallic = 0;
    int revivable = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.definition);
        NodeControllable* unit = row.spawn();
        ASSERT_NE(unit, nullptr);
        // Dereferencing gives typeid a polymorphic object, so it reports the class that was really
        // spawned and not the static NodeControllable.
        EXPECT_EQ(std::type_index(typeid(*unit)), row.kind);
        EXPECT_EQ(std::type_index(typeid(*unit->Data())), row.record);
        const auto* definition = unit->Record().GetDefinition();
        ASSERT_NE(definition, nullptr);

        // Collecting is reached by a run-time cast from NodeControllable, unlike the buffable and
        // destroyable interfaces, which the unit pointer converts to implicitly further down.
        auto* collectable = dynamic_cast<INodeTacticalPointCollectable*>(unit);
        ASSERT_NE(collectable, nullptr);
        EXPECT_EQ(collectable->GetTacticalPoint(), 1);
        EXPECT_EQ(collectable->GetTacticalPointMax(), 1);
        EXPECT_FALSE(unit->CanUseTacticalPoint());
        EXPECT_EQ(unit->IsMetalic(), definition->isMetalic);
        EXPECT_EQ(unit->HasBlood(), definition->hasBlood);
        // The unit has just been spawned and not yet revived, so the standard rule comes down to
        // the definition's flag. For the spear guard the row gives true || false, which is true
        // although its definition says no.
        EXPECT_EQ(unit->IsReviveable(), row.alwaysRevivable || definition->reviveable);
        metallic += unit->IsMetalic() ? 1 : 0;
        // This counts the definition's flag, not the unit's answer: the spear guard answers true
        // without the flag and would make the tally positive by itself.
        revivable += definition->reviveable ? 1 : 0;
        ASSERT_NE(unit->GetDefaultHitPoint(), nullptr);
        EXPECT_EQ(unit->GetDefaultHitPoint()->Name(), "POINT_HIT_200");
        // With no search point of its own, a unit falls back to its own game object.
        EXPECT_EQ(unit->GetDefaultSearchPoint(), unit->GetGameObject()) << "no search point of its own";
        EXPECT_EQ(unit->GetTurnEntityControllables().size(), 1u);
        EXPECT_NE(std::dynamic_pointer_cast<Actions::ActionINodeDestroyableKilledDefault>(unit->GetActionKill()), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<Actions::ActionINodeDestroyableDisintegrateDefault>(unit->GetActionDisintegrate()),
                  nullptr);
        EXPECT_EQ(unit->GetTaskDisintegrated(), nullptr);

        // Pushed once for each row that gets this far, and a failed ASSERT above leaves the whole
        // test, so the indexes of entries and rows stay in step.
        entries.push_back({unit, unit, collectable});
        EXPECT_TRUE(Search::INodeBuffables.Holds(entries.back().buffable));
        EXPECT_TRUE(Search::INodeDestroyables.Holds(entries.back().destroyable));
        EXPECT_TRUE(Search::INodeTacticalPointCollectables.Holds(entries.back().collectable));
    }
    // The content set has both answers for each flag, so the table tells them apart.
    EXPECT_GT(metallic, 0);
    // With ten rows a tally from 1 to 9 passes. At 0 or 10 a unit that gave one fixed answer for
    // metal would have gone unnoticed in the loop.
    EXPECT_LT(metallic, static_cast<int>(rows.size()));
    // The opposite answer for revival is pinned by the next test, which asserts that the spear
    // guard's definition forbids it.
    EXPECT_GT(revivable, 0);

    // The roots are not limited to the units, so the effect library's object goes too and effects
    // must not be used after this. A frame runs before the registries are read again.
    for (GameObject* object : scene->GetRootGameObjects()) GameObject::Destroy(object);
    app->Tick();
    // These pointers now belong to destroyed units. They serve as lookup keys for Holds and must
    // not be dereferenced here.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(rows[i].definition);
        EXPECT_FALSE(Search::INodeBuffables.Holds(entries[i].buffable));
        EXPECT_FALSE(Search::INodeDestroyables.Holds(entries[i].destroyable));
        EXPECT_FALSE(Search::INodeTacticalPointCollectables.Holds(entries[i].collectable));
    }
}

// The spear guard is revivable however often it came back and though its definition forbids
// it; the shield guard beside it follows the standard rule.
TEST_F(LineUnitTest, TheSpearGuardIsAlwaysRevivable)
{
    NodeControllable* spear = Spawn<VexilSepulchanSpear>("VexilSepulchanSpear_Default");
    NodeControllable* shield = Spawn<VexilSepulchanShield>("VexilSepulchanShield_Default");
    ASSERT_TRUE(spear && shield);
    // A precondition on the content: if the definition allowed revival, the first pass below would
    // prove nothing about the spear guard's exception.
    ASSERT_FALSE(spear->Record().GetDefinition()->reviveable) << "the content's spear guard forbids revival";
    // Both units are asked before they are revived, so the loop index equals the revivals so far.
    // On pass 0 both answer true; on passes 1 and 2 the shield guard has already come back and
    // answers false, while the spear guard still answers true.
    for (int revivals = 0; revivals < 3; ++revivals) {
        EXPECT_TRUE(spear->IsReviveable()) << revivals;
        EXPECT_EQ(shield->IsReviveable(), revivals == 0) << revivals;
        spear->Revive();
        shield->Revive();
    }
    // The revivals are still counted for the spear guard; its answer just does not depend on the
    // count.
    EXPECT_EQ(spear->GetRevivedTimes(), 3);
    EXPECT_TRUE(spear->IsReviveable());
}

// What is tested: both sentinels' jetpack trail. Actions: spawn and initialise each sentinel
// from the content set. Expected: one trail object, made from the library's template, under the
// jetpack point at its origin, and the point's object inactive while the model stays active.
TEST_F(LineUnitTest, BothSentinelsMountTheirTrailUnderTheHiddenJetpackPoint)
{
    const struct {
        const char* definition;
        std::function<NodeControllable*()> spawn;
    } rows[] = {
        {"VexilSentinelPc_Default", [&] { return Spawn<VexilSentinelPc>("VexilSentinelPc_Default"); }},
        {"VexilSentinelThalvern_Default", [&] { return Spawn<VexilSentinelThalvern>("VexilSentinelThalvern_Default"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.definition);
        NodeControllable* unit = row.spawn();
        ASSERT_NE(unit, nullptr);
        // The point is looked up by path below the Model child, so a point placed elsewhere in the
        // unit does not satisfy the test.
        GameObject* point = unit->GetGameObject()->FindChild(std::string("Model/") + SentinelJetpackTrail::POINT);
        ASSERT_NE(point, nullptr);
        // Exactly one child also rules out a trail mounted twice during spawning and
        // initialisation.
        ASSERT_EQ(point->ChildCount(), 1u);
        GameObject* trail = point->GetChild(0);
        EXPECT_EQ(trail->Name(), "jetpackTrail");
        EXPECT_EQ(trail->GetTransform().LocalPosition(), glm::vec3(0.0f));
        // ActiveSelf reads an object's own flag. Checking the point and the model separately shows
        // that the hiding happened at the point and not one level higher, where it would take the
        // whole model with it.
        EXPECT_FALSE(point->ActiveSelf());
        EXPECT_TRUE(unit->GetGameObject()->FindChild("Model")->ActiveSelf());
    }
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// A sentinel model without the jetpack point, or an effect library without the trail: a
// warning naming the unit and what is missing, no trail anywhere and nothing deactivated.
TEST_F(LineUnitTest, ASentinelWithoutItsPointOrTrailWarnsAndHidesNothing)
{
    // Each row removes one of the two things the trail needs and keeps the other. The named field
    // is the missing piece that the warning has to mention.
    const struct {
        const char* what;
        bool point;
        const char* trail;
        const char* named;
    } rows[] = {
        {"no jetpack point", false, "Effects/VFX/jetpackTrail", SentinelJetpackTrail::POINT},
        {"no trail in the library", true, "", "jetpackTrail"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The log is shared by the rows, so it is emptied here to let the count of 1 below refer
        // to this row's warning.
        log.entries.clear();
        effects->jetpackTrail = row.trail;
        // The unit is assembled by hand with its node, renderer and model in place before the
        // sentinel component is added and initialised.
        GameObject* object = scene->CreateGameObject("Sentinel");
        object->AddComponent<Node>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        GameObject* model = scene->CreateGameObject("Model");
        model->SetParent(object);
        if (row.point) scene->CreateGameObject(SentinelJetpackTrail::POINT)->SetParent(model);
        object->AddComponent<NodeVexilSentinelPc>();
        // Taken before initialisation as the baseline: 0 in the row without a point, 1 in the row
        // with it. A trail hung directly on the model would raise it.
        const std::size_t modelChildren = model->ChildCount();
        Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        EXPECT_EQ(log.Count(LogType::Warning, {"'Sentinel'", row.named}), 1);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_TRUE(model->ActiveSelf());
        EXPECT_EQ(model->ChildCount(), modelChildren);
        // The point is the model's sole child in this row, so index 0 is the point. It has to stay
        // active and empty.
        if (row.point) {
            EXPECT_TRUE(model->GetChild(0)->ActiveSelf());
            EXPECT_EQ(model->GetChild(0)->ChildCount(), 0u);
        }
        // The unit's direct children are searched too, in case the trail was mounted on the unit
        // itself instead of under its model.
        for (std::size_t i = 0; i < object->ChildCount(); ++i) EXPECT_NE(object->GetChild(i)->Name(), "jetpackTrail");
        // The next row builds another object with the same name, so this one is removed and a
        // frame is run first.
        GameObject::Destroy(object);
        app->Tick();
    }
}

} // namespace
} // namespace EntityTests
