#include "HubRootFixture.h"

#include "hub/StarholdConfig.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdNav.h"
#include "hub/UIStarholdNavButton.h"
#include "hub/UIStarholdResources.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/UIStarholdWindowShop.h"
#include "hub/UIStarholdWindowTeam.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdStory.h"
#include "ui/UIActionQueue.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <tuple>

namespace HubRootTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Brasswick::Engine::Color;
using Brasswick::Engine::LogType;
using Hub::UIStarhold;
using Hub::UIStarholdNav;
using Hub::UIStarholdNavButton;

constexpr const char* kGlitch = "event:/SFX/Glitch/M_HUB_Glitch";
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The shipped interface scene with its bar shown.
class NavigationTest : public HubRootTest {
protected:
    NavigationTest()
    {
        LoadRoot();
        nav = UIStarhold::uiNav.Get();
        if (nav) nav->Show();
        Recorder().Clear();
    }

    // Every one-shot played, in order, as "path on object".
    std::vector<std::string> OneShots()
    {
        std::vector<std::string> found;
        for (const auto& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShotAttached || call.kind == Engine::AudioCall::Kind::OneShot) {
                found.push_back(call.path + " on " + call.attachedObject);
            }
        }
        return found;
    }
    static std::string Looks(const UIStarholdNavButton& button)
    {
        const Engine::Label* label = button.btnLabel.Get();
        const Engine::Image* rollover = button.btnImageRollover.Get();
        std::string text = !label ? "no label" : label->GetColor() == kWhite ? "white" : label->GetColor() == kBlack ? "black" : "other";
        if (!rollover || !rollover->GetGameObject()->ActiveSelf()) return text + " / hidden";
        const Color color = rollover->GetColor();
        if (color.r != 1.0f || color.g != 1.0f || color.b != 1.0f) return text + " / tinted";
        return text + " / " + std::to_string(static_cast<int>(color.a * 255.0f + 0.5f));
    }
    int SelectedCount() const
    {
        int count = 0;
        for (auto* button : {nav->btnMission.Get(), nav->btnShop.Get(), nav->btnTeam.Get()}) count += button->IsSelected();
        return count;
    }

    UIStarholdNav* nav = nullptr;
    Engine::PointerEventData data;
};

// What is tested: the shipped buttons find their rollover and label, open the screens their
// sectors name, and start unselected in the normal look.
TEST_F(NavigationTest, TheShippedButtonsStartNormalWithTheirRolloverAndLabel)
{
    ASSERT_NE(nav, nullptr);
    const std::tuple<UIStarholdNavButton*, UIStarholdNav::NAV_SECTOR, const char*> buttons[] = {
        {nav->btnMission.Get(), UIStarholdNav::NAV_SECTOR::MISSION, "UI/HubNavMissions"},
        {nav->btnShop.Get(), UIStarholdNav::NAV_SECTOR::SHOP, "UI/HubNavResearch"},
        {nav->btnTeam.Get(), UIStarholdNav::NAV_SECTOR::TEAM, "UI/HubNavTeam"}};
    for (const auto& [button, sector, term] : buttons) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->GetGameObject()->Name());
        EXPECT_EQ(button->navSector, sector);
        ASSERT_NE(button->btnImageRollover.Get(), nullptr);
        EXPECT_EQ(button->btnImageRollover->GetGameObject()->Name(), "Rollover");
        ASSERT_NE(button->btnLabel.Get(), nullptr);
        // The label is translated: its text is the term's English, never the term itself.
        const auto* localized = button->btnLabel->GetGameObject()->GetComponent<Brasswick::Engine::LocalizedText>();
        ASSERT_NE(localized, nullptr);
        EXPECT_EQ(localized->Term(), term);
        EXPECT_NE(button->btnLabel->Text(), term);
        EXPECT_FALSE(button->btnLabel->Text().empty());
        EXPECT_FALSE(button->IsSelected());
        EXPECT_EQ(Looks(*button), "white / hidden");
    }
}

