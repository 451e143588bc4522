// The campaign view on its shipped template: the six sectors by tileset and what each shows,
// the markers of the past runs on the gauge, its context layer and first focus, its messages,
// and the hub's back button beside it.

#include "hub/HubWidgetsFixture.h"

#include "entities/SectorConfig.h"
#include "hub/Mission.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdAwakeningGauge.h"
#include "hub/UIStarholdBackButton.h"
#include "hub/UIStarholdCampaign.h"
#include "hub/UIStarholdCampaignSector.h"
#include "hub/UIStarholdDeploymentPointer.h"
#include "hub/UIStarholdDeploymentPreview.h"
#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarhold.h"
#include "ui/Character.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/UIStoryMessage.h"

#include <gtest/gtest.h>

namespace SaveTests {
namespace {

using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Campaign = Cindral::Hub::UIStarholdCampaign;
using CampaignField = Campaign::Field;
using Cindral::Hub::UIStarholdCampaignSector;
using Cindral::Hub::UIStarholdDeploymentPointer;
using SectorField = UIStarholdCampaignSector::Field;
using Cindral::Boot::I2LocalizationManager;
using Cindral::Contexts::GameContextStarholdCampaign;

// Fills the campaign view of the shipped template, then reads the results back from its parts:
// sectors, gauge markers, preview, story messages and the back button in its content. Each test
// gets a fresh view from the constructor, sets up the story, past runs or lock it needs, and only
// then calls Populate, because the fill is what turns that state into visible parts. Tests about
// layers and focus go on to Open and let frames run, as the focus comes after the call. The
// helpers read the view without a null check, so a test asserts the view first.
class CampaignViewTest : public HubWidgetsTest {
protected:
    CampaignViewTest() { view = Make<Campaign>("UI/Hub/Campaign"); }
    // The lock belongs to the class, not to an object, so it outlives a test. Clearing it here
    // keeps a test that stopped halfway from handing a locked hub to the next one.
    ~CampaignViewTest() override { Cindral::Hub::UIStarhold::IsLocked(false); }

    // The markers alive under the container, in order.
    std::vector<UIStarholdDeploymentPointer*> Markers() const
    {
        std::vector<UIStarholdDeploymentPointer*> found;
        // A missing container gives an empty list here, so a test comparing the count fails
        // cleanly instead of crashing in the loop.
        GameObject* container = view->Part(CampaignField::containerPointers);
        for (std::size_t i = 0; container && i < container->ChildCount(); ++i) {
            GameObject* child = container->GetChild(i);
            // Markers of an earlier fill can still be children while their destruction is pending.
            // Skipping them lets a test count the markers right after Populate, without running a
            // frame first.
            if (!child->IsDestroyPending()) found.push_back(child->GetComponent<UIStarholdDeploymentPointer>());
        }
        return found;
    }
    // Read from the live gauge, so the expected marker positions follow the template's width
    // instead of a copied number.
    float GaugeWidth() const { return view->Part<Cindral::Hub::UIStarholdAwakeningGauge>(CampaignField::awakeningGauge)->GetWidth(); }
    UIStarholdCampaignSector* Sector(CampaignField field) const { return view->Part<UIStarholdCampaignSector>(field); }
    static bool Shown(const UIStarholdCampaignSector& sector, SectorField field) { return sector.Part(field)->ActiveSelf(); }
    std::shared_ptr<SectorConfig> Config(const char* name) { return content.Named<SectorConfig>(name); }

