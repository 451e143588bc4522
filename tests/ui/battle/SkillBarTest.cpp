#include "ui/mission/MissionUIFixture.h"

#include "data/ActionErrorConfig.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipable.h"
#include "data/IEquipmentInfo.h"
#include "data/ISkillInfo.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "hub/SLOT.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIObjectPool.h"
#include "saves/ConfigLibrary.h"
#include "support/LogCapture.h"
#include "ui/battle/UISkillsDungeon.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UISkills.h"
#include "ui/battle/UIWeapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

namespace Data = Cindral::Dungeon::Data;
using Cindral::Dungeon::UI::IBtnEquipment;
using Cindral::Dungeon::UI::UISkills;
using Cindral::Dungeon::UI::UIWeapon;
using Cindral::Hub::SLOT;

// A unit reduced to what the bar reads: its equipped skills in order.
class Holder : public Data::IEquipable {
public:
    std::vector<std::shared_ptr<Data::IEquipment>> GetEquipedEquipments() const override { return equipments; }
    std::vector<std::shared_ptr<Data::ISkill>> GetEquipedSkills() const override { return skills; }
    std::vector<std::shared_ptr<Data::IEquipment>> equipments;
    std::vector<std::shared_ptr<Data::ISkill>> skills;
};

// A button that records what the bar asks of it; put on a slot frame's own object or a run-time
// button's root, it is the one the bar finds first.
class SpyButton : public Engine::Component, public IBtnEquipment {
public:
    Engine::GameObject* GetGameObject() const override { return Component::GetGameObject(); }
    void Initialize(Data::IEquipment*, Data::ISkill* bound) override { skill = bound; }
    void Empty() override {}
    Data::ISkill* GetSkill() const override { return skill; }
    void Enable() override { calls.push_back("Enable"); }
    void Disable() override { calls.push_back("Disable"); }
    void Focus() override { calls.push_back("Focus"); }
    void Blur() override { calls.push_back("Blur"); }
    void Trigger() override {}
    void Refresh() override { calls.push_back("Refresh"); }
    Data::ISkill* skill = nullptr;
    std::vector<std::string> calls;
};

// Same: on the item the previous skill was put on.
enum class Kind { None, Troop, Commander, Same };

class SkillBarTest : public MissionUITest {
protected:
    void SetUp() override
    {
        ASSERT_NE(scene, nullptr);
        bar = UIManager::GetUI<UISkills>();
        ASSERT_NE(bar, nullptr);
        // The bar's screen starts hidden; the tests look at the bar itself.
        for (Engine::GameObject* at = bar->GetGameObject(); at; at = at->Parent()) at->SetActive(true);
        bar->Show();
        Frames(1);
    }

    // A run-time skill of the content asset on an item of the kind (none, a troop's weapon, a
    // commander's item in the slot), kept by the holder.
    Data::ISkill* Add(const std::string& name, Kind kind = Kind::None, SLOT slot = SLOT::NONE)
    {
        std::shared_ptr<Data::EquipmentInstance> item;
        if (kind == Kind::Same) {
            EXPECT_FALSE(holder.equipments.empty());
            if (!holder.equipments.empty()) item = std::dynamic_pointer_cast<Data::EquipmentInstance>(holder.equipments.back());
        } else if (kind != Kind::None) {
            const auto asset = content.Named<Data::Equipment>(kind == Kind::Troop ? "TestBar Troop Weapon" : "TestBar Commander Item");
            EXPECT_NE(asset, nullptr);
            item = std::make_shared<Data::EquipmentInstance>(asset, false);
            item->GetInfo().Slot(slot);
            holder.equipments.push_back(item);
        }
        const auto asset = content.Named<Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(item.get(), nullptr);
        holder.skills.push_back(skill);
        return skill.get();
    }
    // The skill on each hotkey index, as the content name ("" for none).
    std::vector<std::string> Indices() const
    {
        std::vector<std::string> found;
        for (int index = 0; index < UISkills::BUTTON_COUNT; ++index) {
            IBtnEquipment* button = bar->GetBtnEquipment(index);
            const Data::ISkill* skill = button ? button->GetSkill() : nullptr;
            found.push_back(skill ? skill->GetRefSkill()->name : std::string());
        }
        return found;
    }
    static Engine::UIObjectPool& Pool(std::unique_ptr<Engine::UIObjectPool> Brasswick::Libraries::ConfigLibrary::*pool)
    {
        return *(Brasswick::Libraries::ConfigLibrary::Instance()->*pool);
    }
    SpyButton* SpyOn(Engine::GameObject* object, Data::ISkill* skill)
    {
        auto* spy = object->AddComponent<SpyButton>();
        spy->skill = skill;
        return spy;
    }