// What is tested: the looks under the pointer for an unselected and a selected button, and that
// only entering an unselected button plays the rollover sound.
TEST_F(NavigationTest, ThePointerGivesEachLookAndLeavesTheSelectedButtonAlone)
{
    ASSERT_NE(nav, nullptr);
    UIStarholdNavButton* button = nav->btnTeam.Get();
    using Step = std::function<void(UIStarholdNavButton&, Engine::PointerEventData&)>;
    const Step enter = [](UIStarholdNavButton& b, Engine::PointerEventData& d) { b.OnPointerEnter(d); };
    const Step exit = [](UIStarholdNavButton& b, Engine::PointerEventData& d) { b.OnPointerExit(d); };
    const Step down = [](UIStarholdNavButton& b, Engine::PointerEventData& d) { b.OnPointerDown(d); };
    const Step up = [](UIStarholdNavButton& b, Engine::PointerEventData& d) { b.OnPointerUp(d); };
    const std::string rollover = std::string("event:/UI/M_UI_SFX_Starhold_MenuRollover on ") + "Team";
    const struct {
        const char* name;
        bool selected;
        Step step;
        std::string looks;
        bool rolloverSound;
    } cases[] = {
        {"enter", false, enter, "black / 128", true},
        {"exit", false, exit, "white / hidden", false},
        {"down", false, down, "white / 32", false},
        {"up", false, up, "white / hidden", false},
        {"enter selected", true, enter, "white / 64", false},
        {"exit selected", true, exit, "white / 64", false},
        {"down selected", true, down, "white / 64", false},
        {"up selected", true, up, "white / 64", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.selected) {
            button->Select();
        } else {
            button->UnSelect();
            // From the highlighted look, so that each step shows its own.
            button->SetStateHighlighted();
        }
        Recorder().Clear();
        c.step(*button, data);
        EXPECT_EQ(Looks(*button), c.looks);
        EXPECT_EQ(button->IsSelected(), c.selected);
        if (c.rolloverSound) {
            EXPECT_THAT(OneShots(), ElementsAre(rollover));
        } else {
            EXPECT_THAT(OneShots(), IsEmpty());
        }
    }
    button->Select();
    EXPECT_EQ(Looks(*button), "white / 64");
    button->UnSelect();
    EXPECT_EQ(Looks(*button), "white / hidden");
}

// What is tested: while the hub is locked no pointer event changes a look or a selection, and
// none plays a sound or switches the screen.
TEST_F(NavigationTest, WhileLockedTheButtonsDoNothing)
{
    ASSERT_NE(nav, nullptr);
    nav->SelectMenu(nav->btnMission.Get(), false);
    UIStarholdNavButton* shop = nav->btnShop.Get();
    shop->SetStatePressed();
    UIStarhold::IsLocked(true);
    Recorder().Clear();
    const std::function<void(UIStarholdNavButton&)> events[] = {
        [&](UIStarholdNavButton& b) { b.OnPointerEnter(data); }, [&](UIStarholdNavButton& b) { b.OnPointerExit(data); },
        [&](UIStarholdNavButton& b) { b.OnPointerDown(data); },  [&](UIStarholdNavButton& b) { b.OnPointerUp(data); },
        [&](UIStarholdNavButton& b) { b.OnPointerClick(data); }};
    for (const auto& event : events) event(*shop);
    TickSeconds(*app, 0.5f);
    EXPECT_EQ(Looks(*shop), "white / 32");
    EXPECT_FALSE(shop->IsSelected());
    EXPECT_TRUE(nav->btnMission->IsSelected());
    EXPECT_EQ(UIStarhold::currentWindow, UIStarhold::GetWindow<Hub::UIStarholdWindowMission>());
    EXPECT_THAT(OneShots(), IsEmpty());
}

