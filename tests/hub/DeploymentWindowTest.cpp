// The deployment window of the mission screen, from its shipped templates over a campaign
// whose team holds drill commanders and troop kinds (content/definitions/entities/*Drill):
// capacity and currency rules, the line-up, the commander portraits, the troop slots, the
// canticle slots and the mission summary.

#include "hub/MissionSelectFixture.h"

#include <algorithm>

#include "data/SkillInstance.h"
#include "entities/DrudgeDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/MorvaneInfiltratorDataBase.h"
#include "data/Skill.h"
#include "hub/Canticle.h"
#include "hub/EntityData.h"
#include "hub/DrudgeData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/Mission.h"
#include "hub/StarholdConfig.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdDeployCanticle.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdDeployMissionPreview.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdMissionDetailVexilItem.h"
#include "hub/UIStarholdWindowDeployUnit.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/UniqueObjectClass.h"
#include "support/LogCapture.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/UiButtonControllerHelperUpdate.h"
#include "ui/hud/HUDEntityLife.h"

namespace HubTests {
namespace {

namespace H = Cindral::Hub;
using Cindral::Dungeon::Entities::EntityControllableDataBase;
using Cindral::Dungeon::UI::UIStateButton;
using InputButton = Engine::PointerEventData::InputButton;

constexpr Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kBlue{0.0f, 0.5f, 1.0f, 1.0f};

template <class T>
void Click(T* target, InputButton button = InputButton::Left)
{
    ASSERT_NE(target, nullptr);
    Engine::PointerEventData event;
    event.button = button;
    target->OnPointerClick(event);
}

class DeploymentWindowTest : public MissionSelectTest {
protected:
    DeploymentWindowTest()
    {
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        EXPECT_NE(app->Scenes().LoadScene("TestUILibraryDevices", Engine::LoadSceneMode::Additive), nullptr);
        TickFrames(*app, 1);
        screen = MakeScreen();
        window = screen ? screen->DeploymentWindow() : nullptr;
        EXPECT_NE(window, nullptr);
        aldren = Unit<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren");
        maelis = Unit<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Maelis");
        drudge = Unit<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_DrudgeDrill");
        infiltrator = Unit<Cindral::Dungeon::Entities::MorvaneInfiltratorDataBase>("Troop_MorvaneInfiltratorDrill");
        for (const char* name : {"ForgewrightInfo_Ember", "ForgewrightInfo_Frost", "ForgewrightInfo_Moss"}) {
            const auto info = content.Named<H::ForgewrightInfo>(name);
            EXPECT_NE(info, nullptr) << name;
            cindral->forgewrightInfos.push_back(info);
        }
        Hub().team->forgewrightsData.clear();
        Hub().team->unlockedTroops.clear();
        H::StarholdConfig::ResourceDataOwned(100);
    }

    template <class T>
    std::shared_ptr<EntityControllableDataBase> Unit(std::string_view name)
    {
        std::shared_ptr<EntityControllableDataBase> unit = content.Named<T>(name);
        EXPECT_NE(unit, nullptr) << name;
        return unit;
    }
    // A team commander of the definition holding that many skills.
    std::shared_ptr<H::ForgewrightData> Commander(const std::shared_ptr<EntityControllableDataBase>& definition,
                                                  int skillCount = 2)
    {
        auto record = std::dynamic_pointer_cast<H::ForgewrightData>(H::EntityData::Create(definition));
        EXPECT_NE(record, nullptr);
        if (!record) return record;
        const auto skill = content.Named<Cindral::Dungeon::Data::Skill>("Forge Axe");
        EXPECT_NE(skill, nullptr);
        for (int index = 0; index < skillCount; ++index) {
            record->skills.push_back(std::make_shared<Cindral::Dungeon::Data::SkillInstance>(skill, false));
        }
        Hub().team->forgewrightsData.push_back(record);
        return record;
    }
    void Unlock(const std::shared_ptr<EntityControllableDataBase>& troop)
    {
        auto blueprint = std::make_shared<H::TroopBlueprint>();
        blueprint->troop = troop;
        blueprint->type = troop->GetEntityType();
        blueprint->tier = 1;
        Hub().team->unlockedTroops.push_back(blueprint);
    }
    // The mission's deployment points set through the ship's extra points.
    void Points(int points)
    {
        Hub().tech->additionalDeploymentPoints = points - cindral->gameplayConfig->baseMissionDeploymentCapacity;
    }
    void Open(std::string_view mission = "Mission_Sethnar_01")
    {
        offered = Offer(mission);
        window->Populate(offered);
        window->Open(true);
        TickFrames(*app, 1);
    }