    UISkills* bar = nullptr;
    Holder holder;
};

struct RefreshCase {
    const char* name;
    std::vector<std::tuple<const char*, Kind, SLOT>> skills;
    std::vector<std::string> indices;
};

// What is tested: which button each equipped skill fills.
// Actions: for each row, the holder's skills in order, then Refresh.
// Expected: the skill on hotkey indices 0 to 9.
TEST_F(SkillBarTest, RefreshFillsTheSlotOfEachDisplayedSkill)
{
    const std::string item = "Test Bar Item";
    const std::vector<RefreshCase> cases = {
        {"commander slots, HEAD none",
         {{"Test Bar Item", Kind::Commander, SLOT::HANDS}, {"Test Bar Item", Kind::Commander, SLOT::WEAPON_LEFT},
          {"Test Bar Item", Kind::Commander, SLOT::WEAPON_RIGHT}, {"Test Bar Item", Kind::Commander, SLOT::BACKPACK_1},
          {"Test Bar Item", Kind::Commander, SLOT::BACKPACK_2}, {"Test Bar Item", Kind::Commander, SLOT::BACKPACK_3},
          {"Test Bar Item", Kind::Commander, SLOT::TENTACLE_LEFT}, {"Test Bar Item", Kind::Commander, SLOT::TENTACLE_RIGHT},
          {"Test Bar Item Late", Kind::Commander, SLOT::HEAD}},
         {item, item, item, item, item, item, item, item, "", ""}},
        {"filters: hidden, not an action, no main bar",
         {{"Test Bar Hidden", Kind::None, SLOT::NONE}, {"Test Bar Not Action", Kind::None, SLOT::NONE},
          {"Test Bar No Main Bar", Kind::None, SLOT::NONE}, {"Test Bar Free A", Kind::None, SLOT::NONE}},
         {"", "", "", "", "", "", "", "", "Test Bar Free A", ""}},
        {"three without equipment",
         {{"Test Bar Free A", Kind::None, SLOT::NONE}, {"Test Bar Free B", Kind::None, SLOT::NONE},
          {"Test Bar Free C", Kind::None, SLOT::NONE}},
         {"", "", "", "", "", "", "", "", "Test Bar Free A", "Test Bar Free B"}},
        {"troop base attacks",
         {{"Test Bar Troop Ranged", Kind::Troop, SLOT::NONE}, {"Test Bar Troop Other", Kind::Troop, SLOT::NONE},
          {"Test Bar Troop Melee", Kind::Troop, SLOT::NONE}},
         {"Test Bar Troop Melee", "Test Bar Troop Ranged", "", "", "", "", "", "", "", ""}},
        {"troop attack typed both",
         {{"Test Bar Troop Both", Kind::Troop, SLOT::NONE}},
         {"Test Bar Troop Both", "Test Bar Troop Both", "", "", "", "", "", "", "", ""}},
        {"two on one slot",
         {{"Test Bar Item", Kind::Commander, SLOT::BACKPACK_2}, {"Test Bar Item Late", Kind::Commander, SLOT::BACKPACK_2}},
         {"", "", "", "", "Test Bar Item Late", "", "", "", "", ""}},
        {"two skills of one item: the first on its slot, the second on a run-time button",
         {{"Test Bar Item", Kind::Commander, SLOT::BACKPACK_1}, {"Test Bar Item Late", Kind::Same, SLOT::NONE},
          {"Test Bar Free A", Kind::None, SLOT::NONE}},
         {"", "", "", "Test Bar Item", "", "", "", "", "Test Bar Item Late", "Test Bar Free A"}},
        {"nothing displayable", {{"Test Bar Hidden", Kind::None, SLOT::NONE}}, std::vector<std::string>(10)},
    };
    EXPECT_EQ(Indices(), std::vector<std::string>(10)) << "before the first Refresh";
    for (const RefreshCase& row : cases) {
        SCOPED_TRACE(row.name);
        holder = Holder();
        for (const auto& [name, kind, slot] : row.skills) Add(name, kind, slot);
        bar->Refresh(&holder);
        EXPECT_EQ(Indices(), row.indices);
        EXPECT_EQ(bar->GetBtnEquipment(-1), nullptr);
        EXPECT_EQ(bar->GetBtnEquipment(10), nullptr);
    }
}