// What is tested: a click on each button plays its sounds (the shop's a second one), then
// leaves that button the only one selected, glitches at once and shows its screen 0.25 s later.
TEST_F(NavigationTest, AClickPlaysItsSoundsThenSwitchesWithTheGlitch)
{
    ASSERT_NE(nav, nullptr);
    const std::string click = "event:/UI/M_UI_HUB_Gros_Boutons on ";
    const std::string shopSound = "event:/UI/UI_HUB/M_UI_apparition_Storage_Shop_et_Custo on ";
    const struct {
        UIStarholdNavButton* button;
        Hub::IStarholdWindow* window;
        std::vector<std::string> sounds;
    } cases[] = {
        {nav->btnTeam.Get(), UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>(), {click + "Team"}},
        {nav->btnShop.Get(), UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), {click + "Shop", shopSound + "Shop"}},
        {nav->btnMission.Get(), UIStarhold::GetWindow<Hub::UIStarholdWindowMission>(), {click + "Mission"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->GetGameObject()->Name());
        ASSERT_NE(c.window, nullptr);
        Recorder().Clear();
        c.button->OnPointerClick(data);
        std::vector<std::string> sounds = OneShots();
        const std::string glitch = std::string(kGlitch) + " on " + c.window->GetGameObject()->Name();
        std::vector<std::string> expected = c.sounds;
        expected.push_back(glitch);
        EXPECT_EQ(sounds, expected) << "the click's sounds, then the glitch";
        EXPECT_TRUE(c.button->IsSelected());
        EXPECT_EQ(SelectedCount(), 1);
        EXPECT_EQ(Looks(*c.button), "white / 64");
        EXPECT_FALSE(c.window->GetGameObject()->ActiveSelf()) << "shown once the glitch is over";
        TickSeconds(*app, 0.3f);
        EXPECT_EQ(UIStarhold::currentWindow, c.window);
        EXPECT_TRUE(c.window->GetGameObject()->ActiveSelf());
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: a button holding no known sector is an error logged, and the selection, the
// looks and the screen stay as they were; a null button only clears the selection.
TEST_F(NavigationTest, SelectingAnUnknownSectorLogsAndChangesNothing)
{
    ASSERT_NE(nav, nullptr);
    nav->SelectMenu(nav->btnMission.Get(), false);
    Hub::IStarholdWindow* before = UIStarhold::currentWindow;
    ASSERT_NE(before, nullptr);
    UIStarholdNavButton* team = nav->btnTeam.Get();
    team->navSector = static_cast<UIStarholdNav::NAV_SECTOR>(7);
    Recorder().Clear();
    nav->SelectMenu(team, true);
    TickSeconds(*app, 0.3f);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"Team", "navSector 7"}), 1) << "the error names the button and its value";
    EXPECT_TRUE(nav->btnMission->IsSelected());
    EXPECT_FALSE(team->IsSelected());
    EXPECT_EQ(Looks(*nav->btnMission), "white / 64");
    EXPECT_EQ(UIStarhold::currentWindow, before);
    EXPECT_THAT(SoundsOn(kGlitch), IsEmpty());

    nav->SelectMenu(nullptr, false);
    EXPECT_EQ(SelectedCount(), 0);
    EXPECT_EQ(UIStarhold::currentWindow, before);
}

