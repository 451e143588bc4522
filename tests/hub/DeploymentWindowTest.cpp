// The deployment window of the mission screen, from its shipped templates over a campaign
// whose team holds drill commanders and troop kinds (content/definitions/entities/*Drill):
// capacity and currency rules, the line-up, the commander portraits, the troop slots, the
// canticle slots, the mission summary, and the launch of the squad.

#include "hub/MissionSelectFixture.h"

#include <algorithm>

#include "data/AttributeHPMax.h"
#include "data/SkillInstance.h"
#include "entities/DrudgeDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/MorvaneInfiltratorDataBase.h"
#include "data/Skill.h"
#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/UIStarholdForgewrightMission.h"
#include "hub/UIStarholdStoryManager.h"
#include "ui/StoryManager.h"
#include "ui/UIStoryMessage.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Platform/Platform.h"
#include "ui/contexts/GameContextStarholdMissionDeployment.h"
#include "ui/contexts/GameContextStarholdMissionDeploymentSelectCanticle.h"
#include "hub/EntityData.h"
#include "hub/DrudgeData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/Mission.h"
#include "hub/StarholdConfig.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdDeployCanticle.h"
#include "hub/UIStarholdDeployCanticleSelectionWindow.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdDeployMissionPreview.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdTroopInfo.h"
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
#include "saves/GameConfig.h"
#include "platform/core/Random.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/UiButtonControllerHelperUpdate.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/mission/UICanticleCard.h"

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

// The platform, noting every level start with its integer fields.
class LevelStartSpy : public SaveTests::AchievementSpy {
public:
    std::vector<std::string> starts;
    void AnalyticsLevelStart(const std::string& name, const Engine::AnalyticsEventData& data) override
    {
        std::string text = name;
        for (const auto& [key, value] : data) {
            const auto* number = std::get_if<std::int64_t>(&value);
            text += " " + key + "=" + (number ? std::to_string(*number) : "?");
        }
        starts.push_back(text);
    }
};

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
    // A team commander of the definition, made while the definition names that many skills.
    std::shared_ptr<H::ForgewrightData> Commander(const std::shared_ptr<EntityControllableDataBase>& definition,
                                                  int skillCount = 2)
    {
        const auto skill = content.Named<Cindral::Dungeon::Data::Skill>("Forge Axe");
        EXPECT_NE(skill, nullptr);
        const auto kept = definition->skills;
        definition->skills.assign(static_cast<std::size_t>(skillCount), skill);
        auto record = std::dynamic_pointer_cast<H::ForgewrightData>(H::EntityData::Create(definition));
        definition->skills = kept;
        EXPECT_NE(record, nullptr);
        if (!record) return record;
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
    // Layers that hold the deployment context.
    static int DeploymentLayers()
    {
        int count = 0;
        for (int layer = 0; layer < 9; ++layer) {
            count += GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdMissionDeployment::Instance(), layer)
                         ? 1
                         : 0;
        }
        return count;
    }
    // The shipped canticles, in registry order.
    std::vector<std::shared_ptr<H::Canticle>> Canticles(std::size_t count)
    {
        std::vector<std::shared_ptr<H::Canticle>> found;
        for (const auto& asset : content.registry.AllOfType("Canticle")) {
            if (found.size() == count) break;
            if (auto canticle = std::dynamic_pointer_cast<H::Canticle>(asset)) found.push_back(canticle);
        }
        EXPECT_EQ(found.size(), count) << "shipped canticles";
        return found;
    }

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

// The boundary of the currency test: a troop is taken when the currency owned is exactly the
// squad's cost with it, refused one below.
TEST_F(DeploymentWindowTest, ATroopIsTakenWhenTheCurrencyIsExactlyTheSquadsCostWithIt)
{
    ASSERT_NE(window, nullptr);
    Points(aldren->deploymentCost + 2 * drudge->deploymentCost);
    Commander(aldren);
    Unlock(drudge);
    const int unitPrice = drudge->GetMissionDeploymentCost();
    ASSERT_GT(unitPrice, 0);
    H::StarholdConfig::ResourceDataOwned(unitPrice - 1);
    Open();
    Click(Portrait(0));
    H::UIStarholdDeployTroopSlot* slot = Slot(0);
    ASSERT_NE(slot, nullptr);
    Click(slot);
    EXPECT_EQ(slot->quantity, 0) << "one below the cost";
    EXPECT_EQ(Error(), Tr("UI/DeployTroopsCostTooHigh"));

    H::StarholdConfig::ResourceDataOwned(unitPrice);
    Click(slot);
    EXPECT_EQ(slot->quantity, 1) << "exactly the cost";
    // Now the squad costs all that is owned: a second is refused though there is room for it.
    Click(slot);
    EXPECT_EQ(slot->quantity, 1);
}

