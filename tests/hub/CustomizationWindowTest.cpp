#include "HubRootFixture.h"

#include "entities/ForgewrightDataBase.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "hub/Blueprint.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/UILibrary.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipment.h"
#include "hub/StarholdSectorCustomization.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdCustomizationStorage.h"
#include "hub/UIStarholdCustomizationStorageCategory.h"
#include "hub/UIStarholdErrorMessage.h"
#include "hub/IUISkillMetaContainer.h"
#include "hub/UISkillsMeta.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "hub/UIStarholdSkillTree.h"
#include "hub/UIStarholdSkillTreePopup.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeHPMax.h"
#include "data/Equipment.h"
#include "framework/camera/CameraShake.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/IEquipment.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/Transform.h"
#include "platform/util/Guid.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "ui/contexts/GameContextStarholdCohortCustomize.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDiscipline.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDisciplineUnlock.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UILoading.h"

#include <gmock/gmock.h>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace HubRootTests {
namespace {

using ::testing::ElementsAre;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Boot::GameStateConfig;
using Cindral::Dungeon::UI::UILoading;
using Cindral::Dungeon::UI::UIPanel;
using Hub::SLOT;
using Hub::UIStarhold;
using Window = Hub::UIStarholdWindowCustomization;

std::string T(const char* term) { return Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term); }

// The shipped hub over a campaign past its tutorial, with the interface library and the context
// system loaded, five
// unlocked blueprints (axe and rifle for the hands, the helm for the head, the mending kit and the
// drone cradle for the back) and a squad of Aldren, Maelis and Tovan stripped of their parts.
class CustomizationWindowTest : public HubRootTest {
protected:
    CustomizationWindowTest()
    {
        Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        config->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        config->CreateGameObject("Sounds")->AddComponent<Hub::StarholdSoundLibrary>();
        cindral->forgewrightInfos = {content.Named<Hub::ForgewrightInfo>("ForgewrightInfo_Ember"),
                                     content.Named<Hub::ForgewrightInfo>("ForgewrightInfo_Frost"),
                                     content.Named<Hub::ForgewrightInfo>("ForgewrightInfo_Moss")};
        LoadContextSystem();
        Load("TestLoadingScreen");
        // The interface library's templates, as the shipped configuration sets them.
        Load("TestHubEquipmentLibrary");
        UILoading::SetStateSwitch([](const GameStateConfig::State&, std::function<void()>, bool) { return Engine::Routine(); });
        Hub().team->forgewrightsData.clear();
        Hub().story->tutorialIntroEnded = true;
        Hub().story->tutorialBackEnded = true;
        Hub().tech->ClearBlueprints();
        for (const char* name : {"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_PlateHelm", "Blueprint_WardenPack",
                                 "Blueprint_WispPack"}) {
            Hub().tech->UnlockBlueprint(content.Named<Hub::Blueprint>(name));
        }
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        TickFrames(*app, 90);
        Engine::Log::SetEnabled(true);
        Cindral::Saves::SaveManager::Set(campaign);
        for (const char* name : {"Forgewright_Aldren", "Forgewright_Maelis", "Forgewright_Tovan"}) {
            auto made = std::dynamic_pointer_cast<Hub::ForgewrightData>(
                Hub::EntityData::Create(content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>(name)));
            EXPECT_NE(made, nullptr) << name;
            if (!made) continue;
            for (int kind = 1; kind <= 13; ++kind) made->RemoveCustomization(static_cast<SLOT>(kind));
            made->augmentCapacity = 20;
            Hub().team->forgewrightsData.push_back(made);
        }
        window = UIStarhold::GetWindow<Window>();
        Recorder().Clear();
        log.entries.clear();
    }
    ~CustomizationWindowTest() override
    {
        UILoading::SetStateSwitch({});
        ReleaseContextSystem();
    }

    std::shared_ptr<Hub::ForgewrightData> Commander(int index) const
    {
        return campaign->dataStarhold->team->forgewrightsData[static_cast<std::size_t>(index)];
    }
    // The screen on that commander, a few frames on.
    void Show(int index)
    {
        window->forgewrightIndex = index;
        UIStarhold::DisplaySectorUI(window, false);
        TickFrames(*app, 3);
    }
    Hub::UIStarholdCustomizationSlot* SlotOf(SLOT kind) const
    {
        for (Hub::UIStarholdCustomizationSlot* slot : window->Slots()) {
            if (slot->slot == kind) return slot;
        }
        ADD_FAILURE() << "no slot " << static_cast<int>(kind);
        return nullptr;
    }
    // The names of a category's blueprints, in order.
    static std::vector<std::string> Names(const Hub::UIStarholdCustomizationStorageCategory* category)
    {
        std::vector<std::string> names;
        for (const Hub::UIBlueprint* tile : category->Tiles()) names.push_back(tile->Blueprint ? tile->Blueprint->name : "?");
        return names;
    }
    std::vector<std::vector<std::string>> Shelves() const
    {
        std::vector<std::vector<std::string>> shelves;
        for (const auto* category : window->Storage()->Categories()) shelves.push_back(Names(category));
        return shelves;
    }
    // A new dragged item of the blueprint, as a storage tile makes one.
    Hub::UIEquipment* ItemOf(const char* blueprint)
    {
        for (auto* category : window->Storage()->Categories()) {
            for (Hub::UIBlueprint* tile : category->Tiles()) {
                if (tile->Blueprint && tile->Blueprint->name == blueprint) return tile->GetEquipment();
            }
        }
        ADD_FAILURE() << "no tile of " << blueprint;
        return nullptr;
    }
    std::vector<std::string> OneShots() { return OneShotsSinceLast(); }
    std::string ErrorShown() const { return ErrorLineShown(window); }

    Window* window = nullptr;
};

