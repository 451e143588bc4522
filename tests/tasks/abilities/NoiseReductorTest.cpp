#include "tasks/abilities/AbilityFixture.h"

#include "data/BuffDisableScan.h"
#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputManager.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/core/LogType.h"
#include "platform/render/Decal.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/abilities/TaskSkillNoiseReductorPrepare.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUITouchMessageShow.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDObject.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterMouse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <set>
#include <string>
#include <vector>

namespace NoiseReductorTests {

using namespace AbilityTests;
using ::testing::Contains;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillNoiseReductorPrepare;
using NoiseAim = std::shared_ptr<TaskSkillNoiseReductorPrepare>;
namespace Grids = Cindral::Dungeon::Grids;

// Aldren on (10, 5) facing +z with the fixture's warrior on (14, 5), and three more enemies, one
// on each other side of him: North on (10, 9), West on (6, 5) and South on (10, 1). The shape
// library names the cone decal's template and the effect library the reductor's effects.
class NoiseReductorTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        scene->CreateGameObject("ShapeLibrary")->AddComponent<Brasswick::Libraries::ShapeLibrary>()->prefabConeArea = "Decals/UnlitCone";
        Brasswick::Engine::GameObject* layer = scene->CreateGameObject("HUDObjects");
        layer->GetTransform().SetParent(&Cindral::Dungeon::UI::HUDManager::HUDWorld()->GetGameObject()->GetTransform(), false);
        layer->AddComponent<Cindral::Dungeon::UI::HUDObject>();
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        effects->vexilArea = "Effects/VFX/vexilArea";
        effects->genericDebuffAdded = "Effects/VFX/genericDebuffAdded";
        north = Enemy("North", 10, 9);
        west = Enemy("West", 6, 5);
        south = Enemy("South", 10, 1);
        ASSERT_TRUE(north && west && south);
    }

    static Cindral::Dungeon::UI::InputInterpreterGridNode* Cells()
    {
        return Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill,
                                                   Cindral::Dungeon::UI::InputInterpreterGridNode>();
    }
    std::vector<Step> PickCell(int x, int z)
    {
        Grids::GridNode* cell = walking->GetNode(x, z);
        EXPECT_NE(cell, nullptr);
        // A tap on the cell's centre as the battle's rig shows it, read by the skill context's mouse.
        const glm::vec2 at(rig->mainCamera.Get()->WorldToScreenPoint(cell->Position()));
        auto* mouse = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill,
                                                          Cindral::Dungeon::UI::InputInterpreterMouse>();
        EXPECT_NE(mouse, nullptr);
        if (!mouse) return {};
        return After([&] { mouse->OnLeftClickUpAsButton.Invoke(at); });
    }
    static std::set<std::string> Found(const TaskSkillNoiseReductorPrepare& aim)
    {
        std::set<std::string> names;
        if (!aim.GetSearch()) return names;
        for (const auto& info : aim.GetSearch()->GetTargets()) names.insert(Cindral::Config::NodeName::Of(info->GetTarget()));
        return names;
    }
    // The way the cone opens: its decal opens along its local X axis.
    static glm::vec3 Opening(const TaskSkillNoiseReductorPrepare& aim)
    {
        glm::vec3 axis = aim.GetConeShape()->GetGameObject()->GetTransform().TransformDirection(glm::vec3(1.0f, 0.0f, 0.0f));
        axis.y = 0.0f;
        return glm::normalize(axis);
    }
    // Its life known to the player: it has been in a main data-net range.
    static bool Revealed(const Entities::INodeDestroyable& unit) { return unit.GetHasBeenInMainLumivell(); }
    template <class T>
    static std::vector<std::string> UnitsOf(const std::vector<Step>& steps)
    {
        std::vector<std::string> names;
        for (const auto& step : Of<T>(steps)) names.push_back(Cindral::Config::NodeName::Of(step->GetNode()));
        return names;
    }

    Entities::NodeVexilWarrior* north = nullptr;
    Entities::NodeVexilWarrior* west = nullptr;
    Entities::NodeVexilWarrior* south = nullptr;
};