// Currency: the slot click tests the currency before the capacity, the plus button never does,
// and the launch waits for enough currency. The error line goes 2 s after its pop-up.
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

    TickFrames(*app, 80);
    EXPECT_EQ(Error(), "") << "the error line shrinks away 2 s after its pop-up";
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
    // Aldren's health maximum held at 5 by a modifier.
    Cindral::Dungeon::Data::AttributeHPMax weakened(5.0f);
    weakened.SetType(Cindral::Dungeon::Data::Attribute::TYPE::SET);
    weakened.SetGuid(Brasswick::Engine::Guid::New());
    Commander(aldren)->attributes.AddModifier(weakened);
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

// A capacity above the line-up's places: the squad may hold more units than there are places;
// the places fill up to the last one and the overrun is told once.
TEST_F(DeploymentWindowTest, ACapacityAboveThePlacesFillsThemAllAndWarnsOnce)
{
    ASSERT_NE(window, nullptr);
    H::StarholdConfig::ResourceDataOwned(100000);
    Commander(aldren);
    Commander(maelis);
    Unlock(drudge);
    Open();
    const std::size_t places = window->Units().size();
    ASSERT_GT(places, 2u);
    const int troops = static_cast<int>(places);  // two more units than places
    Points(aldren->deploymentCost + maelis->deploymentCost + troops * drudge->deploymentCost);
    LogCapture logs;
    Open();
    Click(Portrait(0));
    Click(Portrait(1));
    for (int index = 0; index < troops; ++index) Slot(0)->Add();
    EXPECT_EQ(Slot(0)->quantity, troops);
    const Texts lineUp = LineUp();
    ASSERT_EQ(lineUp.size(), places);
    EXPECT_EQ(std::count(lineUp.begin(), lineUp.end(), "Troop_DrudgeDrill"), static_cast<long>(places) - 2);
    EXPECT_EQ(std::count(lineUp.begin(), lineUp.end(), "locked"), 0);
    EXPECT_EQ(logs.Count(Engine::LogType::Warning, {"UIStarholdWindowDeployment", "above the line-up"}), 1);
}

// Canticle slots as many as the campaign's setting; an empty choice takes the first owned
// canticles in order (one at least when any is owned, even with the setting at 0); building
// keeps the choice as it is, a slot change rewrites it in slot order without the empties.
TEST_F(DeploymentWindowTest, AnEmptyCanticleChoiceTakesTheFirstOwnedAndSlotChangesRewriteIt)
{
    ASSERT_NE(window, nullptr);
    const auto all = Canticles(4);
    ASSERT_EQ(all.size(), 4u);
    using List = std::vector<std::shared_ptr<H::Canticle>>;
    const struct {
        const char* what;
        int setting;
        List owned;
        List chosen;
        List expectedChoice;
        List expectedSlots;
    } cases[] = {
        {"four owned, three slots", 3, all, {}, {all[0], all[1], all[2]}, {all[0], all[1], all[2]}},
        {"none owned", 3, {}, {}, {}, {nullptr, nullptr, nullptr}},
        {"one owned", 3, {all[3]}, {}, {all[3]}, {all[3], nullptr, nullptr}},
        {"setting 0", 0, all, {}, {all[0]}, {}},
        {"a choice kept", 3, all, {all[2], all[0]}, {all[2], all[0]}, {all[2], all[0], nullptr}},
    };
    for (const auto& c : cases) {
        Hub().Settings().Canticle(c.setting);
        Hub().canticles->owneds = c.owned;
        Hub().canticles->preSelected = c.chosen;
        Open();
        EXPECT_EQ(Hub().canticles->preSelected, c.expectedChoice) << c.what;
        List slots;
        for (H::UIStarholdDeployCanticle* slot : window->CanticleSlots()) slots.push_back(slot->Canticle());
        EXPECT_EQ(slots, c.expectedSlots) << c.what;
    }

    // The last case: a kept choice of two in three slots.
    H::UIStarholdDeployCanticle* first = window->CanticleSlots().front();
    Click(first, InputButton::Right);
    EXPECT_EQ(Hub().canticles->preSelected, (List{all[0]}));
    window->CanticleSlots()[2]->Select(all[3]);
    EXPECT_EQ(Hub().canticles->preSelected, (List{all[0], all[3]}));
    EXPECT_EQ(window->GetSelectedCanticle(), (List{all[0], all[3]}));
}