// What is tested: the slot mapping binds the item's own skill, and the run-time buttons come
// from and go back to the configuration's pool.
// Actions: a commander's item at HANDS and three skills without equipment; Refresh; Refresh
// again with nothing; Refresh with the three again, then Hide.
// Expected: slot 0 holds the item's skill; three pooled buttons under the skills container (all
// three made, two reachable); each Refresh and the Hide return them.
TEST_F(SkillBarTest, RunTimeButtonsArePooledAndReturnedByEveryRefreshAndHide)
{
    Data::ISkill* hands = Add("Test Bar Item", Kind::Commander, SLOT::HANDS);
    for (const char* name : {"Test Bar Free A", "Test Bar Free B", "Test Bar Free C"}) Add(name);
    Engine::UIObjectPool& pool = Pool(&Brasswick::Libraries::ConfigLibrary::poolPrBtnSkill);
    const std::size_t before = pool.ActiveCount();

    bar->Refresh(&holder);
    ASSERT_NE(bar->GetBtnEquipment(0), nullptr);
    EXPECT_EQ(bar->GetBtnEquipment(0)->GetSkill(), hands);
    EXPECT_EQ(bar->GetBtnEquipmentsSkills().size(), 3u);
    EXPECT_EQ(bar->GetAvailableBtnEquipments().size(), 4u);
    EXPECT_EQ(pool.ActiveCount(), before + 3);

    Holder empty;
    bar->Refresh(&empty);
    EXPECT_EQ(pool.ActiveCount(), before);
    EXPECT_EQ(Indices(), std::vector<std::string>(10));

    bar->Refresh(&holder);
    EXPECT_EQ(pool.ActiveCount(), before + 3);
    bar->Hide();
    EXPECT_EQ(pool.ActiveCount(), before);
    EXPECT_EQ(bar->GetBtnEquipment(8), nullptr) << "a button back in the pool";
    EXPECT_NE(bar->GetBtnEquipment(0), nullptr) << "Hide keeps the slot buttons";
    EXPECT_TRUE(bar->GetPivot()->ActiveSelf()) << "Hide leaves the pivot";
}

// What is tested: the melee-engagement message and Hide.
// Actions: show it as disabled, as will-be-disabled, hide it; show it, then Hide the bar.
// Expected: the box shows the term's text each time; hidden by both.
TEST_F(SkillBarTest, TheMeleeMessageShowsItsTermAndHideHidesIt)
{
    Engine::GameObject* box = bar->GetAggroMeleeContainer();
    Engine::Label* text = bar->GetAggroMeleeText();
    ASSERT_TRUE(box && text);
    bar->ShowAggroMeleeDisable();
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(text->Text(), Cindral::Boot::I2LocalizationManager::TranslateAndFormat("UI/AggroMeleeWeaponDisabled"));
    bar->ShowAggroMeleeWillDisable();
    EXPECT_EQ(text->Text(), Cindral::Boot::I2LocalizationManager::TranslateAndFormat("UI/AggroMeleeWeaponWillDisabled"));
    EXPECT_NE(text->Text(), "UI/AggroMeleeWeaponWillDisabled") << "the term is translated";
    bar->HideAggroMelee();
    EXPECT_FALSE(box->ActiveSelf());
    bar->ShowAggroMeleeDisable();
    bar->Hide();
    EXPECT_FALSE(box->ActiveSelf());
}