// What is tested: the plug rule on every kind of refusal and on the energy limit.
// Actions: ask the window to plug the rifle into the right hand in each set-up of the table.
// Expected end state: the verdict; a refusal with messages shows its text for 2 s then glitches
// the hub, a silent one shows nothing; a refusal changes neither record, slot nor count.
TEST_F(CustomizationWindowTest, ThePlugRuleRefusesUsedSlotsAndMissingEnergyAndAcceptsTheExactFit)
{
    ASSERT_NE(window, nullptr);
    Show(0);
    const auto commander = Commander(0);
    const struct {
        const char* name;
        bool item;
        bool plugged;
        bool occupied;
        int energyOverCost;
        bool silent;
        bool accepted;
        const char* message;
    } cases[] = {
        {"no item", false, false, false, 5, false, false, nullptr},
        {"a plugged item", true, true, false, 5, false, false, nullptr},
        {"an occupied slot with energy to spare", true, false, true, 5, false, false, Window::kTermUsed},
        {"energy left equal to the cost", true, false, false, 0, false, true, nullptr},
        {"one short", true, false, false, -1, false, false, Window::kTermForbidden},
        {"one short, silent", true, false, false, -1, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hub::UIStarholdCustomizationSlot* right = SlotOf(SLOT::WEAPON_RIGHT);
        ASSERT_NE(right, nullptr);
        right->Init(nullptr);
        commander->RemoveCustomization(SLOT::WEAPON_RIGHT);
        if (c.occupied) {
            Hub::UIEquipment* axe = ItemOf("Blueprint_SurgeAxe");
            ASSERT_NE(axe, nullptr);
            right->Init(axe->iEquipment);
            axe->Destroy();
        }
        Hub::UIEquipment* item = c.item ? ItemOf("Blueprint_ArcRifle") : nullptr;
        if (item && c.plugged) item->state = Hub::UIEquipment::STATE::PLUGGED;
        const int cost = 2;
        commander->augmentCapacity = cost + c.energyOverCost;
        window->ErrorLine()->Hide();
        TickSeconds(*app, 1.0f);
        OneShots();
        const int augments = commander->statistics->statAugmentEquiped;

        EXPECT_EQ(window->CanPlug(item, right, c.silent), c.accepted);
        TickFrames(*app, 4);
        EXPECT_EQ(ErrorShown(), c.message ? T(c.message) : std::string());
        if (c.message) {
            TickSeconds(*app, 2.6f);
            EXPECT_EQ(ErrorShown(), std::string()) << "gone after 2 s";
        }
        const auto sounds = OneShots();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(UIStarhold::kGlitchSound)), c.message ? 1 : 0);
        if (!c.accepted && item && !c.plugged) {
            EXPECT_FALSE(window->PlugItemToForgewright(item, right));
            EXPECT_EQ(commander->GetCustomization(SLOT::WEAPON_RIGHT), nullptr);
            EXPECT_EQ(right->UiEquipment() != nullptr, c.occupied);
            EXPECT_EQ(commander->statistics->statAugmentEquiped, augments);
        }
        if (item) item->Destroy();
        TickFrames(*app, 1);
    }
}

// What is tested: plugging and unplugging through the window.
// Actions: plug the drone cradle (cost 0) into the first backpack and the axe (a hands part of
// cost 3) into the hands; unplug the hands.
// Expected end state: the drone leaves the augments count, the axe adds exactly one; the record
// holds each asset for its kind and the slots their items; unplugging empties record and slot,
// and the count stays.
TEST_F(CustomizationWindowTest, PluggingCountsCostlyAugmentsOnceAndUnpluggingEmptiesRecordAndSlot)
{
    ASSERT_NE(window, nullptr);
    Show(0);
    const auto commander = Commander(0);
    const int start = commander->statistics->statAugmentEquiped;
    const struct {
        const char* blueprint;
        SLOT kind;
        int cost;
        int added;
    } plugs[] = {{"Blueprint_WispPack", SLOT::BACKPACK_1, 0, 0}, {"Blueprint_SurgeAxe", SLOT::HANDS, 3, 1}};
    int counted = start;
    for (const auto& p : plugs) {
        SCOPED_TRACE(p.blueprint);
        Hub::UIEquipment* item = ItemOf(p.blueprint);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->custoBhv, nullptr);
        EXPECT_EQ(item->custoBhv->GetPlugCost(), p.cost);
        ASSERT_TRUE(window->PlugItemToForgewright(item, SlotOf(p.kind)));
        counted += p.added;
        EXPECT_EQ(commander->statistics->statAugmentEquiped, counted);
        EXPECT_EQ(commander->GetCustomization(p.kind), content.Named<Hub::Blueprint>(p.blueprint)->GetEquipment());
        EXPECT_EQ(SlotOf(p.kind)->UiEquipment(), item);
        EXPECT_EQ(item->state, Hub::UIEquipment::STATE::PLUGGED);
    }
    window->UnPlugItemToForgewright(SlotOf(SLOT::HANDS));
    EXPECT_EQ(commander->GetCustomization(SLOT::HANDS), nullptr);
    EXPECT_EQ(SlotOf(SLOT::HANDS)->UiEquipment(), nullptr);
    EXPECT_EQ(commander->statistics->statAugmentEquiped, counted) << "the count never drops";
    EXPECT_EQ(Hub().team->forgewrightsData.size(), 3u);
}

