// The deployment window with the pointer on a commander who has bought three skills, as the
// player sees it with a mouse: its view shows its name over the summary of its disciplines.
// Photographed into a 1280x720 PNG in the folder CINDRAL_SCREENSHOT_DIR names (else in the
// temporary folder).

#include "hub/MissionSelectFixture.h"
#include "HubPhotos.h"
#include "ShippedConfigFields.h"

#include "entities/ForgewrightDataBase.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/UILibrary.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "platform/scene/FieldReader.h"
#include "saves/SaveDataStarholdTeam.h"

#include <filesystem>

namespace DeploymentCommanderViewPhotoTests {
namespace {

namespace H = Cindral::Hub;

using HubTests::UIStarholdWindowMission;
using Cindral::Dungeon::UI::ControllerManager;

// Adds nothing to its base and only gives this test a suite name of its own. The app, the content,
// the hub and the screen all come from MissionSelectTest.
class DeploymentCommanderViewPhotoTest : public HubTests::MissionSelectTest {};

TEST_F(DeploymentCommanderViewPhotoTest, HoveringACommanderShowsTheSummaryOfItsSkills)
{
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    // The component is made by hand and then filled from its fields in the shipped Config scene,
    // so the photograph uses the shipped values. The fields pointer is dereferenced below, hence
    // the assert before loading.
    auto* library = app->Scenes().GetSceneByName("Config")->CreateGameObject("UILibrary")->AddComponent<H::UILibrary>();
    const nlohmann::json* fields = HubTests::FindComponentFields(HubTests::ShippedConfigScene(), "UILibrary");
    ASSERT_NE(fields, nullptr);
    library->LoadFields(Brasswick::Engine::FieldReader(*fields, "Config.json, UILibrary"));
    cindral->skillTreeConfig = content.Named<H::SkillTree>("SkillTree_Default");
    cindral->forgewrightInfos.push_back(content.Named<H::ForgewrightInfo>("ForgewrightInfo_Ember"));
    // With the team emptied first, the commander pushed below is its only member, so the first
    // portrait taken later is the one with the bought skills.
    Hub().team->forgewrightsData.clear();
    auto commander = std::dynamic_pointer_cast<H::ForgewrightData>(
        H::EntityData::Create(content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren")));
    ASSERT_NE(commander, nullptr);
    // The tree is bound before GetSkillTree() is dereferenced on the next line.
    ASSERT_TRUE(commander->BindSkillTree());
    H::SkillTree& tree = *commander->GetSkillTree();
    // Each pair is a branch and a node index: the first node of branch 0, then the first two of
    // branch 2, one point each. The static_cast is unchecked, so these indices must stay on skill
    // nodes.
    for (auto [branch, node] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{2, 1}}) {
        static_cast<H::SkillTreeNodeSkill&>(*tree[branch].nodes[node]).AddPoint();
    }
    Hub().team->forgewrightsData.push_back(commander);

    UIStarholdWindowMission* screen = MakeScreen();
    ASSERT_NE(screen, nullptr);
    H::UIStarholdWindowDeployment* window = screen->DeploymentWindow();
    ASSERT_NE(window, nullptr);
    window->Populate(Offer("Mission_Sethnar_01"));
    window->Open(false);
    TickSeconds(*app, 0.5f);
    ASSERT_FALSE(window->Portraits().empty());
    // The hover is reported to the window directly, with no pointer moved. The half second of
    // frames that follows lets the view settle before the picture is taken.
    window->OnEntityHover(window->Portraits()[0]->Data());
    TickSeconds(*app, 0.5f);
    HubPhotos::Photograph(*app, HubPhotos::Folder(std::filesystem::temp_directory_path() / "cindral-shots"),
                          "hub-deployment-commander-headless.png");
}

} // namespace
} // namespace DeploymentCommanderViewPhotoTests