// What is tested: Enable and Disable reach only the run-time buttons (a list picks among them);
// Focus and Blur reach the slot buttons too.
// Actions: a commander's item at HANDS and two skills without equipment, each button spied;
// Disable with free A's skill listed and the slot's; Enable without a list; Focus the slot's
// skill; Blur.
// Expected: A disabled, B untouched, the slot untouched; both run-time buttons enabled; the slot
// focused alone; every button blurred.
TEST_F(SkillBarTest, EnableAndDisableLeaveSlotButtonsWhileFocusAndBlurReachThem)
{
    Data::ISkill* hands = Add("Test Bar Item", Kind::Commander, SLOT::HANDS);
    Data::ISkill* freeA = Add("Test Bar Free A");
    Data::ISkill* freeB = Add("Test Bar Free B");
    bar->Refresh(&holder);
    SpyButton* slot = SpyOn(bar->GetWeapon(0)->GetGameObject(), hands);
    const std::vector<IBtnEquipment*> runTime = bar->GetBtnEquipmentsSkills();
    ASSERT_EQ(runTime.size(), 2u);
    SpyButton* a = SpyOn(runTime[0]->GetGameObject()->Parent(), freeA);
    SpyButton* b = SpyOn(runTime[1]->GetGameObject()->Parent(), freeB);

    bar->Disable({freeA, hands});
    EXPECT_EQ(a->calls, std::vector<std::string>{"Disable"});
    EXPECT_TRUE(b->calls.empty());
    EXPECT_TRUE(slot->calls.empty());
    bar->Enable();
    EXPECT_EQ(a->calls.back(), "Enable");
    EXPECT_EQ(b->calls, std::vector<std::string>{"Enable"});
    EXPECT_TRUE(slot->calls.empty());

    for (SpyButton* spy : {slot, a, b}) spy->calls.clear();
    bar->Focus(hands);
    EXPECT_EQ(slot->calls, std::vector<std::string>{"Focus"});
    EXPECT_TRUE(a->calls.empty() && b->calls.empty());
    bar->Blur();
    for (SpyButton* spy : {slot, a, b}) EXPECT_EQ(spy->calls.back(), "Blur");

}

// What is tested: the top-left filled button.
// Actions: no button; then items at HANDS, WEAPON_LEFT and WEAPON_RIGHT with their frames placed:
// the melee frame lowest and rightmost, the left weapon highest, the right one as high; the right
// one 0.4 left of the left one, then 0.6; then the melee frame leftmost though lowest.
// Expected: none; the left weapon's frame (first of the highest); still it; then the right one's;
// then the melee frame's (more than 0.5 left wins over height).
TEST_F(SkillBarTest, TheFirstAvailableSkillIsTheHighestThenTheLeftmost)
{
    EXPECT_EQ(bar->GetFirstAvailableSkill(), nullptr);
    Add("Test Bar Item", Kind::Commander, SLOT::HANDS);
    Add("Test Bar Item", Kind::Commander, SLOT::WEAPON_LEFT);
    Add("Test Bar Item", Kind::Commander, SLOT::WEAPON_RIGHT);
    bar->Refresh(&holder);
    Engine::GameObject* melee = bar->GetWeapon(0)->GetGameObject();
    Engine::GameObject* left = bar->GetWeapon(1)->GetGameObject();
    Engine::GameObject* right = bar->GetWeapon(2)->GetGameObject();
    melee->GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    left->GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
    right->GetTransform().SetPosition({20.0f, 5.0f, 0.0f});
    EXPECT_EQ(bar->GetFirstAvailableSkill(), left);
    right->GetTransform().SetPosition({9.6f, 5.0f, 0.0f});
    EXPECT_EQ(bar->GetFirstAvailableSkill(), left);
    right->GetTransform().SetPosition({9.4f, 5.0f, 0.0f});
    EXPECT_EQ(bar->GetFirstAvailableSkill(), right);
    melee->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(bar->GetFirstAvailableSkill(), melee);
}