// Currency for two troops and a half: the plus button takes a third (the preview goes below 0
// unclamped, deploy goes off), the slot's own add refuses with the cost message, and a deploy
// reaching the window anyway sends nothing and charges nothing. Closing shows the owned
// amount again and removes the window's layer.
TEST_F(DeploymentWindowTest, ASquadTheCurrencyDoesNotCoverIsNeverSent)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    Commander(aldren);
    Unlock(drudge);
    const int price = drudge->GetMissionDeploymentCost();
    ASSERT_GT(price, 1);
    const int owned = 2 * price + price / 2;
    H::StarholdConfig::ResourceDataOwned(owned);
    std::vector<int> shown;
    H::StarholdConfig::OnResourceDataValueChanged.Add([&shown](int amount) { shown.push_back(amount); });
    Open();
    EXPECT_EQ(DeploymentLayers(), 1);
    Click(Portrait(0));
    H::UIStarholdDeployTroopSlot* slot = Slot(0);
    slot->Add();
    slot->Add();
    slot->Add();
    EXPECT_EQ(slot->quantity, 3);
    EXPECT_EQ(window->GetMissionCost(), 3 * price);
    EXPECT_EQ(shown.back(), owned - 3 * price);
    EXPECT_FALSE(LaunchOn());

    slot->Remove();
    slot->AddWithGamepad();
    Click(slot);
    EXPECT_EQ(slot->quantity, 2);
    EXPECT_EQ(Error(), Tr("UI/DeployTroopsCostTooHigh"));

    slot->Add();
    window->Deploy();
    EXPECT_FALSE(window->isDeploying);
    EXPECT_EQ(Hub().currentDeployment, nullptr);
    EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), owned);
    EXPECT_TRUE(window->GetGameObject()->ActiveSelf());

    window->Close(true);
    EXPECT_EQ(shown.back(), owned);
    EXPECT_EQ(DeploymentLayers(), 0);
    H::StarholdConfig::OnResourceDataValueChanged.Clear();
}

// What a deploy press does with each squad: refused with its message, or sent.
TEST_F(DeploymentWindowTest, DeployRefusesAnEmptyOrNakedSquadAndSendsADressedOne)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    const struct {
        const char* what;
        int skills;  // -1: no commander chosen
        const char* term;
    } cases[] = {{"no commander", -1, "UI/DeployAtLeastForgewright"},
                 {"one skill", 1, "UI/DeployNakedConfirm"},
                 {"two skills", 2, nullptr}};
    for (const auto& c : cases) {
        Hub().team->forgewrightsData.clear();
        Hub().currentDeployment = nullptr;
        const auto commander = Commander(aldren, std::max(c.skills, 0));
        Open();
        window->GetGameObject()->SetActive(true);
        if (c.skills >= 0) window->AddForgewright(nullptr, commander);
        window->Deploy();
        EXPECT_EQ(Error(), c.term ? Tr(c.term) : std::string()) << c.what;
        EXPECT_EQ(Hub().currentDeployment != nullptr, c.term == nullptr) << c.what;
        EXPECT_EQ(window->isDeploying, c.term == nullptr) << c.what;
    }
}