    H::UIStarholdDeployForgewright* Portrait(std::size_t index) const
    {
        const auto portraits = window->Portraits();
        return index < portraits.size() ? portraits[index] : nullptr;
    }
    H::UIStarholdDeployTroopSlot* Slot(std::size_t index) const
    {
        const auto slots = window->TroopSlots();
        return index < slots.size() ? slots[index] : nullptr;
    }
    H::UIStarholdWindowDeployUnit* Place(std::size_t index) const
    {
        const auto places = window->Units();
        return index < places.size() ? places[index] : nullptr;
    }
    // The line-up, one word a place: the unit's definition name, "empty" or "locked".
    Texts LineUp() const
    {
        Texts shown;
        for (H::UIStarholdWindowDeployUnit* place : window->Units()) {
            if (place->Locker()->GetGameObject()->ActiveSelf()) shown.push_back("locked");
            else if (place->entityData) shown.push_back(place->entityData->baseData->name);
            else shown.push_back("empty");
        }
        return shown;
    }
    // The error line's text while it shows, else "".
    std::string Error() const
    {
        Engine::Label* error = window->ErrorMessage();
        return error && error->GetGameObject()->ActiveSelf() ? error->Text() : std::string();
    }
    bool LaunchOn() const { return window->LaunchButton()->GetState() != UIStateButton::STATE::DISABLE; }
    bool MissingShown() const { return window->MissingForgewrightMessage()->ActiveSelf(); }

