// The fourth lord's room as the player meets it: the shipped room "Ashbarad_Boss" opened on its
// own as `cindral --open-scene` opens it, over the game's content read with its behaviour trees,
// up to its deployment.

#include "BattlePlayFixture.h"

#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarModel.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "tasks/exploration/Room.h"
#include "vfx/VFX.h"
#include "vfx/VFXAshbaradPillarLightningContainer.h"

#include <glm/geometric.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Entities::NodeAshbaradPillar;
using Dungeon::Entities::NodeVexilLordAshbarad;

class AshbaradRoomRoadTest : public BattlePlayFixture {
protected:
    AshbaradRoomRoadTest() { UseShippedScene("Ashbarad_Boss"); }


    static std::vector<NodeAshbaradPillar*> Pillars()
    {
        std::vector<NodeAshbaradPillar*> found;
        for (Dungeon::Entities::Node* node : Config::Search::Nodes.GetAll()) {
            auto* pillar = node ? node->GetGameObject()->GetComponent<NodeAshbaradPillar>() : nullptr;
            if (pillar) found.push_back(pillar);
        }
        return found;
    }
};

// What is tested: the room opened on its own and brought to its deployment.
// Actions: open the room, tick until the deployment waits and its light-up fades are over.
// Expected: the lord stays for the fight (the launch removes no boss as not yet woken) on cells
//   of the room's grid, whose corners lie on the floor; each of the three pillars stands on a
//   cell, lit (light at its authored intensity, idle glow playing) and linked by one lightning
//   running from the lord's origin to 1.1 above the pillar; the broken pillar stands dark,
//   without a pillar part or a link, its cell blocked; the room's load and set-up log no
//   warning or error.
TEST_F(AshbaradRoomRoadTest, AtTheDeploymentTheLordLinksItsThreePillarsAndTheBrokenOneStaysDark)
{
    OpenTheRoom("Ashbarad_Boss");
    if (HasFatalFailure()) return;
    // The game's configuration turns the log off as it loads; the test reads what the room says.
    ASSERT_GE(TickUntil([&] {
        Brasswick::Engine::Log::SetEnabled(true);
        return Deployment() != nullptr && !LoadingShown();
    }, 1800), 0) << log.Text();
    Tick(30);

    NodeVexilLordAshbarad* lord = Config::SearchINodeDestroyableFactory::GetNodeLordAshbarad();
    ASSERT_NE(lord, nullptr) << "the lord is still in the room at its deployment";
    const auto footprint = lord->GetGridNodes();
    EXPECT_EQ(footprint.size(), 4u) << "the lord's 2 x 2 cells";
    for (const auto* cell : footprint) EXPECT_NE(cell, nullptr) << "the lord stands on the room's grid";

    Dungeon::Grids::GridManager* grids = BattleManager::gridManager;
    ASSERT_NE(grids, nullptr);
    const Dungeon::Grids::Grid* grid = grids->GetGrid(Dungeon::Grids::GridManager::GRID::Grid_1x1);
    ASSERT_NE(grid, nullptr);
    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{0, 0}, {19, 0}, {0, 19}, {19, 19}}) {
        const Dungeon::Grids::GridNode* corner = grid->GetNode(x, z);
        ASSERT_NE(corner, nullptr) << x << ", " << z;
        EXPECT_TRUE(corner->Walkable()) << "the floor covers the grid's corner " << x << ", " << z;
    }

    const std::vector<NodeAshbaradPillar*> pillars = Pillars();
    ASSERT_EQ(pillars.size(), 3u);
    EXPECT_EQ(lord->CountVfxPillars(), 3u);
    const Transform* origin = lord->vfxAshbaradPillarBase.Get();
    ASSERT_NE(origin, nullptr);
    for (NodeAshbaradPillar* pillar : pillars) {
        SCOPED_TRACE(pillar->GetGameObject()->GetTransform().Parent()->GetGameObject()->Name());
        EXPECT_NE(pillar->GetGridNode(), nullptr) << "on the room's grid";
        const Dungeon::Entities::NodeAshbaradPillarModel* model = pillar->GetModel();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->lightGenerator.Get(), nullptr);
        EXPECT_FLOAT_EQ(model->lightGenerator->intensity, model->baseLightIntensity);
        EXPECT_GT(model->baseLightIntensity, 0.0f);
        ASSERT_NE(model->vfxIdle.Get(), nullptr);
        EXPECT_TRUE(model->vfxIdle->GetGameObject()->ActiveInHierarchy()) << "the idle glow plays";

        const Dungeon::Effects::VFXAshbaradPillarLightningContainer* link = lord->FindVfxPillar(pillar);
        ASSERT_NE(link, nullptr) << "linked to the lord";
        EXPECT_TRUE(link->IsPlaying());
        const glm::vec3 top = pillar->GetPosition() + glm::vec3(0.0f, NodeVexilLordAshbarad::kLinkHeight, 0.0f);
        EXPECT_NEAR(link->GetLength(), glm::distance(origin->Position(), top), 0.01f);
    }

    GameObject* broken = nullptr;
    for (GameObject* root : BattleManager::room->GetGameObject()->GetScene()->GetRootGameObjects()) {
        if (!broken) broken = root->FindChild("Template_1/BrokenPillar");
    }
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->ActiveInHierarchy()) << "the wreck stands in the room";
    EXPECT_TRUE(broken->GetComponentsInChildren<NodeAshbaradPillar>(true).empty()) << "a wreck, not a pillar to fight";
    const Dungeon::Grids::GridNode* under = grid->GetNode(broken->GetTransform().Position());
    ASSERT_NE(under, nullptr);
    EXPECT_FALSE(under->Walkable()) << "the wreck blocks its cell";

    // What the room and its lord and pillars say; the units' HUD lookups and the squad's model
    // speak for every room alike.
    int roomWarnings = 0;
    for (const auto& entry : log.entries) {
        if (entry.type != Brasswick::Engine::LogType::Warning) continue;
        if (entry.message.find("HUDEntityLife") != std::string::npos) continue;
        if (entry.message.find("HUDBuffList") != std::string::npos) continue;
        if (entry.message.find("Units/Forgewright") != std::string::npos) continue;
        ++roomWarnings;
    }
    EXPECT_EQ(roomWarnings, 0) << log.Text();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0) << log.Text();
}

} // namespace
} // namespace Cindral::Boot::MenuTests
