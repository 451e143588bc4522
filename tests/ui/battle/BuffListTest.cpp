// The buff list beside the skill bar, over the turn-order bar's stage (commander Aldren of the
// shipped content, English) with the configuration's row pool on the shipped row template.

#include "ui/battle/TurnOrderFixture.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/SkillContainer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIObjectPool.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameStateConfig.h"
#include "ui/battle/UIWeapon.h"
#include "ui/mission/UIBuffInfo.h"
#include "ui/mission/UIBuffInfoContainer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace BuffListTests {
namespace {

namespace UI = Cindral::Dungeon::UI;
namespace Data = Cindral::Dungeon::Data;
namespace Engine = Brasswick::Engine;
using Cindral::Boot::GameStateConfig;
using Cindral::Dungeon::UI::UIManager;
using DECREASE = Data::Buff::DECREASE_BEHAVIOUR;

class BuffListTest : public TurnOrderTests::TurnOrderFixture {
protected:
    void SetUp() override
    {
        TurnOrderFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* config = scene->CreateGameObject("Config")->AddComponent<Brasswick::Libraries::ConfigLibrary>();
        config->poolPrBuffInfo = std::make_unique<Engine::UIObjectPool>("UI/BuffInfo");
        list = UIManager::GetUI<UI::UIBuffInfoContainer>();
        ASSERT_NE(list, nullptr);
        // The list is the skill bar's; the bar stands shown as in a battle.
        for (Engine::GameObject* at = list->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
        // Aldren starts bare: the tests give what the list reads.
        for (const auto& skill : commander->Record().skills.GetEnabledSkills()) commander->Record().skills.Disable(skill);
        commander->GetBuffs() = Data::BuffContainer();
    }

    // A held copy of the content buff with that many turns left.
    std::shared_ptr<Data::Buff> Hold(std::string_view type, const std::string& name, int turns,
                                     DECREASE decrease = DECREASE::END_TURN)
    {
        const auto asset = std::dynamic_pointer_cast<Data::Buff>(content.registry.FindByName(type, name));
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto held = commander->GetBuffs().Add(asset);
        EXPECT_NE(held, nullptr) << name;
        if (!held) return nullptr;
        held->nbTurn = turns;
        held->decreaseBehaviour = decrease;
        return held;
    }

    // The list's rows in order, as the player reads them: name, "[turns]" when counted, and the
    // description after a bar.
    struct Row {
        std::string name;
        std::string turns;
        std::string description;
        bool icon = false;
        UI::UIBuffInfo* row = nullptr;
    };
    std::vector<Row> Rows() const
    {
        std::vector<Row> rows;
        Engine::GameObject& owner = *list->GetGameObject();
        for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
            Engine::GameObject* child = owner.GetChild(i);
            if (!child->ActiveSelf()) continue;
            auto* info = child->GetComponent<UI::UIBuffInfo>();
            if (!info) continue;
            Row row;
            row.row = info;
            row.name = info->BuffName()->Text();
            row.description = info->BuffDescription()->Text();
            row.icon = info->Icon()->GetGameObject()->ActiveSelf();
            const bool counted = info->RemainingTurn()->GetGameObject()->ActiveSelf();
            EXPECT_EQ(counted, info->RemainingTurnIcon()->GetGameObject()->ActiveSelf()) << "count and its icon together";
            if (counted) row.turns = info->RemainingTurn()->Text();
            rows.push_back(row);
        }
        return rows;
    }
    static float Y(const Engine::Component* part) { return part->GetTransform()->Position().y; }
    void Show() { list->Populate(dynamic_cast<Cindral::Dungeon::Entities::INodeBuffable*>(commander)); }

    UI::UIBuffInfoContainer* list = nullptr;
};

// What is tested: the rows of a unit with buffs shown and hidden and a passive skill.
// Actions: hold a 1-turn buff, a hidden one and a 3-turn one (newest last); equip a described
//   passive; show the list.
// Expected: three rows, the buffs newest first with "3" and "1", their names from the buffs;
//   then the passive with the translated name, each description line ended by a line feed,
//   its icon, and no count.
TEST_F(BuffListTest, ShownBuffsCountTheirTurnsAndPassivesFollowWithoutCount)
{
    ASSERT_TRUE(Hold("BuffPlayerOnly", "BuffPlayerOnly_Watchfire", 1));
    ASSERT_TRUE(Hold("BuffGeneric", "BuffGeneric_Blessing", 2));
    ASSERT_TRUE(Hold("BuffAggro", "BuffAggro_Provoke", 3));
    ASSERT_EQ(commander->GetBuffs().GetList().size(), 3u);
    Give("Test Passive Described");
    Show();
    app->Tick();

    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Provoke");
    EXPECT_EQ(rows[0].turns, "3");
    EXPECT_EQ(rows[1].name, "Watchfire");
    EXPECT_EQ(rows[1].turns, "1");
    EXPECT_EQ(rows[2].name, "Vigil");
    EXPECT_EQ(rows[2].description, "Always active: the unit keeps watch.\nVigil\n");
    EXPECT_TRUE(rows[2].icon);
    EXPECT_EQ(rows[2].turns, "") << "a passive counts no turns";
    EXPECT_GT(Y(rows[0].row), Y(rows[1].row)) << "top to bottom";

    // A passive without description or icon behaviour: empty texts, no icon square.
    Give("Test Passive Bare");
    Show();
    const std::vector<Row> again = Rows();
    ASSERT_EQ(again.size(), 4u) << "the list rebuilt, not added to";
    EXPECT_EQ(again[2].name + again[2].description, "");
    EXPECT_FALSE(again[2].icon);
}

// What is tested: when a row shows the turns left, with rows reused from the pool.
// Actions: show a 2-turn buff that ends on the next base attack, then the same buff at 0 turns,
//   then at 2 turns as a plain end-of-turn buff; between each, the list is filled again.
// Expected: no count for the base attack nor for 0 turns; the row the pool hands back for the
//   last fill is the same object and shows "2" again.
TEST_F(BuffListTest, ARowReusedFromThePoolCountsAgainWhenItsBuffHasTurns)
{
    struct Case {
        const char* name;
        int turns;
        DECREASE decrease;
        const char* shown;
    };
    const Case cases[] = {
        {"wears off on the next base attack", 2, DECREASE::BASE_ATTACK, ""},
        {"no turn left", 0, DECREASE::END_TURN, ""},
        {"permanent", -1, DECREASE::END_TURN, ""},
        {"two turns left", 2, DECREASE::END_TURN, "2"},
    };
    const auto held = Hold("BuffAggro", "BuffAggro_Provoke", 0);
    ASSERT_TRUE(held);
    UI::UIBuffInfo* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        held->nbTurn = c.turns;
        held->decreaseBehaviour = c.decrease;
        Show();
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].turns, c.shown);
        if (!first) first = rows[0].row;
        EXPECT_EQ(rows[0].row, first) << "the pooled row is reused";
    }
    list->Hide();
    EXPECT_FALSE(list->GetGameObject()->ActiveSelf());
}