    UIStarholdWindowMission* screen = nullptr;
    H::UIStarholdWindowDeployment* window = nullptr;
    std::shared_ptr<MissionData> offered;
    std::shared_ptr<EntityControllableDataBase> aldren, maelis, drudge, infiltrator;
};

// Capacity: the mission offers just the two commanders' points and two troops'. The troop goes
// in twice by slot clicks, then the plus button is off and neither a click nor the plus adds a
// third.
TEST_F(DeploymentWindowTest, TheCapacityTakesTheTroopTwiceThenTheSlotRefusesSilently)
{
    ASSERT_NE(window, nullptr);
    const int full = aldren->deploymentCost + maelis->deploymentCost + 2 * drudge->deploymentCost;
    ASSERT_GT(drudge->deploymentCost, 0);
    Points(full);
    Commander(aldren);
    Commander(maelis);
    Unlock(drudge);
    Open();
    Click(Portrait(0));
    Click(Portrait(1));
    ASSERT_EQ(window->forgewrightsSelected.size(), 2u);
    H::UIStarholdDeployTroopSlot* slot = Slot(0);
    ASSERT_NE(slot, nullptr);

    Click(slot);
    Click(slot);
    EXPECT_EQ(slot->quantity, 2);
    EXPECT_EQ(window->GetDeploymentCapacityUsed(), full);
    EXPECT_FALSE(slot->AddButton()->Interactable());
    EXPECT_TRUE(slot->RemoveButton()->Interactable());

    Click(slot);
    slot->Add();
    EXPECT_EQ(slot->quantity, 2);
    EXPECT_EQ(Error(), "") << "a refusal for capacity is silent";
    const Texts lineUp = LineUp();
    ASSERT_GE(lineUp.size(), 4u);
    EXPECT_EQ(Texts(lineUp.begin(), lineUp.begin() + 4),
              (Texts{"Forgewright_Aldren", "Forgewright_Maelis", "Troop_DrudgeDrill", "Troop_DrudgeDrill"}));
}

// Currency: the slot click tests the currency before the capacity, the plus button never does,
// and the launch waits for enough currency. The error line goes after 2 s.
TEST_F(DeploymentWindowTest, ASlotClickWithoutCurrencyShowsTheCostMessageEvenAtFullCapacity)
{
    ASSERT_NE(window, nullptr);
    Points(aldren->deploymentCost + maelis->deploymentCost + drudge->deploymentCost);
    Commander(aldren);
    Commander(maelis);
    Unlock(drudge);
    const int unitPrice = drudge->GetMissionDeploymentCost();
    ASSERT_GT(unitPrice, 0);
    H::StarholdConfig::ResourceDataOwned(unitPrice - 1);
    Open();
    Click(Portrait(0));
    Click(Portrait(1));
    H::UIStarholdDeployTroopSlot* slot = Slot(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(LaunchOn());

    Click(slot);
    EXPECT_EQ(slot->quantity, 0);
    EXPECT_EQ(Error(), Tr("UI/DeployTroopsCostTooHigh"));

    slot->Add();
    EXPECT_EQ(slot->quantity, 1) << "the plus button tests the capacity only";
    EXPECT_FALSE(LaunchOn()) << "the squad costs more than is owned";
    EXPECT_EQ(window->TotalCost()->cost, unitPrice);
    EXPECT_TRUE(window->TotalCost()->evaluate);

    TickFrames(*app, 70);
    EXPECT_EQ(Error(), "") << "the error line hides after 2 s";
    Click(slot);
    EXPECT_EQ(slot->quantity, 1);
    EXPECT_EQ(Error(), Tr("UI/DeployTroopsCostTooHigh")) << "the capacity is full too, yet the cost is told";

    H::StarholdConfig::ResourceDataOwned(unitPrice);
    window->RefreshCost();
    EXPECT_TRUE(LaunchOn());
}

// The cost refresh previews the currency left, and without a commander shows the missing
// commander message and keeps the launch off.
TEST_F(DeploymentWindowTest, RefreshCostPreviewsTheCurrencyLeftAndNeedsACommander)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    Commander(aldren);
    Unlock(drudge);
    std::vector<int> previews;
    H::StarholdConfig::OnResourceDataValueChanged.Add([&previews](int amount) { previews.push_back(amount); });
    Open();
    EXPECT_TRUE(MissingShown());
    EXPECT_FALSE(LaunchOn());

    Slot(0)->Add();
    EXPECT_EQ(previews.back(), 100 - drudge->GetMissionDeploymentCost());
    EXPECT_FALSE(LaunchOn()) << "troops alone do not launch";

    Click(Portrait(0));
    EXPECT_FALSE(MissingShown());
    EXPECT_TRUE(LaunchOn());
    Click(Portrait(0));
    EXPECT_TRUE(MissingShown()) << "a second click takes the commander out";
    EXPECT_TRUE(window->forgewrightsSelected.empty());
    EXPECT_TRUE(window->IsDeploymentForbidden());
    EXPECT_EQ(Error(), Tr("UI/DeployAtLeastForgewright"));
    H::StarholdConfig::OnResourceDataValueChanged.Clear();
}

// A right click at quantity 0 changes nothing; a right click on a line-up place lowers the
// first slot of the same record class.
TEST_F(DeploymentWindowTest, RightClicksRemoveFromTheSlotOfTheUnitsRecordClass)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    Commander(aldren);
    Unlock(drudge);
    Unlock(infiltrator);
    Open();
    Click(Portrait(0));
    H::UIStarholdDeployTroopSlot* drudges = Slot(0);
    H::UIStarholdDeployTroopSlot* infiltrators = Slot(1);
    ASSERT_NE(infiltrators, nullptr);

    Click(infiltrators, InputButton::Right);
    EXPECT_EQ(infiltrators->quantity, 0);
    EXPECT_EQ(window->GetDeploymentCapacityUsed(), aldren->deploymentCost);

    drudges->Add();
    drudges->Add();
    infiltrators->Add();
    EXPECT_EQ(LineUp(), (Texts{"Forgewright_Aldren", "Troop_DrudgeDrill", "Troop_DrudgeDrill",
                               "Troop_MorvaneInfiltratorDrill", "empty", "empty", "empty", "empty", "empty", "empty"}));