// What is tested: the storage's categories, with and without a commander, and the one-each option.
// Actions: the window's Init; show Aldren; with the option on, give Maelis the rifle, show
// Aldren, then Maelis and unplug it.
// Expected end state: weapons (hands and weapon slots) then support (backpacks), in unlock order,
// titled and coloured as the fixed categories are; the helm (a head part) in neither; Init leaves
// the header as it was; with the option, the rifle carried by anybody is missing for everybody
// until it is unplugged.
TEST_F(CustomizationWindowTest, TheStorageListsWeaponsThenSupportAndHidesCarriedPartsWithOneEach)
{
    ASSERT_NE(window, nullptr);
    using Lists = std::vector<std::vector<std::string>>;
    const Lists all{{"Blueprint_SurgeAxe", "Blueprint_ArcRifle"}, {"Blueprint_WardenPack", "Blueprint_WispPack"}};

    Engine::Label* name = window->Storage()->Name();
    ASSERT_NE(name, nullptr);
    name->SetText("before");
    window->Init();
    TickFrames(*app, 1);
    EXPECT_EQ(Shelves(), all);
    EXPECT_EQ(name->Text(), "before") << "no commander: the header is untouched";
    EXPECT_EQ(window->Storage()->forgewrightData, nullptr);

    Show(0);
    EXPECT_EQ(Shelves(), all);
    EXPECT_EQ(name->Text(), Commander(0)->GetName());
    const auto categories = window->Storage()->Categories();
    ASSERT_EQ(categories.size(), 2u);
    const struct {
        const char* term;
    } titles[] = {{Hub::UIStarholdCustomizationStorage::kTermWeapons}, {Hub::UIStarholdCustomizationStorage::kTermSupport}};
    for (std::size_t i = 0; i < 2; ++i) {
        Engine::Label* title = categories[i]->TextSectionName();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Text(), T(titles[i].term));
        const Engine::Color expected{190.0f / 255.0f, 184.0f / 255.0f, 162.0f / 255.0f, 1.0f};
        EXPECT_EQ(title->GetColor(), expected);
    }
    TickFrames(*app, 2);
    ASSERT_NE(window->Storage()->firstObjectStorage.Get(), nullptr);
    EXPECT_EQ(window->Storage()->firstObjectStorage.Get(), categories[0]->Tiles()[0]->GetGameObject());

    Hub().Settings().TechWeaponOne(true);
    Commander(1)->AddCustomization(SLOT::WEAPON_RIGHT, content.Named<Hub::Blueprint>("Blueprint_ArcRifle")->GetEquipment());
    Show(0);
    EXPECT_EQ(Shelves(), (Lists{{"Blueprint_SurgeAxe"}, {"Blueprint_WardenPack", "Blueprint_WispPack"}}));
    Show(1);
    EXPECT_EQ(Shelves(), (Lists{{"Blueprint_SurgeAxe"}, {"Blueprint_WardenPack", "Blueprint_WispPack"}}))
        << "the owner does not see it either";
    ASSERT_NE(SlotOf(SLOT::WEAPON_RIGHT)->UiEquipment(), nullptr);
    window->UnPlugItemToForgewright(SlotOf(SLOT::WEAPON_RIGHT));
    TickFrames(*app, 1);
    EXPECT_EQ(Shelves(), all);
}

// What is tested: equipping by a double click on a storage tile.
// Actions: double-click the rifle's tile three times (the rifle fits both weapon slots).
// Expected end state: the first fills the later of the two free weapon slots in the window's slot
// order (the right hand), the second the left; the third finds none free: the "used" refusal and
// no item left behind.
TEST_F(CustomizationWindowTest, ADoubleClickFillsTheLastFreeFittingSlotThenRefuses)
{
    ASSERT_NE(window, nullptr);
    Show(0);
    const auto commander = Commander(0);
    Hub::UIBlueprint* tile = window->Storage()->Categories()[0]->Tiles()[1];
    ASSERT_EQ(tile->Blueprint->name, "Blueprint_ArcRifle");
    const auto rifle = tile->Blueprint->GetEquipment();
    // The live items under the hub's interface root, but the information panel's list of what is
    // worn (it only shows).
    const auto items = [&] {
        std::size_t live = 0;
        for (Hub::UIEquipment* each : RootObject()->GetComponentsInChildren<Hub::UIEquipment>(true)) {
            if (!each->GetGameObject()->IsDestroyPending() && each->draggable) ++live;
        }
        return live;
    };
    const struct {
        SLOT filled;
        const char* message;
    } clicks[] = {{SLOT::WEAPON_RIGHT, nullptr}, {SLOT::WEAPON_LEFT, nullptr}, {SLOT::NONE, Window::kTermUsed}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(static_cast<int>(c.filled));
        window->ErrorLine()->Hide();
        const std::size_t before = items();
        Engine::PointerEventData data;
        data.clickCount = 2;
        tile->OnPointerClick(data);
        TickFrames(*app, 4);
        EXPECT_EQ(ErrorShown(), c.message ? T(c.message) : std::string());
        if (c.filled != SLOT::NONE) {
            EXPECT_EQ(commander->GetCustomization(c.filled), rifle);
            ASSERT_NE(SlotOf(c.filled)->UiEquipment(), nullptr);
            EXPECT_EQ(items(), before + 1);
        } else {
            EXPECT_EQ(items(), before) << "the refused item goes";
        }
    }
}