// What is tested: the area is first shown around Aldren, opening the way he faces, as the
// activation asks for a cell. Actions: start the reductor. Expected: the touch message; the
// search from his own cell looking ahead finds North only, selected with its scan text; the
// cells lit in the ally colour, none of his own; the cone on his cell in the ally colour,
// opening along +z, twice the reach of 8 long; no validate button before a pick.
TEST_F(NoiseReductorTest, TheAreaIsFirstShownAroundTheOwnerTheWayHeFaces)
{
    const NoiseAim aim = Start<TaskSkillNoiseReductorPrepare>("Noise Reductor");
    ASSERT_NE(aim, nullptr);
    const auto messages = Of<Cindral::Dungeon::Timelines::StepUITouchMessageShow>(kept);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->GetText(), "Tap a cell to place the area.");
    EXPECT_EQ(aim->GetHoveredNode(), commander->GetGridNode());
    EXPECT_EQ(Found(*aim), (std::set<std::string>{"North"}));
    EXPECT_THAT(Shown(kept), Contains("Text North -1.0 | Scan |  |  | "));
    EXPECT_THAT(UnitsOf<Cindral::Dungeon::Timelines::StepHUDINodeSelect>(kept), Contains("North"));
    EXPECT_TRUE(Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow>(kept).empty());

    const auto lit = Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(kept);
    ASSERT_FALSE(lit.empty());
    EXPECT_FALSE(lit.back()->GetNodes().empty());
    for (Grids::GridNode* own : commander->GetGridNodes()) EXPECT_EQ(lit.back()->GetNodes().count(own), 0u);
    for (const auto& [node, cell] : lit.back()->GetShown()) {
        ASSERT_TRUE(cell && cell->projection);
        EXPECT_EQ(cell->projection->color, Entities::ColorConstant::gridNodeAllyColor);
    }

    const auto* cone = aim->GetConeShape();
    ASSERT_NE(cone, nullptr);
    EXPECT_TRUE(cone->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(cone->GetGameObject()->GetTransform().LocalScale().x, 16.0f, 1e-5f);
    ASSERT_NE(cone->projection.Get(), nullptr);
    ASSERT_FALSE(cone->projection->properties.empty());
    EXPECT_EQ(cone->projection->properties[0].color, Entities::ColorConstant::gridNodeAllyColor);
    EXPECT_EQ(cone->GetGameObject()->GetTransform().Position(), commander->GetGridNode()->Position());
    EXPECT_GT(glm::dot(Opening(*aim), glm::vec3(0.0f, 0.0f, 1.0f)), 0.99f);
}

// What is tested: the area opens away from Aldren through the picked cell, and the decal shows
// the area the search uses. Actions: pick a cell two steps from him on each side in turn, then
// the first again. Expected: each pick finds the enemy on that side only, the validate button
// shown, the cone on the cell opening away from him; the same cell again opens it the same way.
TEST_F(NoiseReductorTest, EachPickedCellOpensTheAreaAwayFromTheOwner)
{
    const NoiseAim aim = Start<TaskSkillNoiseReductorPrepare>("Noise Reductor");
    ASSERT_NE(aim, nullptr);
    struct Row {
        int x, z;
        const char* found;
        glm::vec3 away;
    };
    const std::vector<Row> rows{{12, 5, "Warrior", {1, 0, 0}},
                                {10, 7, "North", {0, 0, 1}},
                                {8, 5, "West", {-1, 0, 0}},
                                {10, 3, "South", {0, 0, -1}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.found);
        const auto steps = PickCell(row.x, row.z);
        EXPECT_EQ(Found(*aim), (std::set<std::string>{row.found}));
        EXPECT_FALSE(Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow>(steps).empty());
        ASSERT_NE(aim->GetConeShape(), nullptr);
        EXPECT_EQ(aim->GetConeShape()->GetGameObject()->GetTransform().Position(), walking->GetNode(row.x, row.z)->Position());
        EXPECT_GT(glm::dot(Opening(*aim), row.away), 0.99f);
    }
    PickCell(12, 5);
    EXPECT_EQ(Found(*aim), (std::set<std::string>{"Warrior"}));
    EXPECT_GT(glm::dot(Opening(*aim), rows[0].away), 0.99f) << "a cell seen before opens the cone the same way";
}

// What is tested: the marks follow the search. Actions: pick the east cell, the same cell
// again, a cell that loses the warrior, two cells that both hold him, one that finds nothing;
// then validate. Expected: the same cell searches nothing again but offers the button
// again; a unit still found keeps its mark (no unselect), one that drops out is unselected;
// an empty area hides the button and a validation then only hides it, nothing used.
TEST_F(NoiseReductorTest, MarksFollowTheSearchAndAnEmptyAreaOffersNoUse)
{
    const NoiseAim aim = Start<TaskSkillNoiseReductorPrepare>("Noise Reductor");
    ASSERT_NE(aim, nullptr);
    PickCell(12, 5);
    const auto first = aim->GetSearch();
    const auto again = PickCell(12, 5);
    EXPECT_EQ(aim->GetSearch(), first) << "the same cell is not searched again";
    EXPECT_FALSE(Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow>(again).empty());

    // From (12, 8) the area opens away north-east: the warrior on (14, 5) drops out.
    const auto moved = PickCell(12, 8);
    EXPECT_EQ(Found(*aim).count("Warrior"), 0u);
    EXPECT_THAT(UnitsOf<Cindral::Dungeon::Timelines::StepHUDINodeUnSelect>(moved), Contains("Warrior"));

    PickCell(13, 5);
    EXPECT_EQ(Found(*aim), (std::set<std::string>{"Warrior"}));
    const auto stays = PickCell(11, 5);
    EXPECT_EQ(Found(*aim), (std::set<std::string>{"Warrior"}));
    EXPECT_THAT(UnitsOf<Cindral::Dungeon::Timelines::StepHUDINodeUnSelect>(stays), ::testing::Not(Contains("Warrior")))
        << "a unit found again keeps its mark";

    const auto empty = PickCell(29, 9);
    EXPECT_TRUE(Found(*aim).empty());
    EXPECT_FALSE(Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateHide>(empty).empty());
    const auto refused = PressValidate();
    EXPECT_FALSE(Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateHide>(refused).empty());
    EXPECT_EQ(Uses(), 0);
    EXPECT_NE(BlackboxManager::GetSubTask<TaskSkillNoiseReductorPrepare>(false), nullptr) << "the aim goes on";
}

