// The skill-tree panel as a player reaches it from the team deck: the shipped boot, menu and hub
// scenes on a copy of the shipped content, the pointer through the platform's input layer. With
// CINDRAL_SCREENSHOT_DIR set, the panel with its level-up popup open is photographed there.

#include "HubRoadFixture.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightXP.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/StarholdSectorCustomization.h"
#include "hub/UISkillsMeta.h"
#include "hub/UIStarholdSkillTree.h"
#include "hub/UIStarholdSkillTreePopup.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "entities/CindralLibrary.h"
#include "platform/input/DeviceEvent.h"
#include "platform/render/Camera.h"
#include "saves/SaveDataStarholdTeam.h"
#include "ui/UIFixedItemContainer.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/UIPrefabItemContainer.h"
#include "ui/contexts/GameContextDungeonTutorial.h"
#include "ui/mission/UISkillButton.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using Brasswick::Engine::DeviceEvent;
using Brasswick::GameSystems::Contexts::GameContextSystem;

class HubSkillTreeRoadTest : public HubRoadTest {
protected:
    // A tutorial popup on top is read through, as a player presses its continue button.
    void ReadTutorials()
    {
        for (int i = 0; i < 8 && GameContextSystem::HasContext(Contexts::GameContextDungeonTutorial::Instance(), -1); ++i) {
            ClickOn(Find("StarholdUITablet", "TutorialPopups/TutoStoryPopup/Popup/View/Continue"));
            TickSeconds(0.5f);
        }
    }
};

// What: the first commander's first level bought on its skill tree.
// Actions: New game with the tutorial skipped, Team, a click on the first stand; the storage's
// skill-tree button, a click on the first Bastimer node, Buy in the popup.
// Expected: the popup names the level reached and the price; after Buy the price is paid once,
// the commander is a level up with the node's skill on the screen's skill bar, the panel is
// closed and the stand plays its level-up.
TEST_F(HubSkillTreeRoadTest, TheFirstCommanderBuysItsFirstLevel)
{
    ArriveOnTheShip();
    ClickOn(Hub("Nav/Team"));
    TickSeconds(1.5f);
    ReadTutorials();
    {
        Brasswick::Engine::Camera* eye = Brasswick::Engine::Camera::Main();
        ASSERT_NE(eye, nullptr);
        GameObject* stand = Ship("SectorTeam/Place1/TeamSlot1/Button");
        ASSERT_NE(stand, nullptr);
        const glm::vec3 at = eye->WorldToScreenPoint(stand->GetTransform().Position());
        Script().Queue(Time::FrameCount() + 1, DeviceEvent::MouseMoveTo({at.x, at.y}));
        Tick(3);
        Script().Click(Time::FrameCount() + 1, 0, {at.x, at.y});
        TickSeconds(1.5f);
    }
    ReadTutorials();
    auto* window = Hub("CustomizationScreen")->GetComponent<Hub::UIStarholdWindowCustomization>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Hub::UIStarhold::currentWindow, window);
    const auto commander = window->forgewrightData;
    ASSERT_NE(commander, nullptr);
    ASSERT_NE(commander->GetSkillTree(), nullptr);
    // The shipped commanders join at the level their definition gives.
    const int level = commander->level;

    ClickOn(Hub("CustomizationScreen/Storage/Body/Header/SkillTree"));
    TickSeconds(1.0f);
    ReadTutorials();
    Hub::UIStarholdSkillTree* panel = window->SkillTree();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetState(), UIPanel::STATE::OPEN);
    const auto columns = panel->Columns();
    ASSERT_FALSE(columns.empty());
    // Bastimer's first skill is one the skill bar shows.
    constexpr std::size_t kBastimer = 1;
    ASSERT_GT(columns.size(), kBastimer);
    GameObject* slot = columns[kBastimer]->Items().at(0)->GetGameObject();
    ASSERT_EQ(slot->ChildCount(), 1u) << "the first node's button";
    GameObject* node = slot->GetChild(0);
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const int price = library->forgewrightXpConfig->GetXPForNextLevel(level);
    const int owned = Hub::StarholdConfig::ResourceDataOwned();
    ASSERT_GE(owned, price) << "a new campaign pays the first level";
    EXPECT_EQ(node->GetComponent<Dungeon::UI::UISkillButton>()->GetState(), UIStateButton::STATE::NORMAL);

    ClickOn(node);
    TickSeconds(0.5f);
    ReadTutorials();
    Hub::UIStarholdSkillTreePopup* popup = panel->Popup();
    ASSERT_EQ(panel->PopupPanel()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(Text("CustomizationScreen/SkillTree/Popup/Body/Title"),
              I2LocalizationManager::TranslateAndFormat(Hub::UIStarholdSkillTreePopup::kTermTitle, {commander->GetName(), level + 1}));
    TickSeconds(1.5f);
    EXPECT_EQ(Text("CustomizationScreen/SkillTree/Popup/Body/Price/Counter/Label"), std::to_string(price));
    Photograph("skill-tree-headless.png");

    const auto skill = std::dynamic_pointer_cast<Hub::SkillTreeNodeSkill>(commander->GetSkillTree()->branches[kBastimer]->nodes[0]);
    ASSERT_NE(skill, nullptr);
    const std::size_t mark = Mark();
    ClickOn(Hub("CustomizationScreen/SkillTree/Popup/Body/Buy"));
    TickSeconds(0.5f);
    ReadTutorials();
    TickSeconds(1.0f);
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), owned - price);
    EXPECT_EQ(commander->level, level + 1);
    EXPECT_EQ(skill->GetSpentPoint(), 1);
    EXPECT_NE(popup, nullptr);
    const auto skills = commander->GetEquipedSkills();
    EXPECT_TRUE(std::any_of(skills.begin(), skills.end(), [&](const auto& each) {
        auto* instance = dynamic_cast<Dungeon::Data::SkillInstance*>(each.get());
        return instance && instance->GetRefSkill() == skill->GetSkillRef();
    })) << "the node's skill is the commander's";
    Hub::UISkillsMeta* bar = window->GetSkillsMeta();
    ASSERT_NE(bar, nullptr);
    bool onTheBar = false;
    for (Dungeon::UI::IBtnEquipment* button : bar->GetBtnEquipmentsSkills()) {
        const Dungeon::Data::ISkill* shown = button ? button->GetSkill() : nullptr;
        if (shown && shown->GetRefSkill() == skill->GetSkillRef()) onTheBar = true;
    }
    EXPECT_TRUE(onTheBar) << "the skill bar shows the new skill";
    EXPECT_NE(panel->GetState(), UIPanel::STATE::OPEN);
    EXPECT_NE(panel->PopupPanel()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_THAT(OneShots(mark), ::testing::Contains(std::string(Hub::StarholdSectorCustomization::kLevelUpSound)));
    EXPECT_EQ(std::count_if(skills.begin(), skills.end(), [&](const auto& each) {
                  auto* instance = dynamic_cast<Dungeon::Data::SkillInstance*>(each.get());
                  return instance && instance->GetRefSkill() == skill->GetSkillRef();
              }),
              1);
}

} // namespace
} // namespace Cindral::Boot::MenuTests