// What is tested: a drag out of the storage.
// Actions: begin a drag on the rifle's tile, then end it over nothing.
// Expected end state: a new rifle item is in the pointer's hand while the tile stays in its
// category, the storage's list stops scrolling; at the end the list scrolls again and the
// unplugged item goes.
TEST_F(CustomizationWindowTest, DraggingATileHandsOverANewItemAndHoldsTheListStill)
{
    ASSERT_NE(window, nullptr);
    Show(0);
    Engine::ScrollRect* list = window->Storage()->ScrollView();
    ASSERT_NE(list, nullptr);
    Hub::UIBlueprint* tile = window->Storage()->Categories()[0]->Tiles()[1];
    ASSERT_EQ(tile->Blueprint->name, "Blueprint_ArcRifle");
    Engine::PointerEventData data;
    tile->OnBeginDrag(data);
    Engine::GameObject* dragged = data.pointerDrag.Get();
    ASSERT_NE(dragged, nullptr);
    Hub::UIEquipment* item = dragged->GetComponent<Hub::UIEquipment>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetEquipment()->GetRefEquipment(), tile->Blueprint->GetEquipment());
    EXPECT_NE(dragged, tile->GetGameObject());
    EXPECT_EQ(window->Storage()->Categories()[0]->Tiles()[1], tile) << "the tile stays";
    EXPECT_FALSE(list->Enabled());
    item->OnEndDrag(data);
    EXPECT_TRUE(list->Enabled());
    TickFrames(*app, 1);
    EXPECT_EQ(data.pointerDrag.Get(), nullptr) << "the item dropped on nothing goes";
}

// What is tested: the commander arrows.
// Actions: previous from the first of three, next from the last; then with one commander; then
// with none; then a selection at an index past the squad.
// Expected end state: the index wraps both ways, each switch plays the switch sound then the new
// commander's own and shows the screen anew, the window listening to the new commander only; one
// commander reselects itself; an empty squad and a
// stale index change nothing and show nobody.
TEST_F(CustomizationWindowTest, TheArrowsWrapAroundTheSquadAndAnEmptyOrStaleSquadShowsNobody)
{
    ASSERT_NE(window, nullptr);
    const struct {
        int squad;
        int from;
        bool next;
        int to;
    } cases[] = {{3, 0, false, 2}, {3, 2, true, 0}, {3, 1, true, 2}, {1, 0, false, 0}, {1, 0, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.squad) + " from " + std::to_string(c.from) + (c.next ? " next" : " previous"));
        Hub().team->forgewrightsData.resize(static_cast<std::size_t>(c.squad));
        Show(c.from);
        OneShots();
        c.next ? window->OnClickBtnNextForgewright() : window->OnClickBtnPrevForgewright();
        EXPECT_EQ(window->forgewrightIndex, c.to);
        // Tovan's identity has no selection sound of its own: silence.
        std::vector<std::string> expected{Window::kSwitchSound};
        if (const std::string own = Commander(c.to)->GetInfo()->sfxSelectionHub; !own.empty()) expected.push_back(own);
        expected.emplace_back(UIStarhold::kGlitchSound);
        EXPECT_EQ(OneShots(), expected);
        TickSeconds(*app, 0.5f);
        EXPECT_EQ(window->forgewrightData, Commander(c.to));
        // Only the commander shown is listened to (skill bar, storage, information panel).
        for (int i = 0; i < c.squad; ++i) EXPECT_EQ(Commander(i)->OnSkillTreeDataChanged.Count() > 0, i == c.to) << i;
    }

    Hub().team->forgewrightsData.clear();
    OneShots();
    window->forgewrightIndex = 0;
    window->OnClickBtnNextForgewright();
    window->OnClickBtnPrevForgewright();
    EXPECT_EQ(window->forgewrightIndex, 0);
    EXPECT_TRUE(OneShots().empty());

    Hub().team->forgewrightsData.resize(1);
    window->forgewrightData = nullptr;
    window->forgewrightIndex = 4;
    window->Select();
    EXPECT_EQ(window->forgewrightData, nullptr) << "an index past the squad shows nothing";
}