    Campaign* view = nullptr;
};

TEST_F(CampaignViewTest, EachSectorShowsTheConfigurationOfItsTileset)
{
    ASSERT_NE(view, nullptr);
    // Every sector is unlocked first because a locked one hides its name, which the loop below
    // expects to see.
    for (const auto& sector : cindral->sectorConfigs) TheStory().AddUnlockedSector(sector);
    view->Populate(false);
    // Pairs each sector part with its configuration by name, so two sectors swapped in the
    // template fail here even though all six are filled.
    const struct {
        CampaignField field;
        const char* config;
    } cases[] = {
        {CampaignField::campaignSectorMorkhal, "Sector_Morkhal"},   {CampaignField::campaignSectorSethnar, "Sector_Sethnar"},
        {CampaignField::campaignSectorTirzhel, "Sector_Tirzhel"},   {CampaignField::campaignSectorQuthran, "Sector_Quthran"},
        {CampaignField::campaignSectorAshbarad, "Sector_Ashbarad"}, {CampaignField::campaignSectorVelkhor, "Sector_Velkhor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        auto config = Config(c.config);
        ASSERT_NE(config, nullptr);
        UIStarholdCampaignSector* sector = Sector(c.field);
        ASSERT_NE(sector, nullptr);
        auto* name = sector->Part<Label>(SectorField::sectorName);
        EXPECT_TRUE(name->GetGameObject()->ActiveSelf());
        // The expected text goes through the same translation as the label, so the check holds in
        // whichever language is active.
        EXPECT_EQ(name->Text(), I2LocalizationManager::TranslateAndFormat(config->sectorTitle));
        EXPECT_EQ(name->GetColor(), config->sectorColor);
        EXPECT_EQ(sector->Part<Image>(SectorField::sectorImage)->SpriteName(), config->sectorIllustration);
    }
}

TEST_F(CampaignViewTest, ASectorShowsWhatTheCampaignAllowsOfIt)
{
    ASSERT_NE(view, nullptr);
    UIStarholdCampaignSector* morkhal = Sector(CampaignField::campaignSectorMorkhal);
    ASSERT_NE(morkhal, nullptr);
    ASSERT_NE(morkhal->mission, nullptr);
    const Color grey{48.0f / 255.0f, 48.0f / 255.0f, 48.0f / 255.0f, 1.0f};

    // Locked: the illustration in grey, nothing else.
    view->Populate(false);
    // This pointer is kept across the later fills: Populate has to recolour the same image, not
    // replace it.
    auto* image = morkhal->Part<Image>(SectorField::sectorImage);
    // Red is held to 48/255, about 0.188, within a tolerance; green and blue must then equal red
    // exactly, which makes the tint a true grey.
    EXPECT_NEAR(image->GetColor().r, grey.r, 1e-6);
    EXPECT_EQ(image->GetColor().g, image->GetColor().r);
    EXPECT_EQ(image->GetColor().b, image->GetColor().r);
    EXPECT_EQ(image->GetColor().a, 1.0f);
    for (SectorField hidden : {SectorField::sectorName, SectorField::portraitContainer, SectorField::sectorDescription,
                               SectorField::awakeningContainer, SectorField::deathImage}) {
        EXPECT_FALSE(Shown(*morkhal, hidden)) << static_cast<int>(hidden);
    }

    // Unlocked, its lord not yet reachable: the awakening note, no portrait.
    TheStory().AddUnlockedSector(Config("Sector_Morkhal"));
    view->Populate(false);
    // Unlocking has to put full white back over the grey of the previous fill, so the tint is
    // written in both directions.
    EXPECT_EQ(image->GetColor(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(Shown(*morkhal, SectorField::sectorName));
    EXPECT_TRUE(Shown(*morkhal, SectorField::sectorDescription));
    EXPECT_EQ(morkhal->Part<Label>(SectorField::sectorDescription)->Text(),
              I2LocalizationManager::TranslateAndFormat("Update1/Campaign_AwakeningInProgress"));
    EXPECT_FALSE(Shown(*morkhal, SectorField::portraitContainer));

    // The sector's missions done: the lord can be fought, its gauge fills by the runs' alarms.
    DoneAt("Mission_Morkhal_01", 2);
    DoneAt("Mission_Morkhal_02", 3);
    DoneAt("Mission_Morkhal_03", 1);
    // A run at alarm 4 that must not count: the gauge would otherwise get 10 instead of 6.
    DoneAt("Mission_Sethnar_01", 4);  // another tileset
    view->Populate(false);
    EXPECT_TRUE(Shown(*morkhal, SectorField::portraitContainer));
    EXPECT_FALSE(Shown(*morkhal, SectorField::sectorDescription));
    // The alarms of this sector's runs add up to 2 + 3 + 1 = 6, and 6 out of 10 fills the gauge to
    // 0.6.
    EXPECT_FLOAT_EQ(morkhal->Part<Image>(SectorField::awakeningGauge)->FillAmount(), 0.6f);
    EXPECT_FALSE(Shown(*morkhal, SectorField::awakeningContainer));
    EXPECT_FALSE(Shown(*morkhal, SectorField::deathImage));

    // Only the boss mission brings up the death image; the three ordinary missions left it hidden
    // just above.
    DoneAt("Mission_Morkhal_Boss", 1);
    view->Populate(false);
    EXPECT_TRUE(Shown(*morkhal, SectorField::deathImage));
}

TEST_F(CampaignViewTest, EachPastRunHasAMarkerWhereTheAlarmLevelsSoFarBringTheGauge)
{
    ASSERT_NE(view, nullptr);
    Hub().Settings().Awakening(false);  // lets the countdown pass 100
    // The alarm levels 3, 5 and 2 are all different, so a marker placed by its own level or in the
    // wrong order lands visibly elsewhere.
    Hub().deployments = {Run(3), Run(5), Run(2)};
    // The scale ends at 100 until the countdown exceeds it, then at the countdown itself: 40 and
    // 100 both give 100, while 160 gives 160.
    const struct {
        int countdown;
        float scaleEnd;
    } cases[] = {{40, 100.0f}, {100, 100.0f}, {160, 160.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countdown);
        TheStory().overallVexilCountdown = c.countdown;
        view->Populate(false);
        // Read in the same frame as the fill, so the previous case's markers must already be gone
        // or marked for destruction; otherwise the count would be six.
        const auto markers = Markers();
        ASSERT_EQ(markers.size(), 3u) << "the last fill's markers are gone";
        // Running sums, each run included in its own marker: 3, 3 + 5 = 8, 8 + 2 = 10. The second
        // marker thus sits at 8% of the width on a scale of 100, and at 5% on a scale of 160.
        const float sums[] = {3, 8, 10};
        for (std::size_t i = 0; i < markers.size(); ++i) {
            EXPECT_EQ(markers[i]->deployment, Hub().deployments[i]);
            const auto* rect = markers[i]->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
            EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, sums[i] / c.scaleEnd * GaugeWidth());
            EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.0f);
        }
        // Each fill has to point the first focus at one of its new markers, or it would still name
        // a marker of the last fill.
        EXPECT_EQ(view->firstSelectable.Get(), markers.front());
        Frames(1);
    }
    // Holds even though the awakening setting was switched off at the top of the test.
    EXPECT_TRUE(view->Part(CampaignField::awakeningGauge)->ActiveSelf()) << "always shown in this view";
}

TEST_F(CampaignViewTest, OpeningPushesItsLayerAndFocusesTheFirstMarkerAFrameLaterClosingUndoesIt)
{
    ASSERT_NE(view, nullptr);
    // Checked first because the layer assertions below look the context up by this instance.
    ASSERT_NE(GameContextStarholdCampaign::Instance(), nullptr);
    Hub().deployments = {Run(1), Run(2)};
    view->Populate(false);
    auto* preview = view->Part<Cindral::Hub::UIStarholdDeploymentPreview>(CampaignField::deploymentPreview);
    ASSERT_NE(preview, nullptr);

    // The focus is expected on the marker's gamepad button, so the device is forced instead of
    // depending on what is plugged in.
    Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    view->Open(true);
    EXPECT_TRUE(GameContextSystem::HasContext(GameContextStarholdCampaign::Instance()));
    EXPECT_NE(events->CurrentSelectedGameObject(), Markers().front()->BtnGamepad()) << "not in the call's frame";
    Frames(2);
    EXPECT_EQ(events->CurrentSelectedGameObject(), Markers().front()->BtnGamepad());

    // Shows the second run while the first marker has the focus, so the preview must follow the
    // argument and not the selection.
    view->ShowDeployment(Hub().deployments[1], 120.0f, 40.0f);
    EXPECT_EQ(preview->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::OPEN);
    EXPECT_EQ(preview->deployment, Hub().deployments[1]);
    // Only the view is closed; the preview has to close with it, in the same call.
    view->Close(true);
    EXPECT_FALSE(GameContextSystem::HasContext(GameContextStarholdCampaign::Instance()));
    EXPECT_EQ(preview->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);
    EXPECT_EQ(view->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);

    // Closed before its first frame: no focus comes later.
    events->SetSelectedGameObject(nullptr);
    view->Open(true);
    view->Close(true);
    // The same two frames that were enough for the focus to arrive above, so a focus still pending
    // after Close would show up here.
    Frames(2);
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(CampaignViewTest, TheMessagesFollowThePanelSubscribedOnceHoweverOftenItIsFilled)
{
    ASSERT_NE(view, nullptr);
    view->Populate(false);
    // Counted after the first fill, which may subscribe; the two fills that follow must leave both
    // numbers as they are.
    const std::size_t opens = view->OnOpen.Count();
    const std::size_t closes = view->OnClose.Count();
    view->Populate(false);
    view->Populate(false);
    EXPECT_EQ(view->OnOpen.Count(), opens);
    EXPECT_EQ(view->OnClose.Count(), closes);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>(3, std::string(Campaign::kSoundPopulate))) << "one per fill";

    view->Open(true);
    Frames(1);
    const struct {
        CampaignField field;
        std::shared_ptr<Cindral::UI::Character> character;
        std::string_view term;
    } cases[] = {
        {CampaignField::storyMessageMalvessa, view->characterMalvessa, Campaign::kMalvessaMessage},
        {CampaignField::storyMessageTeloran, view->characterTeloran, Campaign::kTeloranMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.term));
        ASSERT_NE(c.character, nullptr);
        auto* message = view->Part<Cindral::Dungeon::UI::UIStoryMessage>(c.field);
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->GetGameObject()->ActiveSelf());
        EXPECT_EQ(message->character, c.character);
        // The box opens, then the text is typed out.
        ASSERT_NE(message->text, nullptr);
        const auto* label = message->text->GetGameObject()->GetComponent<Brasswick::Engine::Label>();
        const std::string whole = I2LocalizationManager::TranslateAndFormat(c.term);
        // The text appears bit by bit, so frames run until it is whole. The limit of 600 ends the
        // wait if it never completes, and the check below then reports the partial text.
        for (int frame = 0; frame < 600 && label->Text() != whole; ++frame) Frames(1);
        EXPECT_EQ(label->Text(), whole);
        EXPECT_EQ(message->portraitImage->SpriteName(), c.character->portrait);
        EXPECT_EQ(message->portraitImage->MaterialName(), c.character->matPortrait);
        // The name is translated first and put in capitals afterwards, so the capitals are those
        // of the translated text.
        EXPECT_EQ(message->nameComponent->Text(),
                  Brasswick::Engine::LocalizationManager::ToUpper(I2LocalizationManager::TranslateAndFormat(c.character->characterName)));
    }
    // With one character assigned to both messages, every check in the loop could still pass; this
    // one would not.
    EXPECT_NE(view->characterMalvessa, view->characterTeloran);

