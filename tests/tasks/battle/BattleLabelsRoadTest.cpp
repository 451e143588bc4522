#include "WeaponStageRoadFixture.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "entities/Forgewright.h"
#include "entities/NodeHUD.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/hud/HUDFOVDistance.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <regex>

namespace BattleLabelsRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace UI = Cindral::Dungeon::UI;
using SkillType = Cindral::Dungeon::Data::SkillBehaviourType::TYPE;

// Aldren beside the west pylon, the drudge behind him, the two warriors six cells east; the
// units with the node HUD their shipped templates give them.
class BattleLabelsRoadTest : public WeaponStageRoadFixture {
protected:
    bool GivesInterfaceHud() const override { return false; }

    using BattleRoadFixture::ScreenOf;
    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen = Brasswick::Engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static E::NodeHUD* HudOf(E::INode* unit)
    {
        E::Node* node = unit ? unit->Get() : nullptr;
        return node ? node->GetHud() : nullptr;
    }
    static bool Is(Cindral::Dungeon::Data::ISkill* skill, SkillType type)
    {
        const auto types = skill ? skill->Get<Cindral::Dungeon::Data::SkillBehaviourType>() : nullptr;
        return types && types->Is(type);
    }
};

// What is tested: the distance labels a player sees on choosing where Aldren moves.
// Actions: the warriors' first turn; at Aldren's control a click on the free cell (4, 3), two
//   cells south of him (the move preview's selection); the frame photographed; then a click on
//   the selection's Cancel button.
// Expected: each warrior's distance label is shown on the warrior's screen anchor, reading the
//   distance in metres to the tenth, in view; its icons are at most three, a melee attack only
//   first, the others ranged attacks of Aldren's; after Cancel every label is hidden;
//   battle-distance-headless.png written.
TEST_F(BattleLabelsRoadTest, ASelectedCellShowsTheWarriorsDistancesAndTheSkillsThatReach)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    auto* touch = UI::UIManager::GetUI<UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);

    PointAt(ScreenOf(At({4, 3})->Position()), true);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    ASSERT_TRUE(touch->IsValidateShown()) << "the click selected the cell";

    for (E::INode* warrior : {static_cast<E::INode*>(warriorA), static_cast<E::INode*>(warriorB)}) {
        SCOPED_TRACE(warrior->Get()->GetGameObject()->Name());
        E::NodeHUD* hud = HudOf(warrior);
        ASSERT_TRUE(hud && hud->uiHud.Get()) << "the shipped warrior has its interface HUD";
        auto* distance = hud->GetHud<UI::HUDFOVDistance>();
        ASSERT_NE(distance, nullptr);
        EXPECT_TRUE(distance->GetGameObject()->ActiveInHierarchy()) << "shown, on the anchor over the warrior";
        EXPECT_EQ(distance->GetGameObject()->GetComponentInParent<UI::UIHud>(true), hud->uiHud.Get());
        ASSERT_NE(distance->DistanceText(), nullptr);
        EXPECT_TRUE(std::regex_match(distance->DistanceText()->Text(), std::regex(R"(\d+(\.\d)? m)"))) << distance->DistanceText()->Text();
        EXPECT_FALSE(distance->FovNot()->ActiveSelf()) << "measured from the selected cell: in view";
        const auto shown = distance->ShownSkills();
        EXPECT_LE(shown.size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i > 0) EXPECT_TRUE(Is(shown[i], SkillType::ATTACK_RANGE)) << "after the melee attack only ranged ones";
            EXPECT_TRUE(Is(shown[i], SkillType::ATTACK_MELEE) || Is(shown[i], SkillType::ATTACK_RANGE));
        }
    }
    Capture("battle-distance-headless.png");

    Brasswick::Engine::GameObject* cancel = touch->GetGameObject()->FindChild("BtnCancel");
    ASSERT_NE(cancel, nullptr);
    ClickOn(*cancel);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    for (E::INode* warrior : {static_cast<E::INode*>(warriorA), static_cast<E::INode*>(warriorB)}) {
        auto* distance = HudOf(warrior)->GetHud<UI::HUDFOVDistance>();
        EXPECT_FALSE(distance->GetGameObject()->ActiveSelf()) << warrior->Get()->GetGameObject()->Name() << ": the selection is cancelled";
    }
}

} // namespace
} // namespace BattleLabelsRoadTests