    Click(Place(3), InputButton::Right);
    EXPECT_EQ(infiltrators->quantity, 0);
    EXPECT_EQ(drudges->quantity, 2);
    Click(Place(2), InputButton::Right);
    EXPECT_EQ(drudges->quantity, 1);
    Click(Place(0), InputButton::Right);
    EXPECT_TRUE(window->forgewrightsSelected.empty()) << "a commander's place takes the commander out";
    EXPECT_EQ(LineUp(), (Texts{"Troop_DrudgeDrill", "empty", "empty", "empty", "empty", "empty", "empty", "empty",
                               "empty", "empty"}));

    Open();
    EXPECT_TRUE(window->forgewrightsSelected.empty()) << "every opening starts afresh";
    ASSERT_EQ(window->TroopSlots().size(), 2u);
    EXPECT_EQ(Slot(0)->quantity, 0);
    EXPECT_EQ(LineUp().front(), "empty");
}

// With 6 points, places 7 on are locked whatever the units cost; the places show their units'
// life bars, troops at their full health.
TEST_F(DeploymentWindowTest, TheLineUpLocksPlacesFromTheDeploymentPointsAndShowsLifeBars)
{
    ASSERT_NE(window, nullptr);
    Points(6);
    Commander(aldren)->currentLife = 5;
    Unlock(drudge);
    Open();
    EXPECT_EQ(LineUp(), (Texts{"empty", "empty", "empty", "empty", "empty", "empty", "locked", "locked", "locked",
                               "locked"}));
    Click(Portrait(0));
    Slot(0)->Add();

    Cindral::Dungeon::UI::HUDEntityLife* commanderLife = Place(0)->LifeBar();
    Cindral::Dungeon::UI::HUDEntityLife* troopLife = Place(1)->LifeBar();
    ASSERT_NE(commanderLife, nullptr);
    ASSERT_NE(troopLife, nullptr);
    EXPECT_EQ(commanderLife->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition(),
              glm::vec2(0.0f, -2.0f));
    EXPECT_EQ(commanderLife->HealthText()->Text(), "5");
    EXPECT_EQ(troopLife->HealthText()->Text(), std::to_string(drudge->life.hpMax));
    EXPECT_TRUE(Place(1)->BtnRemove()->ActiveSelf());
    EXPECT_FALSE(Place(2)->BtnRemove()->ActiveSelf());
}

TEST_F(DeploymentWindowTest, APlaceIsSelectedForItsOwnRecordOrWhenForced)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    const auto commander = Commander(aldren);
    const auto other = Commander(maelis);
    Open();
    Click(Portrait(0));
    H::UIStarholdWindowDeployUnit* place = Place(0);
    ASSERT_NE(place, nullptr);
    const struct {
        std::shared_ptr<H::EntityData> record;
        bool force;
        bool selected;
    } cases[] = {{commander, false, true}, {other, false, false}, {other, true, true}, {nullptr, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(place->Select(c.record, c.force), c.selected);
        EXPECT_EQ(place->ImgSelected()->GetColor(), c.selected ? kWhite : kBlue);
    }
}

// A commander with fewer than 2 skills is greyed, refused with its message and never selected,
// even when it is already in the squad; another toggles with its selection sound.
TEST_F(DeploymentWindowTest, ANakedCommanderIsRefusedAndAnotherTogglesWithItsSound)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    const auto naked = Commander(aldren, 1);
    Commander(maelis);
    Open();
    H::UIStarholdDeployForgewright* nakedPortrait = Portrait(0);
    ASSERT_NE(nakedPortrait, nullptr);
    EXPECT_EQ(nakedPortrait->Portrait()->SpriteName(), naked->GetInfo()->avatarDisabled);
    EXPECT_EQ(nakedPortrait->Portrait()->MaterialName(), "");
    EXPECT_TRUE(nakedPortrait->WarningConsole()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(window->Portraits().size(), 6u);
    EXPECT_EQ(Portrait(2)->Data(), nullptr) << "portraits beyond the team stay blank";
    TakeSounds();

    Click(nakedPortrait);
    EXPECT_TRUE(window->forgewrightsSelected.empty());
    EXPECT_EQ(Error(), Tr("UI/DeployNakedConfirm"));
    window->AddForgewright(nakedPortrait, naked);
    Click(nakedPortrait);
    EXPECT_TRUE(window->HasForgewright(naked)) << "a click on a naked commander changes nothing";
    const Texts refused = TakeSounds();
    EXPECT_EQ(std::count(refused.begin(), refused.end(), naked->GetInfo()->sfxSelectionHub), 0);

    H::UIStarholdDeployForgewright* dressed = Portrait(1);
    EXPECT_EQ(dressed->Portrait()->SpriteName(), dressed->Data()->GetInfo()->avatarEnabled);
    EXPECT_FALSE(dressed->WarningConsole()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dressed->Border()->SpriteName(), dressed->disabledBorder);
    Click(dressed);
    EXPECT_TRUE(dressed->IsDeployed());
    EXPECT_EQ(dressed->Border()->SpriteName(), dressed->normalBorder);
    Click(dressed);
    EXPECT_FALSE(dressed->IsDeployed());
    EXPECT_EQ(dressed->Border()->SpriteName(), dressed->disabledBorder);
    const Texts sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), dressed->Data()->GetInfo()->sfxSelectionHub), 2);
}