// What is tested: "navSector" reads 0 to 2 as the three screens; anything else fails the load
// naming the scene, the object and the field.
TEST(NavigationFieldsTest, ANavigationSectorOutsideTheThreeScreensFailsTheLoad)
{
    const struct {
        nlohmann::json value;
        bool loads;
        UIStarholdNav::NAV_SECTOR sector;
    } cases[] = {
        {0, true, UIStarholdNav::NAV_SECTOR::MISSION}, {1, true, UIStarholdNav::NAV_SECTOR::SHOP},
        {2, true, UIStarholdNav::NAV_SECTOR::TEAM},    {3, false, {}},
        {-1, false, {}},                               {"SHOP", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        const nlohmann::json fields = {{"navSector", c.value}};
        UIStarholdNavButton button;
        try {
            button.LoadFields(Engine::FieldReader(fields, "StarholdUITablet/Nav/Mission"));
            EXPECT_TRUE(c.loads) << "accepted";
            EXPECT_EQ(button.navSector, c.sector);
        } catch (const Engine::ContentError& error) {
            EXPECT_FALSE(c.loads) << error.what();
            const std::string text = error.what();
            EXPECT_NE(text.find("StarholdUITablet/Nav/Mission"), std::string::npos) << text;
            EXPECT_NE(text.find("navSector"), std::string::npos) << text;
        }
    }
}

// What is tested: after the hub interface's set-up the bar and the currency show only once the
// return from the tutorial is over, the currency then giving the amount owned at once.
TEST_F(HubRootTest, TheBarAndTheCurrencyWaitForTheReturnFromTheTutorial)
{
    UIStarhold* root = LoadRoot();
    ASSERT_NE(root, nullptr);
    Hub::UIStarholdNav* nav = UIStarhold::uiNav.Get();
    Hub::UIStarholdResources* resources = root->UiResources();
    ASSERT_NE(nav, nullptr);
    ASSERT_NE(resources, nullptr);
    ASSERT_NE(resources->costHandler.Get(), nullptr);
    EXPECT_FALSE(nav->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(resources->GetGameObject()->ActiveSelf());
    Hub().resources->data = 240;
    // First as the hub opens, the two hidden by the root's first frame only: shown, they must
    // stay shown through their own first frame.
    for (const bool returned : {true, false}) {
        SCOPED_TRACE(returned ? "returned" : "not returned");
        Hub().story->tutorialIntroEnded = true;
        Hub().story->tutorialBackEnded = returned;
        if (!returned) {
            nav->Hide();
            resources->Hide();
        }
        root->ActionQueue().LastAction([] {});
        root->Init();
        if (returned) TickFrames(*app, 2);
        EXPECT_EQ(nav->GetGameObject()->ActiveSelf(), returned);
        EXPECT_EQ(resources->GetGameObject()->ActiveSelf(), returned);
        if (returned) {
            EXPECT_EQ(resources->costHandler->cost, 240);
            EXPECT_EQ(resources->costHandler->currentCost, 240) << "shown at once";
        }
        root->ActionQueue().LastAction({});
    }
}

// What is tested: while shown the currency counts from the number it shows to each new amount,
// coloured by what is owned and silent; hidden, it follows nothing.
TEST_F(HubRootTest, TheCurrencyCountsToEachNewAmountWhileShown)
{
    UIStarhold* root = LoadRoot();
    ASSERT_NE(root, nullptr);
    Hub::UIStarholdResources* resources = root->UiResources();
    ASSERT_NE(resources, nullptr);
    Hub::UIStarholdCostHandler* counter = resources->costHandler.Get();
    ASSERT_NE(counter, nullptr);
    Hub().resources->data = 100;
    resources->Show();
    EXPECT_EQ(counter->currentCost, 100);

    Hub::StarholdConfig::ResourceDataOwned(160);
    EXPECT_EQ(counter->cost, 160);
    EXPECT_TRUE(counter->evaluate);
    EXPECT_TRUE(counter->tween);
    EXPECT_FALSE(counter->sfx);
    EXPECT_EQ(counter->currentCost, 100) << "counted from the number shown, not from 0";
    TickSeconds(*app, 1.5f);
    EXPECT_EQ(counter->currentCost, 160);
    EXPECT_EQ(counter->TxtCost()->Text(), "160");

    resources->Hide();
    Hub::StarholdConfig::ResourceDataOwned(20);
    EXPECT_EQ(counter->cost, 160);
}

} // namespace
} // namespace HubRootTests
