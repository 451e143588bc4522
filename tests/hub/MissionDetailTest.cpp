// The mission detail on the shipped mission screen: what Populate shows (texts, objectives,
// rewards, sector, the giver's list, enemy kinds, difficulty, the title sound), choosing another
// mission from the list, the context layer of Open and Close, and the enemy-kind item's hover.

#include "hub/MissionSelectFixture.h"

#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "hub/UIStarholdMissionDetailVexilItem.h"
#include "hub/UIStarholdMissionListButton.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "ui/UIPrefabContainer.h"
#include "ui/UiButtonControllerHelperUpdate.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIReward.h"

namespace HubTests {
// Named rather than anonymous: the test files of a batch are compiled as one.
namespace MissionDetailTestFile {

using Cindral::Dungeon::UI::HUDTextInfo;
using Cindral::Dungeon::UI::UIReward;
using Cindral::Hub::UIStarholdMissionDetailVexilItem;
using Field = UIReward::Field;

constexpr Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The one sound a Populate is expected to play. The tests call TakeSounds beforehand to empty the
// recorder, so a comparison with this single entry also proves that nothing else played.
constexpr const char* kTitleSound = "event:/UI/UI_HUB/M_UI_apparition_Titre_de_Mission";

// Gives each test a mission screen of its own and reads the detail panel back through its parts,
// so the tests compare what is shown and not what was passed in. The constructor can only use
// EXPECT, since a fatal assertion can't end a constructor's test; that is why each test starts
// with ASSERT_NE on detail.
class MissionDetailTest : public MissionSelectTest {
protected:
    MissionDetailTest()
    {
        screen = MakeScreen();
        detail = screen ? screen->MissionWindow() : nullptr;
        EXPECT_NE(detail, nullptr);
        archivist = content.Named<Cindral::UI::Character>("Character_Archivist");
    }

    std::string Text(const std::string& path) const
    {
        // A missing label is reported and read as an empty string, so a wrong path fails the test
        // without a null access.
        auto* label = detail->Part<Engine::Label>(path);
        EXPECT_NE(label, nullptr) << path;
        return label ? label->Text() : std::string();
    }
    // Unlike Text, this reports nothing when the label is absent, so the caller has to expect a
    // null pointer.
    Engine::Label* LabelAt(const std::string& path) const { return detail->Part<Engine::Label>(path); }

    // What each reward item shows, in order: its kind and, for currency, its label.
    Texts Rewards() const
    {
        Texts shown;
        // The kind of a reward is not stored in a form the test reads; it is worked out from which
        // container of the item is active. Children without a UIReward are passed over.
        for (Engine::GameObject* child : Live(detail->Part(detail->rewardContainer))) {
            auto* item = child->GetComponent<UIReward>();
            if (!item) continue;
            // A part the item doesn't have counts as switched off.
            auto on = [item](Field field) {
                Engine::GameObject* part = item->Part(field);
                return part && part->ActiveSelf();
            };
            // The first active container decides, and an item with none of them active is listed
            // as "?", so it spoils the comparison instead of going unnoticed.
            if (on(Field::rwdBlueprintContainer)) shown.push_back("blueprint");
            else if (on(Field::rwdShipSkillContainer)) shown.push_back("ship skill");
            else if (on(Field::rwdTroopContainer)) shown.push_back("troop");
            else if (on(Field::rwdNoctrineContainer)) shown.push_back(item->Part<Engine::Label>(Field::rwdNoctrineLabel)->Text());
            else shown.push_back("?");
        }
        return shown;
    }
    // Reads the kind from type and not from baseData, because in these tests the shown items all
    // carry the same warrior definition.
    std::vector<UNIT> Vexils() const
    {
        std::vector<UNIT> kinds;
        for (Engine::GameObject* child : Live(detail->Part(detail->containerVexil))) {
            if (auto* item = child->GetComponent<UIStarholdMissionDetailVexilItem>()) kinds.push_back(item->type);
        }
        return kinds;
    }
    // Returns the button pointers themselves, in list order, so a test can tell whether the same
    // buttons are still there or new ones were made.
    std::vector<Cindral::Hub::UIStarholdMissionListButton*> ListButtons() const
    {
        std::vector<Cindral::Hub::UIStarholdMissionListButton*> buttons;
        for (Engine::GameObject* child : Live(detail->Part(detail->missionListContainer))) {
            if (auto* button = child->GetComponent<Cindral::Hub::UIStarholdMissionListButton>()) buttons.push_back(button);
        }
        return buttons;
    }