// The launch in order: the deploy press during the mission's introduction does nothing; at
// its end the marker goes, each commander counts a deployment, the currency is charged once,
// the run (commanders in the order chosen, then the troops; the canticles; the mission and
// its gauge) becomes current, the level start is reported and the layers are reset.
TEST_F(DeploymentWindowTest, TheLaunchChargesOnceAndMakesTheSquadTheCurrentRun)
{
    ASSERT_NE(window, nullptr);
    auto spy = std::make_shared<LevelStartSpy>();
    Brasswick::Platform::Platform::ResetForTests();
    Brasswick::Platform::Platform::Initialize(spy, nullptr);
    Points(10);
    const auto first = Commander(aldren);
    const auto second = Commander(maelis);
    Unlock(drudge);
    Unlock(infiltrator);
    const auto canticles = Canticles(2);
    Hub().Settings().Canticle(3);
    Hub().canticles->preSelected = canticles;
    TheStory().OverallVexilCountdown(60);
    Engine::GameObject* marker = canvas->GetScene()->CreateGameObject("Marker");
    UIStarhold::uiForgewrightMission = marker->AddComponent<H::UIStarholdForgewrightMission>();
    // A story player with a bare view: the introduction runs until it is skipped.
    Engine::GameObject* storiesObject = canvas->GetScene()->CreateGameObject("Stories");
    auto* player = storiesObject->CreateChild("Story")->AddComponent<Cindral::Dungeon::UI::StoryManager>();
    player->uiStoryMessage = storiesObject->CreateChild("View")->AddComponent<Cindral::Dungeon::UI::UIStoryMessage>();
    auto* stories = storiesObject->AddComponent<H::UIStarholdStoryManager>();
    UIStarhold::storyManager = stories;

    Open();
    offered->mission->introDialog = {"Story/Intro_1"};
    window->AddForgewright(Portrait(1), second);
    window->AddForgewright(Portrait(0), first);
    Slot(0)->Add();
    Slot(0)->Add();
    Slot(1)->Add();
    const int cost = window->GetMissionCost();
    ASSERT_GT(cost, 0);
    ASSERT_LE(cost, 100);

    window->Deploy();
    window->Deploy();
    window->ExecuteDeploy();
    ASSERT_TRUE(stories->InProgress()) << "one introduction";
    ASSERT_EQ(player->messages.size(), 1u);
    EXPECT_EQ(player->messages.front().text, offered->mission->introDialog.front());
    EXPECT_EQ(player->messages.front().character, offered->mission->missionGiver) << "told by the mission's giver";
    EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
    EXPECT_EQ(window->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);
    EXPECT_EQ(Hub().currentDeployment, nullptr) << "nothing is sent before the introduction ends";
    EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), 100);

    player->Skip();
    TickFrames(*app, 1);
    EXPECT_FALSE(stories->InProgress());
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(first->statistics->statDeployments, 1);
    EXPECT_EQ(second->statistics->statDeployments, 1);
    EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), 100 - cost);
    const auto run = Hub().currentDeployment;
    ASSERT_NE(run, nullptr);
    Texts units;
    for (const auto& unit : run->troops) units.push_back(unit ? unit->baseData->name : "<none>");
    EXPECT_EQ(units, (Texts{"Forgewright_Maelis", "Forgewright_Aldren", "Troop_DrudgeDrill", "Troop_DrudgeDrill",
                            "Troop_MorvaneInfiltratorDrill"}));
    EXPECT_EQ(run->troops[0], second) << "the commanders' own records go";
    EXPECT_EQ(run->Canticles(), canticles);
    EXPECT_EQ(run->Mission(), offered->mission);
    EXPECT_EQ(run->awakeGauge, offered->awakeGauge);
    EXPECT_EQ(spy->starts, (Texts{"Mission_Sethnar_01 awakening=60 forgewrights_total=2 troops_total=2 "
                                  "noctrine_remaining=" +
                                  std::to_string(100 - cost)}));
    EXPECT_EQ(DeploymentLayers(), 0);

    TickFrames(*app, 1);
    window->ExecuteDeploy();
    EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), 100 - cost) << "charged once";
    EXPECT_EQ(spy->starts.size(), 1u);
    UIStarhold::storyManager = nullptr;
    UIStarhold::uiForgewrightMission = nullptr;
}

// Without a story manager, or for a mission without an introduction, the launch follows the
// press at once.
TEST_F(DeploymentWindowTest, WithoutAStoryManagerTheLaunchFollowsAtOnce)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    const auto commander = Commander(aldren);
    UIStarhold::storyManager = nullptr;
    Open();
    offered->mission->introDialog = {"Story/Intro_1"};
    window->AddForgewright(Portrait(0), commander);
    window->Deploy();
    ASSERT_NE(Hub().currentDeployment, nullptr);
    EXPECT_EQ(Hub().currentDeployment->troops, (std::vector<std::shared_ptr<H::EntityData>>{commander}));
    EXPECT_EQ(commander->statistics->statDeployments, 1);
}

