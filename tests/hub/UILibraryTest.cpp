/*
 * Checks which templates and colours the hub's UI library hands out for a given input device,
 * skill or tooltip request, and what instantiating a template does. The tests reach the library
 * through its static instance, so each must have its scenes loaded before asking for it. Tests
 * that compare template names load an extra scene first, while the colour and instantiation tests
 * use the library of the configuration scenes. The controller override is static state shared with
 * the library's getters, so it is set before the getter that depends on it.
 */
#include "ui/mission/MissionUIFixture.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "hub/SkillTree.h"
#include "hub/UILibrary.h"
#include "platform/util/Color.h"
#include "scene/ColorPair.h"
#include "ui/buttons/UIFullButtonConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HubTests {
namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::Data::Skill;
using Cindral::Dungeon::Data::SkillInstance;
using Cindral::Hub::SkillTree;
using Cindral::Hub::UILibrary;
using Cindral::Scene::ColorPair;
using Cindral::Dungeon::UI::ControllerManager;
using ControllerType = ControllerManager::CONTROLLER_TYPE;

// The configuration scenes with their UI library; the device test scene adds a library whose
// template slots all name distinct templates.
class UILibraryTest : public MissionUITests::MissionUITest {
protected:
    UILibraryTest() : MissionUITest(false)
    {
        // These failures are non-fatal: the test body still runs, with the content errors listed
        // ahead of whatever they cause.
        for (const std::string& error : content.result.errors) ADD_FAILURE() << error;
    }

    UILibrary& Library()
    {
        UILibrary* library = UILibrary::Instance();
        // Throwing ends the test here, since a reference cannot stand for a missing library.
        if (!library) throw std::runtime_error("no UI library woke");
        return *library;
    }
    UILibrary& DeviceLibrary()
    {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
        // return one. The tick runs a frame before the instance is read again.
        EXPECT_NE(app.Scenes().LoadScene("TestUILibraryDevices", Engine::LoadSceneMode::Additive), nullptr);
        app.Tick();
        return Library();
    }
    std::shared_ptr<SkillInstance> Make(const std::string& asset)
    {
        auto skill = content.Named<Skill>(asset);
        EXPECT_NE(skill, nullptr) << asset;
        return std::make_shared<SkillInstance>(skill, false);
    }
};