// What is tested: what is missing gives no button and says what it is.
// Actions: Refresh a bar made without its fields with an item at HANDS and a skill without
// equipment; the real bar's melee frame without its button, then with the skill-button pool
// gone, each with the same skills.
// Expected: no button each time, with a warning naming the slot field, the frame or the pool.
TEST_F(SkillBarTest, AnUnsetSlotAFrameWithoutButtonOrAMissingPoolWarnsAndGivesNoButton)
{
    Add("Test Bar Item", Kind::Commander, SLOT::HANDS);
    Add("Test Bar Free A");
    LogCapture log;

    auto* bare = scene->CreateGameObject("BareBar")->AddComponent<Cindral::Dungeon::UI::UISkillsDungeon>();
    bare->Refresh(&holder);
    EXPECT_EQ(bare->GetBtnEquipment(0), nullptr);
    EXPECT_EQ(bare->GetBtnEquipment(8), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"BareBar", "'weaponMelee'", "not set"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"BareBar", "'skillsContainer'"}), 1);

    Engine::GameObject* frame = bar->GetWeapon(0)->GetGameObject();
    Engine::GameObject::Destroy(frame->FindChild("Button"));
    Frames(1);
    bar->Refresh(&holder);
    EXPECT_EQ(bar->GetBtnEquipment(0), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'weaponMelee'", "'WeaponMelee'", "no equipment button"}), 1);

    auto& pool = Brasswick::Libraries::ConfigLibrary::Instance()->poolPrBtnSkill;
    std::unique_ptr<Engine::UIObjectPool> kept = std::move(pool);
    bar->Refresh(&holder);
    pool = std::move(kept);
    EXPECT_EQ(bar->GetBtnEquipment(8), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'poolPrBtnSkill'"}), 1);
}

// What is tested: the slot shine follows the listed skills.
// Actions: items at HANDS and WEAPON_LEFT; shine the HANDS skill's slots for 0.3 s; stop all,
// then 0.25 s.
// Expected: the melee frame's highlight lit, the left one's still dark; both dark after the stop.
TEST_F(SkillBarTest, ShiningLightsTheFramesOfTheListedSkillsUntilStopped)
{
    Data::ISkill* hands = Add("Test Bar Item", Kind::Commander, SLOT::HANDS);
    Add("Test Bar Item", Kind::Commander, SLOT::WEAPON_LEFT);
    bar->Refresh(&holder);
    Engine::Image* melee = bar->GetWeapon(0)->GetImgShining();
    Engine::Image* left = bar->GetWeapon(1)->GetImgShining();
    ASSERT_TRUE(melee && left);
    bar->StartShiningAllSkills({hands});
    Seconds(0.3f);
    EXPECT_GT(melee->GetColor().a, 0.9f);
    EXPECT_EQ(left->GetColor().a, 0.0f);
    bar->StopShiningAllSkills();
    Seconds(0.25f);
    EXPECT_EQ(melee->GetColor().a, 0.0f);
    EXPECT_EQ(left->GetColor().a, 0.0f);
}

class SkillBarGaugeTest : public SkillBarTest {
protected:
    std::vector<Engine::Color> Points(UIWeapon& frame) const
    {
        std::vector<Engine::Color> colours;
        Engine::GameObject* container = frame.GetVessantContainer();
        for (std::size_t index = 0; index < container->ChildCount(); ++index) {
            Engine::GameObject* point = container->GetChild(index);
            if (point->ActiveSelf()) colours.push_back(point->GetComponent<Engine::Image>()->GetColor());
        }
        return colours;
    }
};

// What is tested: the weapon-spirit gauge and its angry glow.
// Actions: a spirit weapon of capacity 4 at level 2, no skill; at level 4 with a skill that
// cannot be executed; at 4 with one that can, then time passes.
// Expected: two red then two black points; four red, the glow hidden at alpha 0; the glow shown,
// pulsing from 0 to 1 in 0.3 s and back; every refill returns its points to the pool first.
TEST_F(SkillBarGaugeTest, TheGaugeShowsTheLevelOutOfTheCapacityAndGlowsWhenAngryAndUsable)
{
    const auto asset = content.Named<Data::Equipment>("TestBar Spirit Blade");
    ASSERT_NE(asset, nullptr);
    auto blade = std::make_shared<Data::EquipmentInstance>(asset, false);
    blade->Initialize(nullptr);
    const auto spirit = blade->Get<Data::EquipmentBehaviourVessant>();
    const auto record = blade->GetData<Data::EquipmentBehaviourVessantData>();
    ASSERT_TRUE(spirit && record);
    UIWeapon& frame = *bar->GetWeapon(0);
    Engine::Image* glow = frame.GetImgVessantShining();
    ASSERT_NE(glow, nullptr);
    Engine::UIObjectPool& pool = Pool(&Brasswick::Libraries::ConfigLibrary::poolPrUiWeaponVessant);
    const std::size_t before = pool.ActiveCount();
    const Engine::Color red = UIWeapon::kPointFull;
    const Engine::Color black = UIWeapon::kPointEmpty;

    record->spiritLevel = 2;
    frame.SetVessantWeapon(blade.get(), spirit.get(), nullptr);
    EXPECT_TRUE(frame.GetVessantRoot()->ActiveSelf());
    EXPECT_EQ(Points(frame), (std::vector<Engine::Color>{red, red, black, black}));
    EXPECT_EQ(pool.ActiveCount(), before + 4);

    Data::ISkill* blocked = Add("Test Bar Free A");
    blocked->GetData()->cooldown = 2;
    ASSERT_NE(blocked->GetInfo()->CanExecute(false), Data::ActionErrorConfig::ERROR::NONE);
    record->spiritLevel = 4;
    frame.SetVessantWeapon(blade.get(), spirit.get(), blocked);
    EXPECT_EQ(Points(frame), (std::vector<Engine::Color>{red, red, red, red}));
    EXPECT_EQ(pool.ActiveCount(), before + 4) << "the old points went back first";
    EXPECT_FALSE(glow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(glow->GetColor().a, 0.0f);
    Seconds(0.2f);
    EXPECT_EQ(glow->GetColor().a, 0.0f);

    Data::ISkill* ready = Add("Test Bar Free B");
    ASSERT_EQ(ready->GetInfo()->CanExecute(false), Data::ActionErrorConfig::ERROR::NONE);
    frame.SetVessantWeapon(blade.get(), spirit.get(), ready);
    EXPECT_TRUE(glow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(glow->GetColor().a, 0.0f);
    // Sampled every frame: full, empty again, full again, one back-and-forth in 0.6 s.
    std::vector<float> turns;
    bool rising = true;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        const float alpha = glow->GetColor().a;
        if (rising && alpha > 0.95f) turns.push_back(Engine::Time::FrameCount()), rising = false;
        else if (!rising && alpha < 0.05f) turns.push_back(Engine::Time::FrameCount()), rising = true;
    }
    ASSERT_EQ(turns.size(), 3u) << "it pulses back and forth";
    EXPECT_NEAR(turns[2] - turns[0], 18.0f, 1.0f) << "0.3 s each way at 30 frames a second";

    record->spiritLevel = 3;
    frame.SetVessantWeapon(blade.get(), spirit.get(), ready);
    EXPECT_FALSE(glow->GetGameObject()->ActiveSelf()) << "not angry below the capacity";
    EXPECT_EQ(Points(frame), (std::vector<Engine::Color>{red, red, red, black}));
}

} // namespace
} // namespace MissionUITests