// What is tested: the skill-tree toggle and leaving the window.
// Actions: press the skill-tree button, wait, press it again, wait; open it once more and leave.
// Expected end state: open: its sound, storage closed, panel open, the dimmer shown and at 0.95
// after 0.5 s, the discipline context pushed; again: the closing sound, storage open, the
// dimmer at 0 and hidden, the layer gone; leaving closes the panel without a sound and resets
// the layers.
TEST_F(CustomizationWindowTest, TheSkillTreeButtonTogglesThePanelOverTheDimmer)
{
    ASSERT_NE(window, nullptr);
    ASSERT_NE(system, nullptr);
    Show(0);
    Hub::UIStarholdSkillTree* tree = window->SkillTree();
    Engine::Image* dimmer = window->ImgBG();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(dimmer, nullptr);
    auto* discipline = Cindral::Contexts::GameContextStarholdCohortCustomizeDiscipline::Instance();
    const int base = system->layer;
    OneShots();

    window->OpenSkillTree();
    EXPECT_THAT(OneShots(), ::testing::Contains(std::string(Window::kSkillTreeOpenSound)));
    EXPECT_EQ(tree->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(window->Storage()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_TRUE(dimmer->GetGameObject()->ActiveSelf());
    EXPECT_EQ(system->layer, base + 1);
    EXPECT_TRUE(GameContextSystem::HasContext(discipline));
    EXPECT_EQ(tree->Commander(), Commander(0));
    TickSeconds(*app, 0.6f);
    EXPECT_NEAR(dimmer->Alpha(), Window::kDimmerAlpha, 1e-3f);

    window->OpenSkillTree();
    EXPECT_THAT(OneShots(), ::testing::Contains(std::string(Window::kSkillTreeCloseSound)));
    EXPECT_EQ(tree->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_EQ(window->Storage()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(system->layer, base);
    EXPECT_FALSE(GameContextSystem::HasContext(discipline));
    TickSeconds(*app, 0.6f);
    EXPECT_NEAR(dimmer->Alpha(), 0.0f, 1e-3f);
    EXPECT_FALSE(dimmer->GetGameObject()->ActiveSelf());

    window->OpenSkillTree();
    OneShots();
    window->Leave();
    EXPECT_THAT(OneShots(), ::testing::Not(::testing::Contains(std::string(Window::kSkillTreeCloseSound))));
    EXPECT_EQ(tree->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_EQ(system->layer, 0);
    EXPECT_FALSE(GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdCohortCustomize::Instance()));
}

// What is tested: the storage header on the commander shown, filled on selection and on a switch.
// Actions: show Aldren (5 energy, the rifle plugged), then press "next" to Maelis (health and
// physical armour held at 7 and 5 by modifiers, renamed "Vask", nothing plugged); plug the axe into
// Maelis's hands, then take it off.
// Expected end state: each time the header's life bar is revealed on that commander's life out of
// its health maximum and on both armour maxima, its energy row shows the used points cyan and the
// free ones white, and its name shows as the info panel shows it; the screen on show offers that
// skill bar through the skill-bar interface; the plug and the unplug move the header's energy at
// once.
TEST_F(CustomizationWindowTest, TheStorageHeaderShowsTheLifeEnergyAndNameOfTheCommanderShown)
{
    ASSERT_NE(window, nullptr);
    namespace D = Cindral::Dungeon::Data;
    const auto hold = [](Hub::ForgewrightData& commander, D::Attribute&& attribute) {
        attribute.SetType(D::Attribute::TYPE::SET);
        attribute.SetGuid(Engine::Guid::New());
        commander.attributes.AddModifier(attribute);
    };
    Commander(0)->augmentCapacity = 5;
    Commander(0)->AddCustomization(SLOT::WEAPON_RIGHT, content.Named<Hub::Blueprint>("Blueprint_ArcRifle")->GetEquipment());
    Commander(1)->augmentCapacity = 4;
    hold(*Commander(1), D::AttributeHPMax(7.0f));
    hold(*Commander(1), D::AttributeArmorPhysicalMax(5.0f));
    Commander(1)->firstname.clear();
    Commander(1)->lastname = "Vask";
    ASSERT_GT(Commander(0)->GetUsedEnergy(), 0);

    Hub::UIStarholdCustomizationStorage* shelf = window->Storage();
    Cindral::Dungeon::UI::HUDEntityLife* life = shelf->EntityLife();
    Hub::UIStarholdForgewrightCustomizationGauge* energy = shelf->CustomizationGauge();
    ASSERT_NE(life, nullptr) << "the shipped header has a life bar";
    ASSERT_NE(energy, nullptr);
    using Gauge = Hub::UIStarholdForgewrightCustomizationGauge;
    const auto Points = [energy] {
        std::vector<Engine::Color> shown;
        for (int i = 0; i < energy->CellCount(); ++i) shown.push_back(energy->CellColor(i));
        return shown;
    };
    // The commander's total in points, the used ones cyan and the rest white.
    const auto Expected = [](const Hub::ForgewrightData& commander) {
        std::vector<Engine::Color> wanted(static_cast<std::size_t>(commander.GetTotalEnergy()), Gauge::kFree);
        for (int i = 0; i < commander.GetUsedEnergy(); ++i) wanted[static_cast<std::size_t>(i)] = Gauge::kUsed;
        return wanted;
    };
    const struct {
        int index;
        std::string name;
        const char* health;
        const char* physical;
        const char* energetic;
    } cases[] = {{0, Commander(0)->GetName(), "12/12", "3", "2"}, {1, "Vask", "7/7", "5", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.index == 0) {
            Show(0);
        } else {
            window->OnClickBtnNextForgewright();
            TickSeconds(*app, 0.5f);
        }
        ASSERT_EQ(shelf->forgewrightData, Commander(c.index));
        EXPECT_TRUE(life->isRevealed);
        EXPECT_EQ(life->HealthText()->Text(), c.health);
        EXPECT_EQ(life->ArmorPhysicalText()->Text(), c.physical);
        EXPECT_EQ(life->ArmorEnergyText()->Text(), c.energetic);
        EXPECT_EQ(shelf->Name()->Text(), c.name);

        EXPECT_EQ(Points(), Expected(*Commander(c.index)));

        auto* offered = dynamic_cast<Hub::IUISkillMetaContainer*>(UIStarhold::currentWindow);
        ASSERT_NE(offered, nullptr);
        EXPECT_EQ(offered->GetSkillsMeta(), Engine::ChildPath::Find<Hub::UISkillsMeta>(*window->GetGameObject(), "SkillBar"));
    }

    // A plug and an unplug move the header's energy with the info panel's.
    ASSERT_TRUE(window->PlugItemToForgewright(ItemOf("Blueprint_SurgeAxe"), SlotOf(SLOT::HANDS)));
    ASSERT_GT(Commander(1)->GetUsedEnergy(), 0);
    EXPECT_EQ(Points(), Expected(*Commander(1)));
    window->UnPlugItemToForgewright(SlotOf(SLOT::HANDS));
    EXPECT_EQ(Points(), Expected(*Commander(1)));
    EXPECT_EQ(Points().front(), Gauge::kFree);
}

// What is tested: what the window sets up once it is created: its floating text panel and the
// cancel of the skill tree's level-up popup.
// Actions: show a commander under a gamepad; open the skill tree, rest the pad on the "next"
// arrow and open the popup; press the popup's cancel button while the hub is locked, then
// unlocked.
// Expected end state: the text panel is there, hidden; the locked press changes nothing; the
// unlocked one closes the popup, pops its layer (the discipline layer stays) and gives the pad
// focus to the discipline panel's first control, not back to the arrow.
TEST_F(CustomizationWindowTest, OnceCreatedTheWindowHidesItsTextPanelAndTheSkillTreePopupCancelsBackToTheDisciplines)
{
    ASSERT_NE(window, nullptr);
    ASSERT_NE(system, nullptr);
    using Cindral::Dungeon::UI::ControllerManager;
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    Show(0);

    Cindral::Dungeon::UI::HUDTextInfo* text = window->TextInfo();
    ASSERT_NE(text, nullptr) << "the shipped screen has its text panel";
    for (int line = 0; line < Cindral::Dungeon::UI::HUDTextInfo::LINE_COUNT; ++line) {
        const auto* shown = text->LineObject(static_cast<Cindral::Dungeon::UI::HUDTextInfo::LINE>(line));
        EXPECT_TRUE(!shown || !shown->ActiveSelf()) << "line " << line;
    }

    Hub::UIStarholdSkillTree* tree = window->SkillTree();
    ASSERT_NE(tree, nullptr);
    Hub::UIStarholdSkillTreePopup* popup = tree->Popup();
    ASSERT_NE(popup, nullptr) << "the shipped panel holds its popup";
    ASSERT_EQ(tree->PopupPanel(), popup->Panel());
    Engine::GameObject* cancel = popup->GetGameObject()->FindChild("Body/Cancel");
    ASSERT_NE(cancel, nullptr);
    Engine::GameObject* discipline = window->GetGameObject()->FindChild(window->FirstObjectDiscipline);
    ASSERT_NE(discipline, nullptr);
    auto* unlock = Cindral::Contexts::GameContextStarholdCohortCustomizeDisciplineUnlock::Instance();
    Engine::EventSystem* events = Engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);

    window->OpenSkillTree();
    const int withTree = system->layer;
    // The pad rests elsewhere when the popup opens: its layer's close would bring it back there.
    Engine::GameObject* elsewhere = window->GetGameObject()->FindChild("Next");
    ASSERT_NE(elsewhere, nullptr);
    events->SetSelectedGameObject(elsewhere);
    popup->Panel()->Open(true);
    popup->Open();
    TickFrames(*app, 2);
    ASSERT_TRUE(GameContextSystem::HasContext(unlock));
    events->SetSelectedGameObject(nullptr);

    UIStarhold::IsLocked(true);
    cancel->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(popup->Panel()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_TRUE(GameContextSystem::HasContext(unlock));
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);

    UIStarhold::IsLocked(false);
    cancel->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(popup->Panel()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(GameContextSystem::HasContext(unlock));
    EXPECT_EQ(system->layer, withTree);
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdCohortCustomizeDiscipline::Instance()));
    EXPECT_EQ(events->CurrentSelectedGameObject(), discipline);
}

// What is tested: the stand's camera shake on a plug, and its absence on the silent paths.
// Actions: show Aldren with the helm already in his record; plug the rifle into the right hand;
// then drop a second rifle on that taken slot.
// Expected end state: the first fill leaves the stand's camera still; the plug turns it for a
// moment and it settles back within 0.3 s; the refused drop leaves it still.
TEST_F(CustomizationWindowTest, APlugShakesTheStandsCameraButTheFirstFillAndARefusalDoNot)
{
    ASSERT_NE(window, nullptr);
    auto* sector = Hub::StarholdManager::GetSector<Hub::StarholdSectorCustomization>();
    ASSERT_NE(sector, nullptr);
    auto* shake = sector->GetGameObject()->GetComponentInChildren<Brasswick::Camera::CameraShake>(true);
    ASSERT_NE(shake, nullptr) << "the shipped stand's camera can shake";
    Engine::Transform& camera = shake->GetGameObject()->GetTransform();
    const glm::quat rest = camera.LocalRotation();
    // The shake is a fraction of a degree: still means no component off by more than float noise.
    const auto still = [&] {
        const glm::quat now = camera.LocalRotation();
        return glm::length(glm::vec4(now.x - rest.x, now.y - rest.y, now.z - rest.z, now.w - rest.w)) < 1e-5f;
    };
    Commander(0)->AddCustomization(SLOT::HEAD, content.Named<Hub::Blueprint>("Blueprint_PlateHelm")->GetEquipment());

    Show(0);
    ASSERT_NE(SlotOf(SLOT::HEAD)->UiEquipment(), nullptr);
    TickSeconds(*app, 0.1f);
    EXPECT_TRUE(still()) << "the first fill is silent and still";

    ASSERT_TRUE(window->PlugItemToForgewright(ItemOf("Blueprint_ArcRifle"), SlotOf(SLOT::WEAPON_RIGHT)));
    TickSeconds(*app, 0.1f);
    EXPECT_FALSE(still()) << "a plug shakes the stand";
    TickSeconds(*app, 0.2f);
    EXPECT_TRUE(still()) << "and settles back";

    Hub::UIEquipment* second = ItemOf("Blueprint_ArcRifle");
    EXPECT_FALSE(window->PlugItemToForgewright(second, SlotOf(SLOT::WEAPON_RIGHT)));
    if (second) Engine::GameObject::Destroy(second->GetGameObject());
    TickSeconds(*app, 0.1f);
    EXPECT_TRUE(still()) << "a refusal glitches, it does not shake";
}

// What is tested: the info panel's gamepad focus on its skill-tree button.
// Actions: ask the shipped panel for its first element under the mouse, then under a gamepad.
// Expected end state: under the mouse the focus never moves; under the gamepad it is not moved
// in the same frame and rests on the skill-tree button one frame later.
TEST_F(CustomizationWindowTest, TheInfoPanelFocusesItsSkillTreeButtonAFrameLaterUnderAGamepad)
{
    ASSERT_NE(window, nullptr);
    using Cindral::Dungeon::UI::ControllerManager;
    Show(0);
    Hub::UIStarholdEntityInfo* info = window->EntityInfo();
    ASSERT_NE(info, nullptr);
    Engine::GameObject* button = info->BtnDisciplines();
    ASSERT_NE(button, nullptr) << "the shipped panel names its skill-tree button";
    Engine::EventSystem* events = Engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);

    const struct {
        ControllerManager::CONTROLLER_TYPE device;
        const char* name;
        bool focused;
    } cases[] = {{ControllerManager::CONTROLLER_TYPE::MOUSE, "mouse", false},
                 {ControllerManager::CONTROLLER_TYPE::GAMEPAD, "gamepad", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerManager::SetOverrideControllerType(c.device);
        events->SetSelectedGameObject(nullptr);
        info->SelectFirstElement();
        EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr) << "not in the call's frame";
        TickFrames(*app, 1);
        EXPECT_EQ(events->CurrentSelectedGameObject(), c.focused ? button : nullptr);
        TickFrames(*app, 2);
        EXPECT_EQ(events->CurrentSelectedGameObject(), c.focused ? button : nullptr);
    }
}

// What is tested: where the pad's focus goes after a plug and an unplug.
// Actions: with a pad and the one-each option on, with a pad and the option off, and with the
// mouse and the option on: plug the rifle into the right hand, then unplug it, counting frames.
// Expected end state: with the option the storage is rebuilt and the focus reaches its first
// button two frames after each change, not sooner; without it the plug leaves the focus where it
// was and the unplug moves it at once; with the mouse nothing is ever focused.
TEST_F(CustomizationWindowTest, APlugOrUnplugFocusesTheFirstStorageButtonForThePadOnly)
{
    ASSERT_NE(window, nullptr);
    using Controllers = Cindral::Dungeon::UI::ControllerManager;
    Engine::EventSystem* events = Engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    constexpr int kNever = -1;
    const struct {
        const char* name;
        Controllers::CONTROLLER_TYPE device;
        bool oneEach;
        int plugFrames;
        int unplugFrames;
    } cases[] = {
        {"pad, one each", Controllers::CONTROLLER_TYPE::GAMEPAD, true, 2, 2},
        {"pad", Controllers::CONTROLLER_TYPE::GAMEPAD, false, kNever, 0},
        {"mouse, one each", Controllers::CONTROLLER_TYPE::MOUSE, true, kNever, kNever},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Controllers::SetOverrideControllerType(c.device);
        Hub().Settings().TechWeaponOne(c.oneEach);
        Show(0);
        Hub::UIStarholdCustomizationSlot* right = SlotOf(SLOT::WEAPON_RIGHT);
        ASSERT_NE(right, nullptr);
        // The focus reaches the storage's first button `frames` frames on (never: not within 4).
        const auto expectFocus = [&](int frames) {
            for (int frame = 0; frame <= 4; ++frame) {
                Engine::GameObject* first = window->Storage()->firstObjectStorage.Get();
                const bool due = frames != kNever && frame >= frames;
                if (due) {
                    ASSERT_NE(first, nullptr) << "frame " << frame;
                    EXPECT_EQ(events->CurrentSelectedGameObject(), first) << "frame " << frame;
                } else {
                    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr) << "frame " << frame;
                }
                app->Tick();
            }
        };
        events->SetSelectedGameObject(nullptr);
        Hub::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
        ASSERT_NE(rifle, nullptr);
        ASSERT_TRUE(window->PlugItemToForgewright(rifle, right));
        expectFocus(c.plugFrames);
        if (c.oneEach) {
            EXPECT_EQ(Shelves().front(), std::vector<std::string>{"Blueprint_SurgeAxe"}) << "rebuilt without the rifle";
            if (c.plugFrames != kNever) {
                EXPECT_EQ(events->CurrentSelectedGameObject(),
                          window->Storage()->Categories().front()->Tiles().front()->GetGameObject())
                    << "the rebuilt list's first tile, not a destroyed one";
            }
        }
        events->SetSelectedGameObject(nullptr);
        window->UnPlugItemToForgewright(right);
        expectFocus(c.unplugFrames);
        events->SetSelectedGameObject(nullptr);
    }
}

