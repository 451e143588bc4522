#include "ui/mission/MissionUIFixture.h"

#include "data/IEquipable.h"
#include "data/IEquipment.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "hub/UILibrary.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "ui/buttons/UIFullButtonConfig.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UISkillsPassiveContainer.h"
#include "ui/mission/UISkillsPassiveItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

using Cindral::Dungeon::Data::IEquipable;
using Cindral::Dungeon::Data::IEquipment;
using Cindral::Dungeon::Data::ISkill;
using Cindral::Dungeon::Data::Skill;
using Cindral::Dungeon::Data::SkillInstance;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UISkillsPassiveContainer;
using Cindral::Dungeon::UI::UISkillsPassiveItem;
using Cindral::Hub::UILibrary;

// A unit's equipped skills, as the list reads them.
class Equipped : public IEquipable {
public:
    std::vector<std::shared_ptr<ISkill>> skills;

    std::vector<std::shared_ptr<IEquipment>> GetEquipedEquipments() const override { return {}; }
    std::vector<std::shared_ptr<ISkill>> GetEquipedSkills() const override { return skills; }
};

// What the bus and the shared callbacks heard, in order.
struct Heard {
    std::vector<std::string> lines;
    ISkill* skill = nullptr;

    Heard()
    {
        InputEvents::OnBtnSkillPointerEnter.Listen({this, &Heard::Enter});
        InputEvents::OnBtnSkillPointerExit.Listen({this, &Heard::Exit});
    }
    ~Heard()
    {
        InputEvents::OnBtnSkillPointerEnter.Unlisten({this, &Heard::Enter});
        InputEvents::OnBtnSkillPointerExit.Unlisten({this, &Heard::Exit});
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Enter(ISkill* value)
    {
        skill = value;
        lines.emplace_back("bus enter");
    }
    void Exit(ISkill* value)
    {
        skill = value;
        lines.emplace_back("bus exit");
    }
};

// The configuration scenes (with the UI library) and a canvas holding two passive lists: one
// with the shipped item template, one without a template.
class PassiveListTest : public MissionUITest {
protected:
    PassiveListTest() : MissionUITest(false)
    {
        for (const std::string& error : content.result.errors) ADD_FAILURE() << error;
        list = app.Scenes().LoadScene("TestPassiveList", Engine::LoadSceneMode::Additive);
        EXPECT_NE(list, nullptr);
        app.Tick();
    }
    ~PassiveListTest() override
    {
        UISkillsPassiveItem::onHover.reset();
        UISkillsPassiveItem::onExit.reset();
    }

    Engine::GameObject* At(std::string_view path)
    {
        Engine::GameObject* found = list ? list->GetRootGameObjects().front()->FindChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    UISkillsPassiveContainer& Container(std::string_view path = "Passives")
    {
        return *At(path)->GetComponent<UISkillsPassiveContainer>();
    }
    std::shared_ptr<ISkill> Make(const std::string& asset)
    {
        auto skill = content.Named<Skill>(asset);
        EXPECT_NE(skill, nullptr) << asset;
        return std::make_shared<SkillInstance>(skill, false);
    }
    // The live items under the list, in order.
    std::vector<UISkillsPassiveItem*> Items(std::string_view path = "Passives")
    {
        std::vector<UISkillsPassiveItem*> items;
        Engine::GameObject* owner = At(path);
        for (std::size_t index = 0; index < owner->ChildCount(); ++index) {
            Engine::GameObject* child = owner->GetChild(index);
            if (child->IsDestroyPending()) continue;
            if (auto* item = child->GetComponent<UISkillsPassiveItem>()) items.push_back(item);
        }
        return items;
    }

    static void Pointer(UISkillsPassiveItem& item, bool enter)
    {
        Engine::PointerEventData data;
        if (enter) {
            Engine::ExecuteEvents::Execute(item.GetGameObject(), data, &Engine::IPointerEnterHandler::OnPointerEnter);
        } else {
            Engine::ExecuteEvents::Execute(item.GetGameObject(), data, &Engine::IPointerExitHandler::OnPointerExit);
        }
    }

    Engine::Scene* list = nullptr;
};

bool Same(const Engine::Color& a, const Engine::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// What: the list shows a unit's displayed passives only.
// Actions: populate with hidden, active and displayed passives mixed; populate again with one.
// End state: one item per displayed passive, in the unit's order; the second fill replaces the first.
TEST_F(PassiveListTest, OnlyDisplayedPassivesGetAnItemInTheUnitsOrder)
{
    Equipped unit;
    unit.skills = {Make("Test Passive Hidden"), Make("Test Passive Bastimer"), Make("Test Passive Active Neighbour"),
                   Make("Test Passive Troop Orvandel"), nullptr, Make("Test Passive Support")};
    Container().Populate(&unit);
    app.Tick();
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->GetSkill(), unit.skills[1].get());
    EXPECT_EQ(items[1]->GetSkill(), unit.skills[3].get());
    EXPECT_EQ(items[2]->GetSkill(), unit.skills[5].get());

    Equipped other;
    other.skills = {Make("Test Passive Kyrathi")};
    Container().Populate(&other);
    app.Tick();
    items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetSkill(), other.skills[0].get());
    EXPECT_EQ(At("Passives")->ChildCount(), 1u) << "the first fill's items are gone";

