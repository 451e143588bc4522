// The swarm's member actions: members coming and going, their sounds, and the swarm's life kept
// in step with them within the maximum the swarm reports.

#include "actions/LifeActionFixture.h"
#include "support/LogCapture.h"

#include "actions/ActionNodeMiteAddModel.h"
#include "actions/ActionNodeMiteRemoveModel.h"
#include "actions/ActionNodeMiteRemoveModelUpdateLife.h"
#include "actions/ActionNodeMiteSetMaxLife.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/ObjectRef.h"

#include <gtest/gtest.h>

namespace BattleActionTests {
namespace {

using namespace Actions;

class SwarmLifeActionTest : public LifeActionFixture {
protected:
    // The brood of the content set (2 health a member, so it reports a maximum of 8) with
    // `members` member models added through the add action.
    Entities::NodeMites* Brood(int members)
    {
        auto* swarm = dynamic_cast<Entities::NodeMites*>(units.Spawn<Entities::VexilMite>(
            *app, content.Named<Entities::VexilMiteDataBase>("Vexil Mite Brood"), "Mites", grid->GetNode(3, 6), vexil));
        EXPECT_NE(swarm, nullptr);
        if (!swarm) return nullptr;
        for (int i = 0; i < members; ++i) {
            Add(std::make_shared<ActionNodeMiteAddModel>(swarm, swarm->GetGameObject()->CreateChild("M" + std::to_string(i))));
        }
        Fresh();
        return swarm;
    }
    // The health maximum the swarm's attribute was last asked for.
    static int AskedMax(Entities::NodeMites& swarm)
    {
        return static_cast<int>(swarm.GetAttributes().GetValue<Data::AttributeHPMax>());
    }
};

// What is tested: the swarm's life set from its members, and a member leaving.
// Actions: a brood of 3 members at the row's health gets its maximum set from its members;
// then one member's share is taken off the maximum.
// Expected: the maximum asked is 6 and the health healed by 6, never above the reported 8; the
// share taken asks 4 and the health stays within 8; each time only the bar is set.
TEST_F(SwarmLifeActionTest, TheSwarmsLifeFollowsItsMembersWithinTheReportedMaximum)
{
    struct Row {
        int health;
        int healed;
    };
    for (const Row& row : {Row{0, 6}, Row{1, 7}, Row{4, 8}}) {
        SCOPED_TRACE(row.health);
        Entities::NodeMites* swarm = Brood(3);
        ASSERT_NE(swarm, nullptr);
        EXPECT_TRUE(lanes.All().empty()) << "adding a member shows nothing";
        ASSERT_EQ(swarm->GetMitesCount(), 3);
        Entities::EntityLife& life = *swarm->GetLife();
        life.Set(TYPE::HEALTH, row.health);

        Add(std::make_shared<ActionNodeMiteSetMaxLife>(swarm));
        EXPECT_EQ(AskedMax(*swarm), 6);
        EXPECT_EQ(life.GetMax(TYPE::HEALTH), 8);
        EXPECT_EQ(life.Get(TYPE::HEALTH), row.healed);
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSet Mites " + FullText(life)}));

        Fresh();
        Add(std::make_shared<ActionNodeMiteRemoveModelUpdateLife>(swarm));
        EXPECT_EQ(AskedMax(*swarm), 6);
        EXPECT_EQ(life.GetMax(TYPE::HEALTH), 8);
        EXPECT_EQ(life.Get(TYPE::HEALTH), row.healed);
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSet Mites " + FullText(life)}));
    }
}

// What is tested: removing a member model with and without running member sounds.
// Actions: a brood of 3 with two member sounds loses a member, then the sounds run out and
// another member goes.
// Expected: the member leaves the swarm at once; the first sound leaves the list at once and is
// stopped with a 1 s fade on the lane before the model is destroyed; without a sound only the
// model is destroyed.
TEST_F(SwarmLifeActionTest, ARemovedMemberStopsTheFirstMemberSoundAndIsDestroyed)
{
    Entities::NodeMites* swarm = Brood(3);
    ASSERT_NE(swarm, nullptr);
    auto first = std::make_shared<Brasswick::Sound::FmodEventInstance>();
    auto second = std::make_shared<Brasswick::Sound::FmodEventInstance>();
    swarm->mitesSFX = {first, second};
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> member(swarm->GetMiteModel(0));

    Add(std::make_shared<ActionNodeMiteRemoveModel>(swarm, member.Get()));
    EXPECT_EQ(swarm->GetMitesCount(), 2);
    EXPECT_EQ(swarm->mitesSFX, (std::vector<std::shared_ptr<Brasswick::Sound::FmodEventInstance>>{second}));
    const auto lane = lanes.Lane(LAYER::CHARACTER_1);
    ASSERT_EQ(lane.size(), 2u);
    auto* stop = lane[0].As<Blackbox::Steps::StepFmodEventInstanceStop>();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetInstance(), first.get());
    EXPECT_EQ(stop->GetFadeDuration(), 1.0f);
    EXPECT_NE(lane[1].As<Blackbox::Steps::StepGameObjectDestroy>(), nullptr);
    lanes.Frames(*app, 3);
    EXPECT_EQ(member.Get(), nullptr);

    swarm->mitesSFX.clear();
    Fresh();
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> next(swarm->GetMiteModel(0));
    Add(std::make_shared<ActionNodeMiteRemoveModel>(swarm, next.Get()));
    EXPECT_EQ(swarm->GetMitesCount(), 1);
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), (std::vector<std::string>{"StepGameObjectDestroy"}));
    lanes.Frames(*app, 3);
    EXPECT_EQ(next.Get(), nullptr);
}

// What is tested: the swarm's life actions without a swarm or without its definition.
// Actions: set the maximum and take a share off with no swarm; then on a brood whose entity
// lost its definition.
// Expected: one error each naming the action and the swarm; its life unchanged, nothing shown.
TEST_F(SwarmLifeActionTest, TheLifeActionsNameAMissingSwarmOrDefinition)
{
    {
        LogCapture log;
        Add(std::make_shared<ActionNodeMiteSetMaxLife>(nullptr));
        Add(std::make_shared<ActionNodeMiteRemoveModelUpdateLife>(nullptr));
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"ActionNodeMiteSetMaxLife: (none) has no life"}), 1);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"ActionNodeMiteRemoveModelUpdateLife: (none) has no life"}), 1);
        EXPECT_TRUE(lanes.All().empty());
    }
    Entities::NodeMites* swarm = Brood(3);
    ASSERT_NE(swarm, nullptr);
    auto data = std::dynamic_pointer_cast<Entities::NodeMitesData>(swarm->Data());
    auto* entity = dynamic_cast<Entities::VexilMite*>(data->entity);
    ASSERT_NE(entity, nullptr);
    const auto definition = entity->baseData;
    entity->baseData.reset();
    const int health = swarm->GetLife()->Get(TYPE::HEALTH);
    LogCapture log;
    Add(std::make_shared<ActionNodeMiteSetMaxLife>(swarm));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"ActionNodeMiteSetMaxLife: Mites has no swarm definition"}), 1);
    EXPECT_EQ(swarm->GetLife()->Get(TYPE::HEALTH), health);
    EXPECT_TRUE(lanes.All().empty());
    entity->baseData = definition;
}

} // namespace
} // namespace BattleActionTests