// What is tested: the use. Actions: pick the east cell; validate. Expected, in order: Praying,
// 1.3 s, the reductor's sound on Aldren, the area effect at the cell scaled (2, 1, 2) for the
// reach of 8, the debuff effect on the warrior, 1.5 s, then the payment; the warrior's life
// known; one use.
TEST_F(NoiseReductorTest, TheUseRevealsTheFoundLivesAndIsPaidLast)
{
    const NoiseAim aim = Start<TaskSkillNoiseReductorPrepare>("Noise Reductor");
    ASSERT_NE(aim, nullptr);
    PickCell(12, 5);
    ASSERT_FALSE(Revealed(*warrior));
    const auto played = Shown(PressValidate());
    const std::string cell = LaneReader::Vector(walking->GetNode(12, 5)->Position());
    const std::vector<std::string> order{"Trigger Aldren Praying",
                                         "Wait 1.3",
                                         "Sound event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_NoiseReductor on Aldren",
                                         "Effect vexilArea",
                                         "Effect genericDebuffAdded",
                                         "Wait 1.5",
                                         "Paid"};
    // The payment closes the use: its refresh is the last one (a reveal refreshes the turn list too).
    int paid = -1;
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (played[i] == "Paid") paid = static_cast<int>(i);
    }
    int last = -1;
    for (const std::string& entry : order) {
        const int at = entry == "Paid" ? paid : IndexOf(played, entry);
        EXPECT_GT(at, last) << entry << " in " << ::testing::PrintToString(played);
        last = std::max(last, at);
    }
    EXPECT_NE(played[IndexOf(played, "Effect vexilArea")].find(cell), std::string::npos) << "at the picked cell";
    EXPECT_TRUE(Revealed(*warrior));
    EXPECT_EQ(Uses(), 1);

    bool scaled = false;
    for (const auto& effect : Of<Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFX>>(kept)) {
        const auto* vfx = effect->GetVfx();
        if (vfx && vfx->GetGameObject()->Name().find("vexilArea") != std::string::npos) {
            scaled = vfx->GetGameObject()->GetTransform().LocalScale() == glm::vec3(2.0f, 1.0f, 2.0f);
        }
    }
    EXPECT_TRUE(scaled) << "a reach of 8 is drawn (2, 1, 2)";
}

// What is tested: a unit holding the scan-disabling buff is found and marked but stays hidden.
// Actions: give South the cloak; pick (10, 3); validate. Expected: South found; after the use
// its life is still unknown.
TEST_F(NoiseReductorTest, ACloakedUnitStaysHidden)
{
    const auto cloak = content.Named<Cindral::Dungeon::Data::BuffDisableScan>("BuffDisableScan_Cloak");
    ASSERT_NE(cloak, nullptr);
    ASSERT_NE(south->GetBuffs().Add(cloak), nullptr);
    const NoiseAim aim = Start<TaskSkillNoiseReductorPrepare>("Noise Reductor");
    ASSERT_NE(aim, nullptr);
    PickCell(10, 3);
    ASSERT_EQ(Found(*aim), (std::set<std::string>{"South"}));
    PressValidate();
    EXPECT_EQ(Uses(), 1);
    EXPECT_FALSE(Revealed(*south));
}

// What is tested: a reductor whose rule is not a cone. Actions: start the test skill with a
// circle of 3; pick the east cell. Expected: one content error naming the skill and the field;
// no decal; the circle searched from the cell finds the warrior two cells away.
TEST_F(NoiseReductorTest, ARuleThatIsNotAConeIsAContentErrorAndSearchedAsItIs)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "abilities");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    const NoiseAim aim = Start<TaskSkillNoiseReductorPrepare>("Test Ability Noise Reductor Circle");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Test Ability Noise Reductor Circle", "targetInfos[0].areaRange"}), 1);
    PickCell(12, 5);
    EXPECT_EQ(aim->GetConeShape(), nullptr);
    EXPECT_EQ(Found(*aim), (std::set<std::string>{"Warrior"}));
}

} // namespace NoiseReductorTests