    // Both pointers are borrowed from the scene and stay null when the screen could not be made.
    UIStarholdWindowMission* screen = nullptr;
    UIStarholdMissionDetail* detail = nullptr;
    std::shared_ptr<Cindral::UI::Character> archivist;
};

TEST_F(MissionDetailTest, PopulateShowsTheGiverTheTextsTheObjectivesAndTheSectorAndSoundsEachTime)
{
    ASSERT_NE(detail, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    const auto embers = Offer("Mission_Sethnar_01");
    // Empties the recorder, so the sound checked after the first Populate can only come from that
    // call.
    TakeSounds();

    detail->Populate(vigil, archivist, {vigil}, true);
    auto* portrait = detail->Part<Engine::Image>(detail->missionGiverPortrait);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->SpriteName(), archivist->portrait);
    EXPECT_EQ(portrait->MaterialName(), "UI/Portrait") << "the detail's portrait never takes the data-net material";
    EXPECT_EQ(Text(detail->characterName), Tr("Characters/Archivist"));
    EXPECT_EQ(Text(detail->missionTitle), Tr("Missions/Mission_Tirzhel_Vigil"));
    EXPECT_EQ(Text(detail->missionDescription), Tr("Missions/Mission_Tirzhel_Vigil_Description"));
    // An objective without a translated name shows its term.
    EXPECT_EQ(Text(detail->txtObjective), "- QUENCH THE VIGIL FLAME\n");
    // No sector configuration for the tileset: its member name, white, no banner.
    EXPECT_EQ(Text(detail->sectorName), "SECTOR: TIRZHEL");
    // White is the fallback colour. The second Populate below goes from this mission without a
    // sector configuration to one that has it, so colour and banner must both be replaced.
    EXPECT_EQ(LabelAt(detail->sectorName)->GetColor(), kWhite);
    EXPECT_EQ(detail->Part<Engine::Image>(detail->imgSector)->SpriteName(), "");
    EXPECT_EQ(TakeSounds(), Texts{kTitleSound});

    detail->Populate(embers, archivist, {embers}, true);
    EXPECT_EQ(Text(detail->missionTitle), "Embers of Sethnar");
    EXPECT_EQ(Text(detail->txtObjective), "- RECOVER THE EMBER CORES\n");
    EXPECT_EQ(Text(detail->sectorName), "SECTOR: " + Engine::LocalizationManager::ToUpper(Tr(sethnar->sectorName)));
    EXPECT_EQ(LabelAt(detail->sectorName)->GetColor(), sethnar->sectorColor);
    EXPECT_EQ(detail->Part<Engine::Image>(detail->imgSector)->SpriteName(), sethnar->sectorBanner);
    // The check above emptied the recorder, so this one entry belongs to the second call.
    EXPECT_EQ(TakeSounds(), Texts{kTitleSound}) << "every Populate";
}

TEST_F(MissionDetailTest, PromisedItemsComeFirstAndTheMissionsDrawnKindsAreNotListedAgain)
{
    ASSERT_NE(detail, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil", true);
    detail->Populate(vigil, archivist, {vigil}, false);
    // The mission itself lists blueprint, 120 data, troop, ship skill and 40 data.
    EXPECT_EQ(Rewards(), (Texts{"blueprint", "ship skill", "troop", "120 data", "40 data"}));
    // The five rewards appear as five items: the three drawn kinds first, then the two currency
    // amounts in the mission's own order. Were the drawn kinds listed again, there would be eight.
    // Each item must also be bound to the mission select context and sit at a local position of
    // zero.
    for (Engine::GameObject* child : Live(detail->Part(detail->rewardContainer))) {
        auto* item = child->GetComponent<UIReward>();
        auto* constraint = item->Part<Brasswick::UI::UiButtonConstraintContext>(Field::gamepadButton);
        ASSERT_NE(constraint, nullptr);
        EXPECT_EQ(constraint->GetGameContext(), GameContextStarholdMissionSelect::Instance());
        EXPECT_EQ(child->GetTransform().LocalPosition(), glm::vec3(0.0f));
    }

    // Nothing promised (a record without drawn items): only the mission's other rewards; a
    // second fill replaces the first.
    vigil->blueprintRewards.clear();
    // The three drawn lists are emptied on the record only. The mission still names its blueprint,
    // troop and ship skill, yet they must not show, so the items come from the record's draw and
    // not from the mission.
    vigil->shipSkillRewards.clear();
    vigil->troopBlueprintRewards.clear();
    detail->Populate(vigil, archivist, {vigil}, false);
    EXPECT_EQ(Rewards(), (Texts{"120 data", "40 data"}));
}

TEST_F(MissionDetailTest, TheGiversListShowsOnlyWhenAskedForWithTwoOrMoreMissions)
{
    ASSERT_NE(detail, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    const auto embers = Offer("Mission_Sethnar_01");
    Engine::GameObject* list = detail->Part(detail->missionListContainer);
    ASSERT_NE(list, nullptr);

    // The flag asks for the list, but a single mission leaves nothing to choose between, so it is
    // hidden.
    detail->Populate(vigil, archivist, {vigil}, true);
    EXPECT_FALSE(list->ActiveSelf()) << "one mission: no list";

    detail->Populate(vigil, archivist, {vigil, embers}, true);
    EXPECT_TRUE(list->ActiveSelf());
    auto buttons = ListButtons();
    ASSERT_EQ(buttons.size(), 2u) << "the shown mission is listed too";
    EXPECT_EQ(buttons[0]->GetGameObject()->GetComponentInChildren<Engine::Label>(true)->Text(), Tr("Missions/Mission_Tirzhel_Vigil"));
    EXPECT_EQ(buttons[1]->GetGameObject()->GetComponentInChildren<Engine::Label>(true)->Text(), "Embers of Sethnar");

    // This call passes one mission, which with the flag set would hide the list. Without the flag
    // it is neither hidden nor refilled, so the two buttons of the previous call remain.
    detail->Populate(vigil, archivist, {vigil}, false);
    EXPECT_TRUE(list->ActiveSelf()) << "without the flag the list is left as it was";
    EXPECT_EQ(ListButtons().size(), 2u);
}

TEST_F(MissionDetailTest, ChoosingAnotherMissionRefillsAllButTheListAndTellsTheScreenOnce)
{
    ASSERT_NE(detail, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil", true);
    const auto embers = Offer("Mission_Sethnar_01");
    std::vector<std::shared_ptr<MissionData>> told;
    // Each call is recorded, so the comparison below checks both the mission and that it was
    // reported exactly once.
    detail->onMissionChange = [&told](const std::shared_ptr<MissionData>& chosen) { told.push_back(chosen); };
    detail->Populate(vigil, archivist, {vigil, embers}, true);
    // Kept for the comparison after the press. The pressed button is itself part of this list, so
    // the refill must leave the list alone.
    const auto before = ListButtons();
    ASSERT_EQ(before.size(), 2u);
    // Drops the title sound of the Populate above, leaving only the one the press causes.
    TakeSounds();

    // The buttons follow the order of the missions passed in, so index 1 is the embers.
    before[1]->TriggerPress();
    EXPECT_EQ(told, (std::vector<std::shared_ptr<MissionData>>{embers}));
    EXPECT_EQ(detail->currentMissionData, embers);
    EXPECT_EQ(Text(detail->missionTitle), "Embers of Sethnar");
    EXPECT_EQ(Text(detail->txtObjective), "- RECOVER THE EMBER CORES\n");
    EXPECT_EQ(Text(detail->sectorName), "SECTOR: " + Engine::LocalizationManager::ToUpper(Tr(sethnar->sectorName)));
    // The embers pay their currency and whatever blueprint their offer drew.
    Texts expected(embers->blueprintRewards.size(), "blueprint");
    // The line above makes one "blueprint" for each one drawn: with one drawn the expected items
    // are "blueprint" and "80 data", with none just "80 data".
    expected.push_back("80 data");
    EXPECT_EQ(Rewards(), expected) << "the rewards follow the new mission";
    EXPECT_EQ(TakeSounds(), Texts{kTitleSound});
    EXPECT_EQ(ListButtons(), before) << "the same list buttons";
    // Both missions are still on offer after the choice, not only the chosen one.
    EXPECT_EQ(detail->availableMissions.size(), 2u);
}

TEST_F(MissionDetailTest, AtMostEightEnemyKindsShowAndSkippedKindsDoNotCount)
{
    ASSERT_NE(detail, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    using K = UNIT;
    // Each row names the missions already done and the kinds then expected, in order. The first
    // seven kinds are the same throughout; only the eighth, the lord, changes. It is the first
    // lord not yet beaten: Morkhal, then Sethnar, then Tirzhel. In the last row it is
    // Mission_Sethnar_02 that counts the Sethnar lord as beaten.
    const struct {
        const char* what;
        std::vector<const char*> done;
        std::vector<UNIT> shown;
    } cases[] = {
        // The mite has no definition: left out, the ninth kind takes its place.
        {"no lord beaten", {},
         {K::VEXIL_SPINDREL_CRAWLITH, K::VEXIL_RAGGANT, K::VEXIL_DEATHLESS_NERROW, K::VEXIL_DEATHLESS_ZORRIK,
          K::VEXIL_SENTINEL_THALVERN, K::VEXIL_WARRIOR, K::VEXIL_SEPULCHAN_SPEAR, K::VEXIL_LORD_MORKHAL}},
        {"the Morkhal lord beaten", {"Mission_Morkhal_Boss"},
         {K::VEXIL_SPINDREL_CRAWLITH, K::VEXIL_RAGGANT, K::VEXIL_DEATHLESS_NERROW, K::VEXIL_DEATHLESS_ZORRIK,
          K::VEXIL_SENTINEL_THALVERN, K::VEXIL_WARRIOR, K::VEXIL_SEPULCHAN_SPEAR, K::VEXIL_LORD_SETHNAR}},
        {"two lords beaten", {"Mission_Morkhal_Boss", "Mission_Sethnar_02"},
         {K::VEXIL_SPINDREL_CRAWLITH, K::VEXIL_RAGGANT, K::VEXIL_DEATHLESS_NERROW, K::VEXIL_DEATHLESS_ZORRIK,
          K::VEXIL_SENTINEL_THALVERN, K::VEXIL_WARRIOR, K::VEXIL_SEPULCHAN_SPEAR, K::VEXIL_LORD_TIRZHEL}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one story, so the missions done for the previous row are cleared first.
        TheStory().missionsDone.clear();
        for (const char* name : c.done) Done(name);
        detail->Populate(vigil, archivist, {vigil}, false);
        // Compares the whole vector, so a ninth item, a leftover of the previous fill or a
        // different order fails too.
        EXPECT_EQ(Vexils(), c.shown);
    }
    // Looks at the items left by the last row.
    for (Engine::GameObject* child : Live(detail->Part(detail->containerVexil))) {
        auto* item = child->GetComponent<UIStarholdMissionDetailVexilItem>();
        EXPECT_EQ(item->baseData, warrior);
        auto* constraint = item->GamepadButton()->GetComponent<Brasswick::UI::UiButtonConstraintContext>();
        EXPECT_EQ(constraint->GetGameContext(), GameContextStarholdMissionSelect::Instance());
    }

    // A failed lord mission is not done: the lord stays.
    TheStory().missionsDone.clear();
    // The record is made with a FAILED state, so it is the state that decides whether the lord is
    // beaten, not the mere presence of a record.
    Done("Mission_Morkhal_Boss", MISSION_STATE::FAILED);
    detail->Populate(vigil, archivist, {vigil}, false);
    // The lord takes the last of the eight places, so looking at the back is enough.
    EXPECT_EQ(Vexils().back(), K::VEXIL_LORD_MORKHAL);
}

TEST_F(MissionDetailTest, TheDifficultyShowsItsTermAndColourAndAnUnknownValueLeavesTheLabel)
{
    ASSERT_NE(detail, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    // The colours are written as bytes over 255. Six difficulties share four of them: the two easy
    // ones are green, and the two highest are both red, so there the text alone tells them apart.
    const Engine::Color green{104.0f / 255.0f, 188.0f / 255.0f, 10.0f / 255.0f, 1.0f};
    const Engine::Color yellow{223.0f / 255.0f, 217.0f / 255.0f, 10.0f / 255.0f, 1.0f};
    const Engine::Color orange{223.0f / 255.0f, 76.0f / 255.0f, 10.0f / 255.0f, 1.0f};
    const Engine::Color red{223.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 1.0f};
    const struct {
        int value;
        const char* text;
        Engine::Color color;
    } cases[] = {
        {-500, "Very easy", green}, {-250, "Easy", green},     {0, "Medium", yellow},
        {250, "Hard", orange},      {500, "Very hard", red}, {1000, "Impossible", red},
    };
    // Fetched once and used for the whole test, which relies on Populate rewriting this label and
    // not replacing it.
    Engine::Label* label = LabelAt(detail->missionDifficulty);
    ASSERT_NE(label, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The override is set on the mission itself, so the same record can be populated again for
        // each value without a new offer.
        vigil->mission->overrideDifficulty = static_cast<Cindral::Hub::Mission::DIFFICULTY>(c.value);
        detail->Populate(vigil, archivist, {vigil}, false);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->GetColor(), c.color);
    }
    TakeSounds();
    // The last row of the table was 1000, so "Impossible" in red is what the label holds before
    // this call and must still hold after it.
    vigil->mission->overrideDifficulty = static_cast<Cindral::Hub::Mission::DIFFICULTY>(3);  // no value of the table
    detail->Populate(vigil, archivist, {vigil}, false);
    EXPECT_EQ(label->Text(), "Impossible") << "left as the previous mission set it";
    EXPECT_EQ(label->GetColor(), red);
    EXPECT_EQ(TakeSounds(), Texts{kTitleSound}) << "the sound plays all the same";

    // No override: the vigil's objective asks for two fights.
    vigil->mission->overrideDifficulty.reset();
    // Without an override the difficulty is worked out from the objectives. The label still read
    // "Impossible" before this call, so "Medium" shows that it was written again.
    detail->Populate(vigil, archivist, {vigil}, false);
    EXPECT_EQ(label->Text(), "Medium");
}

TEST_F(MissionDetailTest, OpenHoldsOneMissionSelectLayerAndFocusesAFrameLaterAndCloseRemovesIt)
{
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(GameContextStarholdMissionSelect::Instance(), nullptr);
    // The focus checked below is the gamepad's, so the controller is forced before the panel is
    // filled and opened.
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    detail->Populate(vigil, archivist, {vigil}, false);
    TickFrames(*app, 1);

    // Two opens without a close between them: if each added a layer, the count would be 2 and the
    // single Close further down would leave one behind.
    detail->Open(false);
    detail->Open(false);
    EXPECT_EQ(SelectLayers(), 1) << "a second open replaces the first layer";
    EXPECT_EQ(detail->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::OPEN);
    // Checked before a tick, then again after one, which pins the focus to the frame after the
    // open.
    EXPECT_EQ(Selected(), nullptr) << "not in the open's frame";
    TickFrames(*app, 1);
    EXPECT_NE(Selected(), nullptr) << "the gamepad focus a frame later";

    detail->Close(false);
    EXPECT_EQ(SelectLayers(), 0);
    EXPECT_EQ(detail->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);

    // A close before the frame passes: no focus afterwards.
    Engine::EventSystem::Current()->SetSelectedGameObject(nullptr);
    // The selection is cleared just before, so a leftover from the first open can't be taken for a
    // new focus. The open leaves its focus for the next frame, and the close in the same frame has
    // to cancel it.
    detail->Open(false);
    detail->Close(true);
    // Two frames, one more than the focus needed above, so a late one would be seen as well.
    TickFrames(*app, 2);
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(MissionDetailTest, AnEnemyItemShowsItsNameWhileThePointerIsOverIt)
{
    ASSERT_NE(detail, nullptr);
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    detail->Open(true);  // the items are hovered on an open panel
    detail->Populate(vigil, archivist, {vigil}, false);
    TickFrames(*app, 1);
    // Taken after Populate, since each fill replaces the items and pointers from an earlier one
    // would no longer be the shown ones.
    const auto items = Live(detail->Part(detail->containerVexil));
    ASSERT_FALSE(items.empty());
    auto* item = items.front()->GetComponent<UIStarholdMissionDetailVexilItem>();
    HUDTextInfo* info = item->TextInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->LineObject(HUDTextInfo::LINE_1)->ActiveSelf()) << "hidden after Populate";
    EXPECT_EQ(item->GetGameObject()->FindChild("Container/Portrait")->GetComponent<Engine::Image>()->SpriteName(),
              warrior->sprAvatar);

    Engine::PointerEventData data;
    // The handler is called directly with an empty event, so the test does not depend on where the
    // item lies on the screen.
    item->OnPointerEnter(data);
    EXPECT_EQ(info->Text(HUDTextInfo::LINE_1), "Vexil Warrior");
    EXPECT_EQ(info->LineColor(HUDTextInfo::LINE_1), kWhite);
    // Five seconds without a pointer exit: the name must stay until the exit hides it, not run out
    // by itself.
    TickSeconds(*app, 5.0f);
    EXPECT_TRUE(info->LineObject(HUDTextInfo::LINE_1)->ActiveSelf()) << "no time limit";

    item->OnPointerExit(data);
    EXPECT_FALSE(info->LineObject(HUDTextInfo::LINE_1)->ActiveSelf());

    // Without a definition nothing shows.
    item->baseData = nullptr;
    // The exit above left the line hidden, so it has to stay hidden when an item without a
    // definition is entered.
    item->OnPointerEnter(data);
    EXPECT_FALSE(info->LineObject(HUDTextInfo::LINE_1)->ActiveSelf());

    // Its legend hook can be taken off.
    ASSERT_NE(item->GamepadButton()->GetComponent<Cindral::Dungeon::UI::UiButtonControllerHelperUpdate>(), nullptr);
    // The assertion above makes sure the component is there at first; otherwise its absence
    // afterwards would prove nothing. It is looked for again one frame after the call.
    item->RemoveControllerHelperNavigateAction();
    TickFrames(*app, 1);
    EXPECT_EQ(item->GamepadButton()->GetComponent<Cindral::Dungeon::UI::UiButtonControllerHelperUpdate>(), nullptr);
}

} // namespace
} // namespace HubTests