// Exact comparison of all four channels, alpha included, so colours that are merely close count as
// different.
bool Same(const Engine::Color& a, const Engine::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(UILibraryTest, TheDeviceGettersGiveTheConsoleFormsUnderGamepadAndTouch)
{
    UILibrary& library = DeviceLibrary();
    struct Row {
        ControllerType device;
        std::string life, infos, log;
    };
    // The mouse row differs from the others in all three columns, so a getter that ignored the
    // device would fail at least one row.
    const std::vector<Row> rows{
        {ControllerType::MOUSE, "HUD/ElementEntityLife", "UI/WindowLoadGameItem", "UI/WindowSaveGameItem"},
        {ControllerType::GAMEPAD, "HUD/ElementEntityLifeConsole", "UI/WindowLoadGameItemEmpty", "UI/WindowSaveGameItemEmpty"},
        {ControllerType::TOUCH, "HUD/ElementEntityLifeConsole", "UI/WindowLoadGameItemEmpty", "UI/WindowSaveGameItemEmpty"},
    };
    for (const Row& row : rows) {
        // The same library object serves all the rows, so the getters must look at the device on
        // every call and not once at load.
        ControllerManager::SetOverrideControllerType(row.device);
        SCOPED_TRACE(static_cast<int>(row.device));
        EXPECT_EQ(library.PrefabHudEntityLife(), row.life);
        EXPECT_EQ(library.PrEquipmentInfos(), row.infos);
        EXPECT_EQ(library.PrBtnSkillLog(), row.log);
    }
}

TEST_F(UILibraryTest, TheSkillTooltipFormFollowsBattleTemplateAndOverride)
{
    UILibrary& library = DeviceLibrary();
    struct Row {
        std::string given;
        bool overrideMobileSkillTree;
        bool inBattle;
        std::string expected;
    };
    // Battle wins over everything: the first two rows differ in template and override yet expect
    // the same result. Outside battle the override matters only for BuffInfo, giving BtnEquipment
    // with it and MouseInfoLine without it, while ControllerHelper comes back unchanged either
    // way.
    const std::vector<Row> rows{
        {"UI/BuffInfo", false, true, "UI/BtnSkill"},
        {"UI/ControllerHelper", true, true, "UI/BtnSkill"},
        {"UI/BuffInfo", true, false, "UI/BtnEquipment"},
        {"UI/BuffInfo", false, false, "UI/MouseInfoLine"},
        // Another folder, same object name: the same template to the lookup.
        {"UI/Hub/BuffInfo", true, false, "UI/BtnEquipment"},
        {"UI/ControllerHelper", true, false, "UI/ControllerHelper"},
        {"UI/ControllerHelper", false, false, "UI/ControllerHelper"},
        {"", true, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given + (row.overrideMobileSkillTree ? " override" : "") + (row.inBattle ? " battle" : ""));
        EXPECT_EQ(library.GetPrBtnSkillInfo(row.given, row.overrideMobileSkillTree, row.inBattle), row.expected);
    }
}

TEST_F(UILibraryTest, ColourPairsGoByDisciplineFirstThenTroopThenAttackElseSupport)
{
    UILibrary& library = Library();
    // The shipped pairs must differ, or the table below would prove nothing.
    const std::vector<const ColorPair*> all{&library.Attack,    &library.Support,   &library.Troop,
                                            &library.Farwender, &library.Bastimer,  &library.Orvandel,
                                            &library.Quillmond, &library.Tallowain, &library.Ardelion,
                                            &library.Kyrathi};
    for (std::size_t a = 0; a < all.size(); ++a) {
        // Starting at a + 1 compares each couple once, 45 checks for the ten pairs, and never a
        // pair with itself.
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            // Two pairs may share one colour; they fail only when both the main and the secondary
            // match.
            EXPECT_FALSE(Same(all[a]->mainColor, all[b]->mainColor) && Same(all[a]->secondaryColor, all[b]->secondaryColor))
                << a << " and " << b;
        }
    }

    struct Row {
        std::string skill;
        const ColorPair* expected;
    };
    // The Troop Orvandel row proves the order, as it expects the discipline's pair and not the
    // troop's.
    const std::vector<Row> rows{
        {"Test Passive Farwender", &library.Farwender}, {"Test Passive Bastimer", &library.Bastimer},
        {"Test Passive Orvandel", &library.Orvandel},   {"Test Passive Quillmond", &library.Quillmond},
        {"Test Passive Tallowain", &library.Tallowain}, {"Test Passive Ardelion", &library.Ardelion},
        {"Test Passive Kyrathi", &library.Kyrathi},     {"Test Passive Troop", &library.Troop},
        {"Test Passive Troop Orvandel", &library.Orvandel},
        {"Test Passive Melee", &library.Attack},        {"Test Passive Ranged", &library.Attack},
        {"Test Passive Support", &library.Support},     {"Test Passive Hidden", &library.Support},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        auto skill = Make(row.skill);
        // Addresses are compared, so the library must return its own member; a copy with equal
        // colours would fail.
        EXPECT_EQ(&library.GetColorPair(skill.get()), row.expected);
    }
    // The typed null selects the skill overload, which falls back to Support.
    EXPECT_EQ(&library.GetColorPair(static_cast<const Cindral::Dungeon::Data::ISkill*>(nullptr)), &library.Support);

    // The order matters: each position is the numeric value of the discipline, from 0 for
    // Farwender to 6 for Kyrathi.
    const std::vector<const ColorPair*> byDiscipline{&library.Farwender, &library.Bastimer,  &library.Orvandel,
                                                     &library.Quillmond, &library.Tallowain, &library.Ardelion,
                                                     &library.Kyrathi};
    for (int value = 0; value < 9; ++value) {
        SCOPED_TRACE(value);
        // Values 7 and 8 lie past the list and expect null: this overload returns a pointer and
        // has no Support fallback.
        const ColorPair* expected = value < 7 ? byDiscipline[static_cast<std::size_t>(value)] : nullptr;
        EXPECT_EQ(library.GetColorPair(static_cast<SkillTree::TYPE>(value)), expected);
    }
}

TEST_F(UILibraryTest, TheShippedLibraryHasBothSkillLooksAndAnUnsetTemplateFailsNamingItsField)
{
    UILibrary& library = Library();
    // ASSERT here, because the background comparison dereferences both looks.
    ASSERT_NE(library.skillActive, nullptr);
    ASSERT_NE(library.skillPassive, nullptr);
    EXPECT_NE(library.skillActive->background, library.skillPassive->background);

    EXPECT_EQ(library.Instantiate(library.prCostHandler, nullptr), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"prCostHandler", "not set"}), 1);
    // Fixes the device so that the getter gives the plain form and not the console one.
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    Engine::GameObject* life = library.Instantiate(library.PrefabHudEntityLife(), nullptr);
    ASSERT_NE(life, nullptr);
    // The object carries only the last part of the template's path, "HUD/ElementEntityLife".
    EXPECT_EQ(life->Name(), "ElementEntityLife");
}

} // namespace
} // namespace HubTests