    view->Close(true);
    EXPECT_FALSE(view->Part(CampaignField::storyMessageMalvessa)->ActiveSelf());
    EXPECT_FALSE(view->Part(CampaignField::storyMessageTeloran)->ActiveSelf());
}

TEST_F(CampaignViewTest, WithoutACampaignTheViewShowsZeroAndNoMarkers)
{
    ASSERT_NE(view, nullptr);
    // The run is added while the save is still loaded, so the missing markers below come from the
    // unloading and not from an empty list.
    Hub().deployments = {Run(3)};
    SaveManager::Unload();
    view->Populate(false);
    EXPECT_TRUE(Markers().empty());
    EXPECT_EQ(view->firstSelectable.Get(), nullptr);
    auto* gauge = view->Part<Cindral::Hub::UIStarholdAwakeningGauge>(CampaignField::awakeningGauge);
    EXPECT_EQ(gauge->TxtCountdownInfFifty()->Text(), "0%");
    EXPECT_FALSE(Shown(*Sector(CampaignField::campaignSectorMorkhal), SectorField::sectorName)) << "locked";
    Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    // Opening with a gamepad normally moves the focus to the first marker. Here there is none, so
    // the delayed focus must cope with a null target and select nothing.
    view->Open(true);
    Frames(2);
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
    view->Close(true);
}

class BackButtonTest : public CampaignViewTest {
protected:
    BackButtonTest()
    {
        // Each step passes null on, whether the view, the child or the component is absent. The
        // constructor therefore never crashes, and each test asserts the button before using it.
        GameObject* object = view ? view->GetGameObject()->FindChild("Content/BackButton") : nullptr;
        button = object ? object->GetComponent<Cindral::Hub::UIStarholdBackButton>() : nullptr;
    }
    Cindral::Hub::UIStarholdBackButton* button = nullptr;
};

TEST_F(BackButtonTest, ThePointerSwapsItsLooksUnlessSelectedOrLocked)
{
    ASSERT_NE(button, nullptr);
    using Button = Cindral::Hub::UIStarholdBackButton;
    using Handler = void (*)(Button&);
    Brasswick::Engine::PointerEventData data;
    const Color white{1, 1, 1, 1};
    const Color green{6.0f / 255.0f, 34.0f / 255.0f, 28.0f / 255.0f, 1.0f};
    const Color faint{green.r, green.g, green.b, 0.25f};
    // The handlers in the table are plain function pointers, so their lambdas cannot capture. A
    // static pointer is something they can name without a capture.
    static Brasswick::Engine::PointerEventData* event = nullptr;
    // Assigned separately because a static's initialiser runs only once, while the event is a new
    // local on each run of the test.
    event = &data;
    const struct {
        const char* name;
        Handler handler;
        bool selected;
        bool locked;
        bool changes;
        // Points at the button's own sprite field, so the expectation follows the template. It is
        // null in the rows where nothing changes, and those never read it.
        const std::string* sprite;
        Color icon;
    } cases[] = {
        {"enter", [](Button& b) { b.OnPointerEnter(*event); }, false, false, true, &button->sprBGHighlighted, green},
        {"down", [](Button& b) { b.OnPointerDown(*event); }, false, false, true, &button->sprBGHighlighted, faint},
        {"up", [](Button& b) { b.OnPointerUp(*event); }, false, false, true, &button->sprBGNormal, white},
        {"exit", [](Button& b) { b.OnPointerExit(*event); }, false, false, true, &button->sprBGNormal, white},
        {"click", [](Button& b) { b.OnPointerClick(*event); }, false, false, true, &button->sprBGNormal, white},
        {"enter selected", [](Button& b) { b.OnPointerEnter(*event); }, true, false, false, nullptr, {}},
        {"down selected", [](Button& b) { b.OnPointerDown(*event); }, true, false, false, nullptr, {}},
        {"enter locked", [](Button& b) { b.OnPointerEnter(*event); }, false, true, false, nullptr, {}},
        {"down locked", [](Button& b) { b.OnPointerDown(*event); }, false, true, false, nullptr, {}},
    };
    // Differs from white, green and faint alike, so an icon still in this colour was not touched
    // by the handler.
    const Color marker{0.5f, 0.5f, 0.5f, 0.5f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A look none of the states has, to tell whether the handler changed it.
        button->ImgBG()->SetSpriteByName("panel");
        button->ImgIcon()->SetColor(marker);
        button->IsSelected = c.selected;
        // The lock is up only while the handler runs and is lifted before the checks, so a failing
        // case does not affect the next one.
        Cindral::Hub::UIStarhold::IsLocked(c.locked);
        c.handler(*button);
        Cindral::Hub::UIStarhold::IsLocked(false);
        if (c.changes) {
            EXPECT_EQ(button->ImgBG()->SpriteName(), *c.sprite);
            EXPECT_NEAR(button->ImgIcon()->GetColor().r, c.icon.r, 1e-6);
            EXPECT_NEAR(button->ImgIcon()->GetColor().g, c.icon.g, 1e-6);
            EXPECT_NEAR(button->ImgIcon()->GetColor().b, c.icon.b, 1e-6);
            // Alpha is the only thing that separates "down" from "enter": both use the highlighted
            // sprite and the same green, at 0.25 and at 1.
            EXPECT_FLOAT_EQ(button->ImgIcon()->GetColor().a, c.icon.a);
        } else {
            EXPECT_EQ(button->ImgBG()->SpriteName(), "panel");
            EXPECT_EQ(button->ImgIcon()->GetColor(), marker);
        }
    }
    button->IsSelected = true;
    button->UnSelect();
    EXPECT_FALSE(button->IsSelected);
    // The last case left the background at "panel", so finding the normal sprite proves that
    // UnSelect set it.
    EXPECT_EQ(button->ImgBG()->SpriteName(), button->sprBGNormal);
}

TEST_F(BackButtonTest, AClickAnnouncesItselfToListenersButNotWhileLocked)
{
    ASSERT_NE(button, nullptr);
    using Button = Cindral::Hub::UIStarholdBackButton;
    int heard = 0;
    // Kept in a variable because the same delegate is needed again to remove it.
    const Brasswick::Delegates::Delegate<> listener = [&heard] { ++heard; };
    Button::OnStarholdBackButtonPressed.Add(listener);
    Brasswick::Engine::PointerEventData data;
    button->OnPointerClick(data);
    Cindral::Hub::UIStarhold::IsLocked(true);
    button->OnPointerClick(data);
    Cindral::Hub::UIStarhold::IsLocked(false);
    // The event is shared by all buttons and the listener refers to a local counter, so it must be
    // removed before the test returns.
    Button::OnStarholdBackButtonPressed.Remove(listener);
    // Two clicks were sent, and only the unlocked one counts.
    EXPECT_EQ(heard, 1);
    Button::DispatchStarholdBackButtonPressed();  // nobody listening: nothing happens
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace SaveTests