// What is tested: the storage follows the commander's skill tree, with a category per offered
// discipline holding unlocked equipment.
// Actions: show Aldren; buy the armour discipline's first skill, then its first armour node on
// the head with a second point (the helm, whose blueprint names no equipment, and the crest);
// hand the tree's record back as the tree window does after a purchase; then, with the
// one-each option on and the crest also unlocked in the workshop, let Maelis carry its part.
// Expected end state: before the purchase only the two fixed categories; after it, with no new
// selection, a third titled with the discipline's translated name in its main colour with its
// icon and background, holding the crest; the helm left out with a warning naming it; with the
// option the carried part leaves the support category but stays in the discipline's.
TEST_F(CustomizationWindowTest, TheStorageFollowsTheSkillTreeWithACategoryPerDiscipline)
{
    ASSERT_NE(window, nullptr);
    using Lists = std::vector<std::vector<std::string>>;
    // Every commander holds its copy of the shipped tree, as the unit library gives it.
    cindral->skillTreeConfig = content.Named<Hub::SkillTree>("SkillTree_Default");
    const auto commander = Commander(0);
    ASSERT_TRUE(commander->BindSkillTree());
    Show(0);
    ASSERT_EQ(window->Storage()->Categories().size(), 2u);
    const auto& tree = commander->GetSkillTree();
    ASSERT_NE(tree, nullptr);
    Hub::SkillTreeBranch* armour = nullptr;
    for (const auto& branch : tree->branches) {
        if (branch->skillType == Hub::SkillTree::TYPE::QUILLMOND) armour = branch.get();
    }
    ASSERT_NE(armour, nullptr);
    auto* skill = dynamic_cast<Hub::SkillTreeNodeSkill*>(armour->nodes[0].get());
    auto* plates = dynamic_cast<Hub::SkillTreeNodeEquipment*>(armour->nodes[1].get());
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(plates, nullptr);
    // The skill-tree panel hands every change of the tree back at once; here the record is
    // handed back by hand, so the panel's listeners go.
    tree->ClearListener();
    ASSERT_TRUE(skill->AddPoint());
    ASSERT_TRUE(plates->SelectSlot(SLOT::HEAD));
    ASSERT_TRUE(plates->AddPoint());
    EXPECT_EQ(window->Storage()->Categories().size(), 2u) << "no refresh before the record is handed back";

    log.entries.clear();
    commander->SetSkillTreeData(commander->skillTreeData);
    TickFrames(*app, 2);
    const auto categories = window->Storage()->Categories();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(Names(categories[2]), std::vector<std::string>{"Blueprint_QuillmondCrest"});
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Blueprint_QuillmondHelm"}), 1) << log.Text();
    Engine::Label* title = categories[2]->TextSectionName();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), T("SkillTree/Quillmond"));
    const Hub::UILibrary* library = Hub::UILibrary::Instance();
    ASSERT_NE(library, nullptr);
    const auto* pair = library->GetColorPair(Hub::SkillTree::TYPE::QUILLMOND);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(title->GetColor(), pair->mainColor);
    ASSERT_NE(categories[2]->ImageSection(), nullptr);
    EXPECT_EQ(categories[2]->ImageSection()->SpriteName(), armour->branchCategoryImage);
    ASSERT_NE(categories[2]->ImageBG(), nullptr);
    EXPECT_EQ(categories[2]->ImageBG()->SpriteName(), armour->branchCategoryBackground);

    const auto crest = content.Named<Hub::Blueprint>("Blueprint_QuillmondCrest");
    Hub().tech->UnlockBlueprint(crest);
    Hub().Settings().TechWeaponOne(true);
    Show(0);
    EXPECT_EQ(Shelves(), (Lists{{"Blueprint_SurgeAxe", "Blueprint_ArcRifle"},
                                {"Blueprint_WardenPack", "Blueprint_WispPack", "Blueprint_QuillmondCrest"},
                                {"Blueprint_QuillmondCrest"}}));
    Commander(1)->AddCustomization(SLOT::BACKPACK_2, crest->GetEquipment());
    Show(0);
    EXPECT_EQ(Shelves(), (Lists{{"Blueprint_SurgeAxe", "Blueprint_ArcRifle"},
                                {"Blueprint_WardenPack", "Blueprint_WispPack"},
                                {"Blueprint_QuillmondCrest"}}))
        << "the discipline keeps what another commander carries";
}