// What is tested: which passive skills the list explains, in the hub and in a mission.
// Actions: for each row, equip that one skill in that game state and show the list.
// Expected: a hidden passive never; a hub-only passive only in the hub; a skill that is not a
//   passive never; a plain passive in both.
TEST_F(BuffListTest, PassivesAreListedByTheirTypeAndTheGameState)
{
    struct Case {
        const char* skill;
        bool inHub;
        bool listed;
    };
    const Case cases[] = {
        {"Test Passive Hidden", false, false},  {"Test Passive Hidden", true, false},
        {"Test Passive Hub Only", false, false}, {"Test Passive Hub Only", true, true},
        {"Test Face Aimed", false, false},       {"Test Face Aimed", true, false},
        {"Test Passive Described", false, true}, {"Test Passive Described", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + (c.inHub ? " in the hub" : " in a mission"));
        for (const auto& skill : commander->Record().skills.GetEnabledSkills()) commander->Record().skills.Disable(skill);
        Give(c.skill);
        GameStateConfig::Current(c.inHub ? GameStateConfig::meta : GameStateConfig::dungeon);
        Show();
        EXPECT_EQ(Rows().size(), c.listed ? 1u : 0u);
    }
}

// What is tested: the rows' gamepad links, set a frame after they are asked for.
// Actions: show a one-row list; for each row of the table, put one slot frame at that offset
//   from the row's control and ask for the links.
// Expected: nothing changes before the next frame; then a frame 2.5 above is the up target and
//   one 3.5 above is not; below likewise; a frame 500 to the right is the right target; the row's
//   control is in explicit mode with no other target.
TEST_F(BuffListTest, RowsLinkToTheNearestSlotFramesAFrameLater)
{
    ASSERT_TRUE(Hold("BuffAggro", "BuffAggro_Provoke", 3));
    // Only the frames placed here stand: the skill bar's own frames are put away.
    for (UI::UIWeapon* own : UIManager::canvas->GetGameObject()->GetComponentsInChildren<UI::UIWeapon>(true)) {
        own->GetGameObject()->SetActive(false);
    }
    Show();
    app->Tick();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    Engine::Selectable* control = rows[0].row->GamepadSelectable();
    ASSERT_NE(control, nullptr);
    const glm::vec3 at = control->GetTransform()->Position();

    enum class Side { None, Up, Down, Right };
    struct Case {
        const char* name;
        glm::vec3 offset;
        Side expected;
    };
    const Case cases[] = {
        {"2.5 above", {0, 2.5f, 0}, Side::Up},
        {"3.5 above", {0, 3.5f, 0}, Side::None},
        {"2.5 below", {0, -2.5f, 0}, Side::Down},
        {"far right", {500, 0, 0}, Side::Right},
    };
    Engine::GameObject* holder = list->GetGameObject()->Parent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* frame = scene->CreateGameObject(std::string("Frame ") + c.name);
        frame->SetParent(holder, false);
        frame->AddComponent<UI::UIWeapon>();
        auto* button = frame->AddComponent<Engine::Button>();
        frame->GetTransform().SetPosition(at + c.offset);
        control->SetNavigation({});
        list->RefreshNavigation();
        EXPECT_NE(control->GetNavigation().mode, Engine::Navigation::Mode::Explicit) << "not before the next frame";
        app->Tick();
        const Engine::Navigation& links = control->GetNavigation();
        EXPECT_EQ(links.mode, Engine::Navigation::Mode::Explicit);
        EXPECT_EQ(links.selectOnUp.Get(), c.expected == Side::Up ? button : nullptr);
        EXPECT_EQ(links.selectOnDown.Get(), c.expected == Side::Down ? button : nullptr);
        EXPECT_EQ(links.selectOnRight.Get(), c.expected == Side::Right ? button : nullptr);
        EXPECT_EQ(links.selectOnLeft.Get(), nullptr);
        Engine::GameObject::DestroyImmediate(frame);
    }
}

} // namespace
} // namespace BuffListTests