// An unlocked troop kind whose unit definition is missing gets no slot, with a warning naming it;
// the other kinds keep theirs.
TEST_F(DeploymentWindowTest, ATroopKindWithoutItsDefinitionGetsNoSlotAndAWarning)
{
    ASSERT_NE(window, nullptr);
    Unlock(drudge);
    auto broken = std::make_shared<H::TroopBlueprint>();
    broken->name = "TroopBlueprint_Broken";
    Hub().team->unlockedTroops.push_back(broken);
    LogCapture logs;
    Open();
    ASSERT_EQ(window->TroopSlots().size(), 1u);
    EXPECT_EQ(Slot(0)->entityData->baseData, drudge);
    EXPECT_EQ(logs.Count(Engine::LogType::Warning, {"TroopBlueprint_Broken", "no unit definition"}), 1);
}

// The developer's report test fakes the run's results instead of launching the mission, but
// only in a developer run (the first-scene override set); elsewhere the switch is ignored with a
// warning and the run goes out with nothing made up.
TEST_F(DeploymentWindowTest, TheReportTestFakesTheRunOnlyInADeveloperRun)
{
    ASSERT_NE(window, nullptr);
    UIStarhold::storyManager = nullptr;
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer run" : "shipped run");
        Cindral::Boot::GameConfig::DEVELOPER_RUN = developer;
        Engine::Random::InitState(31);
        Hub().currentDeployment = nullptr;
        Points(10);
        const auto commander = Commander(aldren);
        Unlock(drudge);
        Open();
        window->debug = true;
        window->AddForgewright(Portrait(0), commander);
        Slot(0)->Add();
        LogCapture logs;
        window->Deploy();
        const auto run = Hub().currentDeployment;
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(logs.Count(Engine::LogType::Warning, {"'debug' asks for the report test"}), developer ? 0 : 1);
        if (!developer) {
            EXPECT_TRUE(run->forgewrightResult.empty());
            EXPECT_TRUE(run->troopResult.empty());
            continue;
        }
        ASSERT_EQ(run->forgewrightResult.size(), 1u);
        EXPECT_EQ(run->forgewrightResult[0].first, commander);
        const auto& life = run->forgewrightResult[0].second;
        EXPECT_LE(life.currentLife, aldren->life.hpMax);
        EXPECT_EQ(life.dead, life.currentLife == 0);
        ASSERT_EQ(run->troopResult.size(), 1u);
        EXPECT_EQ(run->troopResult[0].second.lifeCurrents.size(), 1u);
        ASSERT_NE(run->stats, nullptr);
        EXPECT_GE(run->stats->clicks, 10000);
        EXPECT_LT(run->stats->clicks, 30000);
        EXPECT_FALSE(run->stats->vexilsKilled->empty());
        EXPECT_GE(run->dataEarned, 0);
        ASSERT_NE(run->awakeGauge, nullptr);
        EXPECT_LE(run->awakeGauge->GetAwakeValue(), Cindral::Dungeon::Exploration::DungeonAwakeGauge::GetMaxAwakeValue());
    }
    Cindral::Boot::GameConfig::DEVELOPER_RUN = false;
}

// The pointer on a portrait or a troop slot shows that unit's view in the info panel; an empty
// record or leaving hides both views and keeps the panel; closing the window closes it.
TEST_F(DeploymentWindowTest, HoveringAUnitShowsItsOwnViewAndLeavingKeepsThePanel)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    const auto commander = Commander(aldren);
    Unlock(drudge);
    Open();
    Cindral::Dungeon::UI::UIPanel* panel = window->EntityInfoPanel();
    H::UIStarholdEntityInfo* commanderView = window->EntityInfo();
    H::UIStarholdTroopInfo* troopView = window->TroopInfo();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(commanderView, nullptr);
    ASSERT_NE(troopView, nullptr);
    const auto shown = [&] {
        return std::string(commanderView->GetGameObject()->ActiveSelf() ? "commander" : "") +
               (troopView->GetGameObject()->ActiveSelf() ? "troop" : "");
    };
    EXPECT_EQ(shown(), "");

    Engine::PointerEventData event;
    Portrait(0)->OnPointerEnter(event);
    EXPECT_EQ(panel->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::OPEN);
    EXPECT_EQ(shown(), "commander");
    EXPECT_EQ(commanderView->forgewrightData, commander);
    EXPECT_EQ(commanderView->NameLabel()->Text(), commander->GetName());

    Slot(0)->OnPointerEnter(event);
    EXPECT_EQ(shown(), "troop");
    EXPECT_EQ(troopView->entityData, Slot(0)->EntityData());
    ASSERT_NE(troopView->NameLabel(), nullptr);
    EXPECT_EQ(troopView->NameLabel()->Text().rfind(Slot(0)->EntityData()->GetName(), 0), 0u) << "the troop's name shows";

    window->OnEntityHover(nullptr);
    EXPECT_EQ(shown(), "");
    Portrait(3)->OnPointerEnter(event);
    EXPECT_EQ(shown(), "") << "an empty portrait shows nothing";
    Portrait(0)->OnPointerEnter(event);
    window->OnEntityOut();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(panel->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::OPEN);

    window->Close(true);
    EXPECT_EQ(panel->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);
}

