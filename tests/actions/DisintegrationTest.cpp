#include "actions/DeathFixture.h"

#include "actions/ActionINodeDestroyableDisintegrateDefault.h"
#include "actions/ActionINodeDestroyableDisintegrateFactory.h"
#include "actions/ActionNodeAshbaradPillarDisintegrate.h"
#include "actions/ActionNodeGeneratorDisintegrate.h"
#include "actions/ActionNodeVexilOrrivaxFireballStaticDisintegrate.h"
#include "actions/ActionNodeVexilPropsDisintegrate.h"
#include "actions/ActionNodeVexilTurretCrossDisintegrate.h"
#include "actions/ActionNodeVexilTurretDisintegrate.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeKyrathiDrudge.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/Transform.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>

#include <functional>

namespace DeathTests {
namespace {

using ::testing::ElementsAreArray;

class DisintegrationTest : public DeathFixture {
protected:
    static constexpr int FLOOR_X = 12, FLOOR_Z = 3;

    // A disintegration hides every child of the body: these bodies hold their model children
    // alone, without the marks of a node HUD.
    DisintegrationTest() { bodiesCarryHud = false; }

    // Two model children under the body, "Model0" then "Model1".
    template <class K>
    K* WithChildren(K* body)
    {
        body->GetGameObject()->CreateChild("Model0");
        body->GetGameObject()->CreateChild("Model1");
        return body;
    }
    // The sect's side joins the mission; its units are of faction type 3.
    std::shared_ptr<Entities::Player> SectSide()
    {
        auto asset = content.Named<Entities::Player>("Player_Kyrathi");
        EXPECT_NE(asset, nullptr);
        if (!asset) return nullptr;
        auto* side = scene->CreateGameObject("Kyrathi side")->AddComponent<Entities::NodePlayer>();
        side->GetNodePlayerData()->player = asset;
        DungeonManager::players.push_back(side);
        return asset;
    }
};

// What is tested: every disintegration on the body's cells and its lane.
// Actions: for each row, a body with two children, blocking a floor cell, is disintegrated by
// the row's action.
// Expected: the default one frees the cell; it phases the body out (the effect, the dissolve
// when the renderer has enemy materials, 2 s) except for both fireballs, the swarm and a sect
// unit; the moving fireball bursts and shrinks; then the two children are hidden in order. The
// kinds' own ones keep the cell and break the model, or, for the static fireball, hide the
// children and burst.
TEST_F(DisintegrationTest, EachDisintegrationPlaysItsStepsAndFreesOnlyTheDefaultsCells)
{
    // "@" stands for the body's name, "#" for its centre.
    const std::vector<std::string> hides{"StepGameObjectHide Model0", "StepGameObjectHide Model1"};
    auto with = [](std::vector<std::string> first, const std::vector<std::string>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    using Default = Actions::ActionINodeDestroyableDisintegrateDefault;
    // The action made for a body, and the body.
    struct Made {
        std::shared_ptr<Blackbox::Actions::Action> action;
        Entities::INode* body;
    };
    auto made = []<class A, class K>(K* body) { return Made{std::make_shared<A>(body), body}; };
    struct Row {
        const char* what;
        std::function<Made()> make;
        bool frees;
        std::vector<std::string> steps;
    };
    const std::vector<Row> rows{
        {"an enemy without enemy materials",
         [&] { return made.operator()<Default>(WithChildren(Body<Entities::NodeVexilWarrior>("Warrior", FLOOR_X, FLOOR_Z))); },
         true, with({"StepVFXPlay blinkShifting at #", "StepWait 2"}, hides)},
        {"an enemy with enemy materials",
         [&] {
             auto* body = WithChildren(Body<Entities::NodeVexilWarrior>("Warrior", FLOOR_X, FLOOR_Z));
             body->GetGameObject()->AddComponent<Entities::NodeRendererMaterialVexil>();
             body->GetGameObject()->AddComponent<Brasswick::Rendering::NodeRenderer3D>()->RefreshData(false);
             return made.operator()<Default>(body);
         },
         true, with({"StepVFXPlay blinkShifting at #", "StepNodeVexilsBlinkShiftingDeath", "StepWait 2"}, hides)},
        {"a sect unit",
         [&] {
             auto* body = WithChildren(Body<Entities::NodeKyrathiDrudge>("Sect", FLOOR_X, FLOOR_Z));
             body->SetPlayer(SectSide());
             return made.operator()<Default>(body);
         },
         true, hides},
        {"the swarm", [&] { return made.operator()<Default>(WithChildren(Body<Entities::NodeMites>("Mites", FLOOR_X, FLOOR_Z))); }, true, hides},
        {"the static fireball by the default",
         [&] { return made.operator()<Default>(WithChildren(Body<Entities::NodeVexilOrrivaxFireballStatic>("Fireball", FLOOR_X, FLOOR_Z))); },
         true, hides},
        {"the moving fireball",
         [&] { return made.operator()<Default>(WithChildren(Body<Entities::NodeVexilOrrivaxFireballMoveable>("Fireball", FLOOR_X, FLOOR_Z))); },
         true,
         with({std::string("StepFmodEventPlayOneShot ") + Default::FIREBALL_MOVEABLE_DEATH_SFX, "StepVFXPlay vexilPropDestroyed at #",
               "StepGameObjectScale", "StepWait 2"},
              hides)},
        {"the static fireball's own",
         [&] {
             return made.operator()<Actions::ActionNodeVexilOrrivaxFireballStaticDisintegrate>(
                 WithChildren(Body<Entities::NodeVexilOrrivaxFireballStatic>("Fireball", FLOOR_X, FLOOR_Z)));
         },
         false, with(hides, {"StepVFXPlay vexilPropDestroyed at #"})},
        {"generator",
         [&] { return made.operator()<Actions::ActionNodeGeneratorDisintegrate>(Body<Entities::NodeGenerator>("Generator", FLOOR_X, FLOOR_Z)); },
         false, {"StepNodeGeneratorDestroy @"}},
        {"prop", [&] { return made.operator()<Actions::ActionNodeVexilPropsDisintegrate>(Body<Entities::NodeVexilProps>("Prop", FLOOR_X, FLOOR_Z)); },
         false, {"StepNodeVexilPropsDestroy @"}},
        {"turret",
         [&] { return made.operator()<Actions::ActionNodeVexilTurretDisintegrate>(Body<Entities::NodeVexilTurret>("Turret", FLOOR_X, FLOOR_Z)); },
         false, {"StepNodeVexilTurretDestroy @"}},
        {"cross turret",
         [&] {
             return made.operator()<Actions::ActionNodeVexilTurretCrossDisintegrate>(Body<Entities::NodeVexilTurretCross>("Turret", FLOOR_X, FLOOR_Z));
         },
         false, {"StepNodeVexilTurretCrossDestroy @"}},
        {"pillar",
         [&] { return made.operator()<Actions::ActionNodeAshbaradPillarDisintegrate>(Body<Entities::NodeAshbaradPillar>("Pillar", FLOOR_X, FLOOR_Z)); },
         false, {"StepNodeAshbaradPillarDestroy @"}},
    };
    int lane = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Block(FLOOR_X, FLOOR_Z);
        const LAYER layer = Blackbox::Timelines::TimelineConfig::GetCharacterLayer(lane++);
        const Made one = row.make();
        Entities::INode* body = one.body;
        std::vector<std::string> expected = row.steps;
        for (std::string& text : expected) {
            if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, body->Get()->GetGameObject()->Name());
            if (const auto at = text.find('#'); at != std::string::npos) text.replace(at, 1, LaneReader::Vector(body->GetCenterPosition()));
        }
        const std::vector<LaneReader::Entry> steps = Play(one.action, layer);
        EXPECT_EQ(Walkable(FLOOR_X, FLOOR_Z), row.frees);
        EXPECT_THAT(Texts(steps), ElementsAreArray(expected));
        for (const LaneReader::Entry& step : steps) EXPECT_EQ(step.lane, layer) << step.Text();
    }
}

// What is tested: where the phase-out effect plays and what the children hiding leaves.
// Actions: a body with a pivot and a renderer centre, and one with neither, are disintegrated;
// the frames run past the phase-out.
// Expected: the effect follows the renderer's centre under the pivot, else stands at the body's
// centre under the body; after 2 s both children are hidden in child order and the body itself
// stays active.
TEST_F(DisintegrationTest, ThePhaseOutFollowsTheCentreUnderThePivotThenHidesTheChildren)
{
    auto* framed = WithChildren(Body<Entities::NodeVexilWarrior>("Framed", FLOOR_X, FLOOR_Z));
    Brasswick::Engine::GameObject* pivot = framed->GetGameObject()->CreateChild("Pivot");
    framed->Get()->SetPivot(pivot);
    Brasswick::Engine::GameObject* centre = pivot->CreateChild("Centre");
    centre->GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    framed->GetGameObject()->AddComponent<Brasswick::Rendering::NodeRenderer3D>()->centerTransform = &centre->GetTransform();
    auto* plain = WithChildren(Body<Entities::NodeVexilWarrior>("Plain", FLOOR_X + 2, FLOOR_Z));

    struct Case {
        Entities::NodeVexilWarrior* body;
        Brasswick::Engine::Transform* parent;
        glm::vec3 at;
    };
    for (const Case& one : {Case{framed, &pivot->GetTransform(), centre->GetTransform().Position()},
                            Case{plain, &plain->GetGameObject()->GetTransform(), plain->GetCenterPosition()}}) {
        SCOPED_TRACE(one.body->GetGameObject()->Name());
        const auto steps = Play(std::make_shared<Actions::ActionINodeDestroyableDisintegrateDefault>(one.body), LAYER::DEFAULT);
        ASSERT_FALSE(steps.empty());
        const auto* play = dynamic_cast<const Blackbox::Steps::StepVFXPlay<Effects::VFX>*>(steps.front().step.get());
        ASSERT_NE(play, nullptr);
        Effects::VFX* effect = play->GetVfx();
        ASSERT_NE(effect, nullptr) << "made from the library's template";
        EXPECT_EQ(effect->GetGameObject()->GetTransform().Parent(), one.parent);
        const glm::vec3 position = effect->GetGameObject()->GetTransform().Position();
        EXPECT_NEAR(position.x, one.at.x, 1e-4f);
        EXPECT_NEAR(position.y, one.at.y, 1e-4f);
        EXPECT_NEAR(position.z, one.at.z, 1e-4f);

        Brasswick::Engine::GameObject* object = one.body->GetGameObject();
        EXPECT_TRUE(object->FindChild("Model0")->ActiveSelf()) << "still up while the body phases out";
        for (int frame = 0; frame < 75; ++frame) app->Tick();
        EXPECT_FALSE(object->FindChild("Model0")->ActiveSelf());
        EXPECT_FALSE(object->FindChild("Model1")->ActiveSelf());
        EXPECT_TRUE(effect->GetGameObject()->ActiveSelf()) << "the effect is not one of the body's children";
        EXPECT_TRUE(object->ActiveSelf());
    }
}

// What is tested: the disintegration factory and the effect library's absence. Actions: the
// factory of a warrior and of a prop are added; then the library loses its template. Expected:
// the kind's own classes run in the factory's place; without a template the phase-out keeps its
// wait with one warning and no effect.
TEST_F(DisintegrationTest, TheFactoryRunsTheKindsClassAndAMissingTemplateOnlyWarns)
{
    auto* warrior = Body<Entities::NodeVexilWarrior>("Warrior", FLOOR_X, FLOOR_Z);
    std::shared_ptr<Blackbox::Actions::Action> ran;
    Play(std::make_shared<Actions::ActionINodeDestroyableDisintegrateFactory>(warrior), LAYER::DEFAULT, &ran);
    ASSERT_NE(ran, nullptr);
    EXPECT_EQ(typeid(*ran), typeid(Actions::ActionINodeDestroyableDisintegrateDefault));
    auto* fireball = Body<Entities::NodeVexilOrrivaxFireballStatic>("Fireball", FLOOR_X + 1, FLOOR_Z);
    Play(std::make_shared<Actions::ActionINodeDestroyableDisintegrateFactory>(fireball), LAYER::CHARACTER_1, &ran);
    ASSERT_NE(ran, nullptr);
    EXPECT_EQ(typeid(*ran), typeid(Actions::ActionNodeVexilOrrivaxFireballStaticDisintegrate));

    LogCapture log;
    Brasswick::Libraries::VFXLibrary::Instance()->blinkShifting.clear();
    auto* bare = Body<Entities::NodeVexilWarrior>("Bare", FLOOR_X + 2, FLOOR_Z);
    const auto steps = Play(std::make_shared<Actions::ActionINodeDestroyableDisintegrateDefault>(bare), LAYER::CHARACTER_2);
    EXPECT_THAT(Texts(steps), ElementsAreArray({"StepWait 2"}));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"blinkShifting"}), 1);
}

} // namespace
} // namespace DeathTests