    // No template: a warning naming the field, no item; Initialize hides the list.
    Container("PassivesWithoutItem").Populate(&unit);
    EXPECT_TRUE(Items("PassivesWithoutItem").empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"PassivesWithoutItem", "prefabItem"}), 1);
    Container().Initialize();
    EXPECT_FALSE(At("Passives")->ActiveSelf());
}

// What: an item's dress. Actions: list a discipline passive and a troop-and-discipline one.
// End state: icon in the pair's main colour, background in its secondary one, the passive look's
// sprites on background, border and halo, and the skill's own icon.
TEST_F(PassiveListTest, AnItemTakesItsColourPairThePassiveLookAndTheSkillsIcon)
{
    const UILibrary& library = *UILibrary::Instance();
    ASSERT_NE(library.skillPassive, nullptr);
    Equipped unit;
    unit.skills = {Make("Test Passive Bastimer"), Make("Test Passive Troop Orvandel")};
    Container().Populate(&unit);
    app.Tick();
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    const std::vector<const Cindral::Scene::ColorPair*> pairs{&library.Bastimer, &library.Orvandel};
    for (std::size_t index = 0; index < items.size(); ++index) {
        SCOPED_TRACE(index);
        Engine::GameObject& item = *items[index]->GetGameObject();
        const auto image = [&](const char* part) { return item.FindChild(part)->GetComponent<Engine::Image>(); };
        EXPECT_TRUE(Same(image("Icon")->GetColor(), pairs[index]->mainColor));
        EXPECT_TRUE(Same(image("Background")->GetColor(), pairs[index]->secondaryColor));
        EXPECT_EQ(image("Background")->SpriteName(), library.skillPassive->background);
        EXPECT_EQ(image("Border")->SpriteName(), library.skillPassive->border);
        EXPECT_EQ(image("Halo")->SpriteName(), library.skillPassive->halo);
    }
    EXPECT_EQ(items[0]->GetGameObject()->FindChild("Icon")->GetComponent<Engine::Image>()->SpriteName(),
              "sprites/skills/stride.png");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// What: hovering an item. Actions: enter and exit with the shared callbacks set, after the screen
// let go of them, and once the skill is gone.
// End state: the bus first, then the callback; nothing from released callbacks; nothing at all
// for a gone skill.
TEST_F(PassiveListTest, HoverRaisesTheBusThenTheSharedCallbacksWhileTheirScreenHoldsThem)
{
    Heard heard;
    Equipped unit;
    unit.skills = {Make("Test Passive Bastimer")};
    Container().Populate(&unit);
    app.Tick();
    ASSERT_EQ(Items().size(), 1u);
    UISkillsPassiveItem& item = *Items()[0];

    ISkill* hovered = nullptr;
    auto onHover = std::make_shared<const UISkillsPassiveItem::HoverCallback>([&](ISkill* skill) {
        hovered = skill;
        heard.lines.emplace_back("onHover");
    });
    auto onExit = std::make_shared<const UISkillsPassiveItem::ExitCallback>([&] { heard.lines.emplace_back("onExit"); });
    UISkillsPassiveItem::onHover = onHover;
    UISkillsPassiveItem::onExit = onExit;

    Pointer(item, true);
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"bus enter", "onHover"}));
    EXPECT_EQ(heard.skill, unit.skills[0].get());
    EXPECT_EQ(hovered, unit.skills[0].get());
    Pointer(item, false);
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"bus exit", "onExit"}));

    // The screen is disabled: it lets go of its callbacks.
    onHover.reset();
    onExit.reset();
    Pointer(item, true);
    Pointer(item, false);
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"bus enter", "bus exit"}));

    // The unit despawned: the item shows nothing and raises nothing.
    unit.skills.clear();
    EXPECT_EQ(item.GetSkill(), nullptr);
    Pointer(item, true);
    item.Exit();
    EXPECT_TRUE(heard.Take().empty());
}

} // namespace
} // namespace MissionUITests
