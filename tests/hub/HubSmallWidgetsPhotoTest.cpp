// The hub's small widgets as a player with a mouse sees them, photographed into a 1280x720 PNG
// in the folder CINDRAL_SCREENSHOT_DIR names (else in the temporary folder): a mission's goal
// panel with its promised items, a commander's state row and experience gauge, its information
// panel with the summary of two disciplines, the green button and the hover hint held up.

#include "HubPhotos.h"
#include "HubSmallWidgetsScene.h"

#include "hub/Blueprint.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightXP.h"
#include "hub/MissionData.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdForgewrightXPGauge.h"
#include "hub/UIStarholdRewardForgewrightState.h"
#include "hub/UIStarholdRewardGoalPanel.h"
#include "platform/window/Screen.h"
#include "support/AppTicks.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

namespace HubSmallWidgetPhotoTests {
namespace {

namespace H = Cindral::Hub;
using Cindral::Dungeon::UI::ControllerManager;

class HubSmallWidgetsPhotoTest : public SaveTests::HubSmallWidgetsScene {
protected:
    HubSmallWidgetsPhotoTest()
    {
        Brasswick::Engine::Screen::SetResolution(1280, 720, false);
        Brasswick::Engine::Screen::Resized(1280, 720);
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    }
    ~HubSmallWidgetsPhotoTest() override { Brasswick::Engine::Screen::Reset(); }
};

TEST_F(HubSmallWidgetsPhotoTest, TheSmallWidgetsArePhotographedFilled)
{
    cindral->forgewrightInfos.push_back(content.Named<H::ForgewrightInfo>("ForgewrightInfo_Ember"));
    auto promised = Pending("Mission_Sethnar_01");
    promised->blueprintRewards = {content.Named<H::Blueprint>("Blueprint_ArcRifle")};
    promised->shipSkillRewards = {content.Named<H::ShipSkillAugmentCognitionGauge>("ShipSkill_CognitionLens")};
    At<H::UIStarholdRewardGoalPanel>("Goals/RewardGoalPanel")->Mission(promised->mission);

    auto commander = Commander();
    ASSERT_NE(commander, nullptr);
    H::SkillTree& tree = *commander->GetSkillTree();
    static_cast<H::SkillTreeNodeSkill&>(*tree[0].nodes[0]).AddPoint();
    static_cast<H::SkillTreeNodeSkill&>(*tree[2].nodes[0]).AddPoint();
    static_cast<H::SkillTreeNodeSkill&>(*tree[2].nodes[1]).AddPoint();
    commander->level = 2;
    commander->xp = 35;
    At<H::UIStarholdEntityInfo>("Info")->Populate(commander);
    auto* row = At<H::UIStarholdRewardForgewrightState>("Commander/RewardForgewrightState");
    row->Forgewright(commander);
    row->StartXPEffect(400, 420);
    At<H::UIStarholdForgewrightXPGauge>("Experience/ForgewrightXPGauge")->Populate(commander);
    PointAt("Hint");
    // The customisation test window, photographed on its own, would cover them.
    if (Brasswick::Engine::GameObject* window = Root("Canvas")) window->SetActive(false);
    TickSeconds(*app, 1.0f);
    HubPhotos::Photograph(*app, HubPhotos::Folder(folder.Path() / "shots"), "hub-small-widgets-headless.png");
}

} // namespace
} // namespace HubSmallWidgetPhotoTests