// A drudge record that reads its cognition cost straight from its definition, so the slot's
// pips can be shown apart from how the records of the campaign compute it.
class CognitionRecord : public Cindral::Saves::UniqueObjectClass<CognitionRecord, Cindral::Hub::DrudgeData> {
public:
    int GetDeploymentCognitionCost() const override
    {
        const auto* troop = dynamic_cast<const Cindral::Dungeon::Entities::DrudgeDataBase*>(baseData.get());
        return troop ? troop->cognitionPointCostDeployment : 0;
    }
};

// Cognition pips as the kind's cost; an accepted click or submit plays the slot's two sounds.
TEST_F(DeploymentWindowTest, TroopSlotsShowTheirCognitionPipsAndSoundAnAcceptedClick)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    Unlock(drudge);
    Unlock(infiltrator);
    Open();
    ASSERT_EQ(window->TroopSlots().size(), 2u);
    EXPECT_TRUE(Live(Slot(1)->CognitionCostContainer()).empty());
    EXPECT_FALSE(Slot(1)->CognitionCostContainer()->ActiveSelf());
    EXPECT_EQ(Slot(0)->Cost()->Text(), std::to_string(drudge->deploymentCost));

    H::UIStarholdDeployTroopSlot* slot = Slot(0);
    auto counted = std::make_shared<CognitionRecord>();
    counted->baseData = drudge;
    slot->Setup(counted, slot->CanAdd, slot->onUpdate, nullptr, nullptr);
    EXPECT_EQ(Live(slot->CognitionCostContainer()).size(), 2u);
    EXPECT_TRUE(slot->CognitionCostContainer()->ActiveSelf());
    slot->Setup(counted, slot->CanAdd, slot->onUpdate, nullptr, nullptr);
    EXPECT_EQ(Live(slot->CognitionCostContainer()).size(), 2u) << "a new set-up replaces the pips";
    TakeSounds();

    Click(Slot(0));
    EXPECT_EQ(TakeSounds(), (Texts{H::UIStarholdDeployTroopSlot::kSoundAdd, drudge->sfxSelectionHub}));
    EXPECT_EQ(Slot(0)->Number()->Text(), "1");
    Slot(0)->AddWithGamepad();
    EXPECT_EQ(TakeSounds(), (Texts{H::UIStarholdDeployTroopSlot::kSoundAdd, drudge->sfxSelectionHub}));
    Slot(0)->Add();
    EXPECT_EQ(TakeSounds(), Texts{}) << "the plus button plays nothing itself";
    EXPECT_EQ(Slot(0)->GetEntities().size(), 3u);
    EXPECT_NE(Slot(0)->GetEntities().front()->GetGuid(), Slot(0)->GetEntities().front()->GetGuid())
        << "fresh records every call";
}