// What is tested: an item made for both a weapon and a support slot, and one for neither.
// Actions: unlock a launcher worn on the left weapon mount or the right tentacle after the
// workshop's five; show Aldren.
// Expected end state: the launcher closes both fixed categories; the helm (a head part) is in
// neither.
TEST_F(CustomizationWindowTest, AnItemFittingWeaponAndSupportSlotsIsListedInBoth)
{
    ASSERT_NE(window, nullptr);
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "storage");
    ASSERT_TRUE(loaded.Ok()) << ::testing::PrintToString(loaded.errors);
    auto launcher = std::make_shared<Hub::Blueprint>();
    launcher->name = "Blueprint_TestSlungLauncher";
    launcher->equipment = content.Named<Cindral::Dungeon::Data::Equipment>("Test Model Slung Launcher");
    ASSERT_NE(launcher->equipment, nullptr);
    Hub().tech->UnlockBlueprint(launcher);
    Show(0);
    EXPECT_EQ(Shelves(), (std::vector<std::vector<std::string>>{
                             {"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_TestSlungLauncher"},
                             {"Blueprint_WardenPack", "Blueprint_WispPack", "Blueprint_TestSlungLauncher"}}));
}

// What is tested: a storage tile's tooltip is shown whole, outside the list's clipping.
// Actions: show Aldren, rest the pointer on the rifle's tile; then rebuild the storage (a new
// selection).
// Expected end state: the tooltip is open in the storage's tooltip holder, under no clipping mask,
// with its whole rectangle on the screen and clear of the list; the rebuilt storage leaves no
// tooltip of the old tiles behind.
TEST_F(CustomizationWindowTest, AStorageTilesTooltipShowsWholeOutsideTheList)
{
    ASSERT_NE(window, nullptr);
    Show(0);
    Hub::UIBlueprint* tile = window->Storage()->Categories()[0]->Tiles()[1];
    ASSERT_EQ(tile->Blueprint->name, "Blueprint_ArcRifle");
    Engine::PointerEventData data;
    tile->OnPointerEnter(data);
    TickFrames(*app, 3);
    Hub::UIEquipmentInfos* tooltip = tile->equipmentInfos.Get();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());
    Engine::GameObject* holder = window->Storage()->EquipmentInfoContainer();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(tooltip->GetGameObject()->Parent(), holder);
    EXPECT_EQ(tooltip->GetGameObject()->GetComponentInParent<Engine::RectMask2D>(), nullptr);
    const Engine::UIRect shown = tooltip->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_GE(shown.x, 0.0f);
    EXPECT_GE(shown.y, 0.0f);
    EXPECT_LE(shown.Max().x, static_cast<float>(Engine::Screen::Width()));
    EXPECT_LE(shown.Max().y, static_cast<float>(Engine::Screen::Height()));
    EXPECT_GT(shown.height, 0.0f);
    const Engine::UIRect list = window->Storage()->ScrollView()->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_LE(shown.Intersect(list).width * shown.Intersect(list).height, 0.0f) << "clear of the list";

    Show(0);
    TickFrames(*app, 1);
    std::size_t left = 0;
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        if (!holder->GetChild(i)->IsDestroyPending()) ++left;
    }
    EXPECT_EQ(left, 0u) << "the old tiles' tooltips go with them";
}

} // namespace
} // namespace HubRootTests