// A slot's click opens the picker on its own layer over the owned canticles not yet chosen;
// the pointer over a slot previews its canticle; a pick fills the asking slot, rewrites the
// choice and closes the picker with its layer. A canticle not on offer is no pick.
TEST_F(DeploymentWindowTest, TheCanticlePickerOffersTheUnchosenOwnedAndFillsTheAskingSlot)
{
    ASSERT_NE(window, nullptr);
    const auto all = Canticles(4);
    ASSERT_EQ(all.size(), 4u);
    using List = std::vector<std::shared_ptr<H::Canticle>>;
    Hub().Settings().Canticle(3);
    Hub().canticles->owneds = all;
    Hub().canticles->preSelected = {all[1]};
    Open();
    H::UIStarholdDeployCanticleSelectionWindow* picker = window->CanticleSelectionWindow();
    ASSERT_NE(picker, nullptr);
    const auto slots = window->CanticleSlots();
    ASSERT_EQ(slots.size(), 3u);
    const auto pickerLayers = [] {
        int count = 0;
        for (int layer = 0; layer < 9; ++layer) {
            count += GameContextSystem::HasContext(
                         Cindral::Contexts::GameContextStarholdMissionDeploymentSelectCanticle::Instance(), layer)
                         ? 1
                         : 0;
        }
        return count;
    };

    Engine::PointerEventData event;
    slots[0]->OnPointerEnter(event);
    ASSERT_NE(picker->PreviewCard(), nullptr);
    EXPECT_EQ(picker->PreviewCard()->GetCanticle(), all[1]);
    slots[0]->OnPointerExit(event);
    EXPECT_EQ(picker->PreviewCard(), nullptr);

    Click(slots[2]);
    EXPECT_EQ(picker->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::OPEN);
    EXPECT_EQ(picker->canticles, (List{all[0], all[2], all[3]}));
    EXPECT_EQ(pickerLayers(), 1);
    EXPECT_EQ(DeploymentLayers(), 1);
    picker->Select(all[1]);
    EXPECT_EQ(picker->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::OPEN) << "not on offer";
    picker->Select(all[3]);
    EXPECT_EQ(picker->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);
    EXPECT_EQ(pickerLayers(), 0);
    EXPECT_EQ(slots[2]->Canticle(), all[3]);
    EXPECT_EQ(Hub().canticles->preSelected, (List{all[1], all[3]}));

    Click(slots[1]);
    window->Close(true);
    EXPECT_EQ(picker->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);
    EXPECT_EQ(pickerLayers(), 0);
    EXPECT_EQ(DeploymentLayers(), 0);
}

// Six portraits whatever the team: a team of seven shows its first six, none shows six empty
// ones and Deploy refuses. The first portrait has the gamepad focus.
TEST_F(DeploymentWindowTest, SixPortraitsShowTheFirstSixOfTheTeam)
{
    ASSERT_NE(window, nullptr);
    Points(10);
    Open();
    ASSERT_EQ(window->Portraits().size(), 6u);
    for (auto* portrait : window->Portraits()) EXPECT_EQ(portrait->Data(), nullptr);
    window->Deploy();
    EXPECT_EQ(Error(), Tr("UI/DeployAtLeastForgewright"));
    EXPECT_EQ(Hub().currentDeployment, nullptr);

    std::vector<std::shared_ptr<H::ForgewrightData>> team;
    for (int index = 0; index < 7; ++index) team.push_back(Commander(index % 2 ? maelis : aldren));
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    Open();
    TickFrames(*app, 1);
    const auto portraits = window->Portraits();
    ASSERT_EQ(portraits.size(), 6u);
    for (std::size_t index = 0; index < portraits.size(); ++index) EXPECT_EQ(portraits[index]->Data(), team[index]) << index;
    EXPECT_EQ(Selected(), portraits[0]->GetGameObject()) << "the first portrait takes the gamepad focus a frame on";
}

} // namespace
} // namespace HubTests