// Canticle slots from the campaign's setting, pre-filled from the saved choice; a right click
// on an empty slot asks like a left click, on a filled one it empties and saves.
TEST_F(DeploymentWindowTest, CanticleSlotsStartFromTheSavedChoiceAndARightClickEmptiesAFilledOne)
{
    ASSERT_NE(window, nullptr);
    const auto canticles = content.registry.AllOfType("Canticle");
    ASSERT_FALSE(canticles.empty());
    const auto chosen = std::dynamic_pointer_cast<H::Canticle>(canticles.front());
    Hub().Settings().Canticle(2);
    Hub().canticles->preSelected = {chosen};
    Open();
    ASSERT_EQ(window->CanticleSlots().size(), 2u);
    H::UIStarholdDeployCanticle* filled = window->CanticleSlots()[0];
    H::UIStarholdDeployCanticle* empty = window->CanticleSlots()[1];
    EXPECT_EQ(filled->Canticle(), chosen);
    EXPECT_EQ(filled->Icon()->SpriteName(), chosen->icon);
    EXPECT_FALSE(filled->IconRollover()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(empty->Canticle(), nullptr);
    EXPECT_EQ(empty->Icon()->GetColor().a, 0.0f);
    EXPECT_EQ(empty->IconRollover()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 0.5f}));

    Click(empty, InputButton::Right);
    EXPECT_EQ(window->canticleAsking.Get(), empty);
    window->canticleAsking = nullptr;
    int rollouts = 0;
    filled->onRollout = [&rollouts](H::UIStarholdDeployCanticle*) { ++rollouts; };
    Click(filled, InputButton::Right);
    EXPECT_EQ(rollouts, 1);
    EXPECT_EQ(filled->Canticle(), nullptr);
    EXPECT_EQ(window->canticleAsking.Get(), nullptr) << "emptying asks for nothing";
    EXPECT_TRUE(Hub().canticles->preSelected.empty());
    Click(filled);
    EXPECT_EQ(window->canticleAsking.Get(), filled);
}

// The summary's difficulty between brackets in its colour; enemy items bound to the
// deployment context without their legend hook; a sector without configuration hides the
// illustration with a warning and fills the rest.
TEST_F(DeploymentWindowTest, TheMissionSummaryShowsTheDifficultyTheEnemiesAndSurvivesAMissingSector)
{
    ASSERT_NE(window, nullptr);
    H::UIStarholdDeployMissionPreview* preview = window->MissionPreview();
    ASSERT_NE(preview, nullptr);
    const struct {
        int value;
        const char* text;
        Engine::Color color;
    } cases[] = {{250, "[ HARD ]", {1.0f, 0.0f, 0.0f, 1.0f}},
                 {-500, "[ VERY_EASY ]", {0.0f, 1.0f, 0.0f, 1.0f}},
                 {0, "[ MEDIUM ]", {1.0f, 0.92f, 0.016f, 1.0f}}};
    const auto embers = Offer("Mission_Sethnar_01");
    for (const auto& c : cases) {
        embers->mission->overrideDifficulty = static_cast<H::Mission::DIFFICULTY>(c.value);
        preview->Populate(*embers);
        EXPECT_EQ(preview->Difficulty()->Text(), c.text);
        EXPECT_EQ(preview->Difficulty()->GetColor(), c.color) << c.text;
    }
    embers->mission->overrideDifficulty.reset();
    EXPECT_TRUE(preview->ImgSector()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(preview->ImgSector()->SpriteName(), sethnar->sectorIllustration);

    LogCapture logs;
    const auto vigil = Offer("Mission_Tirzhel_Vigil");
    preview->Populate(*vigil);
    EXPECT_FALSE(preview->ImgSector()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(logs.Count(Engine::LogType::Warning, {"UIStarholdDeployMissionPreview", "no configuration"}), 1);
    EXPECT_EQ(preview->Title()->Text(), Tr("Missions/Mission_Tirzhel_Vigil"));
    EXPECT_EQ(preview->Objective()->Text(), "- QUENCH THE VIGIL FLAME\n");
    TickFrames(*app, 1);
    const auto items = Live(preview->ContainerVexil());
    ASSERT_FALSE(items.empty());
    for (Engine::GameObject* item : items) {
        auto* vexil = item->GetComponent<H::UIStarholdMissionDetailVexilItem>();
        ASSERT_NE(vexil, nullptr);
        EXPECT_EQ(vexil->GamepadButton()->GetComponent<Cindral::Dungeon::UI::UiButtonControllerHelperUpdate>(), nullptr);
    }
}

} // namespace
} // namespace HubTests
