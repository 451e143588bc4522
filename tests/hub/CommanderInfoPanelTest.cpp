// The commander information panel as shipped ("UI/Hub/EntityInfo"): its statistic lines, its
// header (price, skill-tree button, level, portrait), its energy gauge, its binding to one
// commander, the short attribute line and the renaming widget, over a campaign in progress.

#include "HubSmallWidgetsScene.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/Equipment.h"
#include "data/Skill.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/ForgewrightXP.h"
#include "hub/SkillTreeData.h"
#include "hub/StarholdConfig.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/Blueprint.h"
#include "hub/UIEquipment.h"
#include "ui/UIPrefabContainer.h"
#include "platform/ui/PointerEventData.h"
#include "hub/UIStarholdEntityAttribute.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdEntityRename.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "hub/UIStarholdForgewrightStat.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarholdTeam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CommanderInfoPanelTests {
namespace {

namespace Engine = Brasswick::Engine;
namespace H = Cindral::Hub;
namespace D = Cindral::Dungeon::Data;
using Engine::GameObject;

class CommanderInfoPanelTest : public SaveTests::HubSmallWidgetsScene {
protected:
    CommanderInfoPanelTest()
    {
        info = Make<H::UIStarholdEntityInfo>("UI/Hub/EntityInfo", root);
        commander = Commander();
    }
    ~CommanderInfoPanelTest() override { H::StarholdConfig::OnResourceDataValueChanged.Clear(); }

    // The price table: the price of each next level, by level.
    void Prices(std::vector<int> values)
    {
        auto table = std::make_shared<H::ForgewrightXP>();
        table->values = std::move(values);
        cindral->forgewrightXpConfig = table;
    }
    // The shown lines of the statistics list: label and value.
    std::vector<std::pair<std::string, std::string>> Lines() const
    {
        std::vector<std::pair<std::string, std::string>> found;
        GameObject* list = info->ContainerStats();
        for (std::size_t i = 0; list && i < list->ChildCount(); ++i) {
            GameObject* child = list->GetChild(i);
            if (child->IsDestroyPending()) continue;
            auto* line = child->GetComponent<H::UIStarholdForgewrightStat>();
            if (line) found.emplace_back(line->TextLabel()->Text(), line->TextValue()->Text());
        }
        return found;
    }
    // The attribute's value made exactly `value` whatever its modifiers add.
    template <class T>
    void SetAttribute(float value)
    {
        auto attribute = commander->attributes.Get<T>();
        const float added = attribute->GetValue() - attribute->GetRawValue();
        attribute->SetValue(value - added);
        ASSERT_FLOAT_EQ(commander->attributes.GetValue<T>(), value);
    }
    static std::string Tr(const char* term) { return Engine::LocalizationManager::Translate(term); }

    H::UIStarholdEntityInfo* info = nullptr;
    std::shared_ptr<H::ForgewrightData> commander;
};

// What is tested: the panel's equipment list only shows. Actions: a commander wearing the arc
// rifle shown, then a drag started on its item in the list. Expected: the rifle is listed; no
// drag begins (nothing listens for a drop), so the item can never be plugged a second time.
TEST_F(CommanderInfoPanelTest, TheEquipmentListShowsWhatIsWornWithoutDragging)
{
    ASSERT_NE(info, nullptr);
    ASSERT_NE(commander, nullptr);
    const auto rifle = content.Named<H::Blueprint>("Blueprint_ArcRifle");
    ASSERT_NE(rifle, nullptr);
    commander->AddCustomization(H::SLOT::WEAPON_RIGHT, rifle->GetEquipment());
    info->Populate(commander);
    Frames(1);
    ASSERT_NE(info->EquipmentContainer(), nullptr);
    std::vector<H::UIEquipment*> items = info->EquipmentContainer()->GetGameObject()->GetComponentsInChildren<H::UIEquipment>(false);
    ASSERT_FALSE(items.empty());
    struct Listener {
        int began = 0;
        void Began(H::UIEquipment*) { ++began; }
    } listener;
    H::UIEquipment::OnBeganDrag.Add({&listener, &Listener::Began});
    for (H::UIEquipment* item : items) {
        Engine::PointerEventData data;
        item->OnBeginDrag(data);
    }
    H::UIEquipment::OnBeganDrag.Remove({&listener, &Listener::Began});
    EXPECT_EQ(listener.began, 0);
    commander->RemoveCustomization(H::SLOT::WEAPON_RIGHT);
}

// What is tested: the 19 lines in their order, each the translated term and ": ", attribute
// values without trailing zeros, damage with "+", critical with "+" and "%", the walked distance
// with its decimals only when it has them. Actions: a commander with damage 10, critical 5 and
// counted statistics, shown twice. Expected: the same 19 lines each time, not 38.
TEST_F(CommanderInfoPanelTest, TheStatisticsListShowsNineteenLinesInOrder)
{
    ASSERT_NE(info, nullptr);
    ASSERT_NE(commander, nullptr);
    SetAttribute<D::AttributeDamage>(10.0f);
    SetAttribute<D::AttributeCritical>(5.0f);
    auto& stats = *commander->statistics;
    stats.statDamageDealt = 31;
    stats.statFoot = 12.5f;
    stats.statDeployments = 4;
    stats.statAugmentEquiped = 2;
    stats.statPointsRepaired = 7;
    info->Populate(commander);
    info->Populate(commander);
    Frames(1);

    const std::vector<std::pair<std::string, std::string>> lines = Lines();
    ASSERT_EQ(lines.size(), 19u);
    const char* terms[] = {
        "UI/Stat_AttributeHPMax", "UI/Stat_AttributeArmorEnergeticMax", "UI/Stat_AttributeArmorPhysicalMax",
        "UI/Stat_AttributeDamage", "UI/Stat_AttributeCritical", "UI/Stat_AttributeMovementRangeMax",
        "UI/Stat_DamageDealt_Name", "UI/Stat_CriticalDealt_Name", "UI/Stat_EnemiesKilled_Name", "UI/Stat_Foot_Name",
        "UI/Stat_DamageSuffered_Name", "UI/Stat_Death_Name", "UI/Stat_CPExtracted_Name", "UI/Stat_EnemiesScanned_Name",
        "UI/Stat_Dodge_Name", "UI/Stat_ArmorBroken_Name", "UI/Stat_Deployments_Name", "UI/Stat_AugmentsEquiped_Name",
        "UI/Stat_Repair_Name"};
    for (std::size_t i = 0; i < 19; ++i) {
        EXPECT_NE(Tr(terms[i]), terms[i]) << "shipped text for " << terms[i];
        EXPECT_EQ(lines[i].first, Tr(terms[i]) + ": ") << i;
    }
    EXPECT_EQ(lines[3].second, "+10");
    EXPECT_EQ(lines[4].second, "+5%");
    EXPECT_EQ(lines[6].second, "31");
    EXPECT_EQ(lines[9].second, "12.5");
    EXPECT_EQ(lines[16].second, "4");
    EXPECT_EQ(lines[17].second, "2");
    EXPECT_EQ(lines[18].second, "7");

    stats.statFoot = 12.0f;
    info->RefreshStats();
    Frames(1);
    EXPECT_EQ(Lines().at(9).second, "12");
}

TEST(CommanderInfoNumbers, NumbersLoseTrailingZerosOnly)
{
    const std::pair<double, const char*> cases[] = {{10.0, "10"}, {12.5, "12.5"}, {12.0, "12"}, {0.0, "0"}, {-3.0, "-3"},
                                                    {7.25, "7.25"}, {1.1, "1.1"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(H::UIStarholdEntityInfo::NumberText(value), shown) << value;
}

// What is tested: a panel without a statistics list (the deployment window's) shows none and
// still shows the commander's name.
TEST_F(CommanderInfoPanelTest, APanelWithoutAStatisticsListSkipsIt)
{
    GameObject* window = app->Scenes().Instantiate("UI/Hub/DeploymentWindow", root);
    ASSERT_NE(window, nullptr);
    Frames(1);
    auto* view = window->GetComponentInChildren<H::UIStarholdEntityInfo>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ContainerStats(), nullptr);
    view->Populate(commander);
    EXPECT_EQ(view->NameLabel()->Text(), commander->GetName());
}

// What is tested: the price of the next level and the skill-tree button's label, by the price
// and the currency owned. Expected: an affordable price shows normally and labels the button
// "level up", an unaffordable one shows red with "disciplines", a negative one hides the counter.
TEST_F(CommanderInfoPanelTest, TheHeaderShowsTheNextPriceByWhatIsOwned)
{
    ASSERT_NE(info, nullptr);
    H::UIStarholdCostHandler* counter = info->CostHandler();
    ASSERT_NE(counter, nullptr);
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const struct {
        int price;
        int owned;
        bool shown;
        bool red;
        const char* button;
    } cases[] = {
        {150, 100, true, true, "UI/BtnDisciplines"},
        {150, 200, true, false, "Update1/UI_BtnLevelUp"},
        {-1, 200, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price * 1000 + c.owned);
        Prices({0, c.price});
        H::StarholdConfig::ResourceDataOwned(c.owned);
        info->Populate(commander);
        EXPECT_EQ(counter->GetGameObject()->ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(counter->cost, c.price);
            EXPECT_EQ(counter->TxtCost()->Text(), std::to_string(c.price));
            EXPECT_EQ(counter->TxtCost()->GetColor() == red, c.red);
        }
        if (c.button) EXPECT_EQ(info->ButtonSkillTreeLabel()->Text(), Tr(c.button));
    }
    EXPECT_EQ(info->LevelLabel()->Text(), "Level " + std::to_string(commander->level));
    EXPECT_EQ(Tr("Update1/HUB_Character_Level"), "Level {0}");
}

// What is tested: the panel follows the currency while enabled only. Actions: an unaffordable
// price; the currency grows while the panel is enabled, then drops while it is disabled.
// Expected: the counter turns normal on the first change and stays so through the second.
TEST_F(CommanderInfoPanelTest, ACurrencyChangeReEvaluatesThePriceWhileEnabled)
{
    ASSERT_NE(info, nullptr);
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    Prices({0, 150});
    H::StarholdConfig::ResourceDataOwned(100);
    info->Populate(commander);
    Engine::Label* price = info->CostHandler()->TxtCost();
    EXPECT_EQ(price->GetColor(), red);
    H::StarholdConfig::ResourceDataOwned(300);
    EXPECT_NE(price->GetColor(), red);
    info->GetGameObject()->SetActive(false);
    H::StarholdConfig::ResourceDataOwned(10);
    EXPECT_NE(price->GetColor(), red) << "a disabled panel no longer listens";
    info->GetGameObject()->SetActive(true);
    H::StarholdConfig::ResourceDataOwned(20);
    EXPECT_EQ(price->GetColor(), red);
}

// What is tested: the portrait takes the identity's avatar and material; a commander without
// an identity (and none in the library to give) leaves the portrait as it was.
TEST_F(CommanderInfoPanelTest, ThePortraitComesFromTheIdentity)
{
    ASSERT_NE(info, nullptr);
    auto ember = content.Named<H::ForgewrightInfo>("ForgewrightInfo_Ember");
    ASSERT_NE(ember, nullptr);
    commander->info = ember;
    info->Populate(commander);
    EXPECT_EQ(info->Portrait()->SpriteName(), ember->avatarEnabled);
    EXPECT_EQ(info->Portrait()->MaterialName(), ember->matAvatar);

    auto other = Commander("Forgewright_Maelis");
    ASSERT_NE(other, nullptr);
    other->info = nullptr;
    cindral->forgewrightInfos.clear();
    info->Populate(other);
    EXPECT_EQ(info->Portrait()->SpriteName(), ember->avatarEnabled);
    EXPECT_EQ(info->NameLabel()->Text(), other->GetName());
}

// What is tested: a troop record leaves the panel as it was and unbinds it: the old commander's
// skill-tree event no longer refreshes it; binding another commander moves the one subscription.
TEST_F(CommanderInfoPanelTest, ATroopRecordUnbindsThePanelAndChangesNothing)
{
    ASSERT_NE(info, nullptr);
    auto other = Commander("Forgewright_Maelis");
    ASSERT_NE(other, nullptr);
    info->Populate(commander);
    EXPECT_EQ(commander->OnSkillTreeDataChanged.Count(), 1u);
    const std::string shown = info->NameLabel()->Text();

    info->Populate(other);
    EXPECT_EQ(commander->OnSkillTreeDataChanged.Count(), 0u);
    EXPECT_EQ(other->OnSkillTreeDataChanged.Count(), 1u);
    EXPECT_EQ(info->currentlyListening, other);
    info->Populate(commander);

    info->Populate(Record("Troop_Drudge"));
    EXPECT_EQ(info->forgewrightData, nullptr);
    EXPECT_EQ(info->currentlyListening, nullptr);
    EXPECT_EQ(commander->OnSkillTreeDataChanged.Count(), 0u);
    EXPECT_EQ(info->NameLabel()->Text(), shown);
    const std::size_t lines = info->ContainerStats()->ChildCount();
    const std::string level = info->LevelLabel()->Text();
    commander->level = 4;
    commander->SetSkillTreeData(std::make_shared<H::SkillTreeData>());
    EXPECT_EQ(info->LevelLabel()->Text(), level) << "the old commander no longer refreshes the panel";
    EXPECT_EQ(info->ContainerStats()->ChildCount(), lines);

    info->Populate(commander);
    commander->level = 5;
    commander->SetSkillTreeData(std::make_shared<H::SkillTreeData>());
    EXPECT_EQ(info->LevelLabel()->Text(), "Level 5") << "a bound commander's tree change refreshes it";
}

// What is tested: the energy gauge. Expected: total 5 with 3 used shows 3 cyan and 2 white
// points; a bonus of 1 turns all five cyan and adds a green one; a troop hides it; a count of 0
// hides it and a count of 3 shows 3 cyan points.
TEST_F(CommanderInfoPanelTest, TheEnergyGaugeShowsUsedFreeAndBonusPoints)
{
    ASSERT_NE(info, nullptr);
    H::UIStarholdForgewrightCustomizationGauge* gauge = info->CustomizationGauge();
    ASSERT_NE(gauge, nullptr);
    const auto used = commander->GetUsedEnergy();
    commander->augmentCapacity += 5 - commander->GetTotalEnergy();
    ASSERT_EQ(commander->GetTotalEnergy(), 5);
    ASSERT_LE(used, 5);
    // Plug costs are content: the check takes whatever the commander carries, then forces 3.
    const auto colours = [&] {
        std::string shown;
        for (int i = 0; i < gauge->CellCount(); ++i) {
            const Engine::Color c = gauge->CellColor(i);
            shown += c == H::UIStarholdForgewrightCustomizationGauge::kUsed    ? 'C'
                     : c == H::UIStarholdForgewrightCustomizationGauge::kFree  ? 'W'
                     : c == H::UIStarholdForgewrightCustomizationGauge::kBonus ? 'G'
                                                                               : '?';
        }
        Frames(1);
        return shown;
    };
    gauge->Populate(commander, 0);
    EXPECT_EQ(colours(), std::string(static_cast<std::size_t>(used), 'C') + std::string(static_cast<std::size_t>(5 - used), 'W'));
    gauge->Populate(commander, 1);
    EXPECT_EQ(colours(), "CCCCCG");
    gauge->Populate(Record("Troop_Drudge"), 0);
    EXPECT_FALSE(gauge->GetGameObject()->ActiveSelf());
    gauge->Populate(0);
    EXPECT_FALSE(gauge->GetGameObject()->ActiveSelf());
    gauge->Populate(3);
    EXPECT_TRUE(gauge->GetGameObject()->ActiveSelf());
    EXPECT_EQ(colours(), "CCC");
}

// What is tested: the short attribute line by its type: damage and critical as whole numbers
// with "+" and "%", movement plain, names upper-cased; a type outside the list changes nothing.
TEST_F(CommanderInfoPanelTest, TheAttributeLineShowsItsTypesValue)
{
    auto* line = Make<H::UIStarholdEntityAttribute>("UI/Hub/EntityAttribute", root);
    ASSERT_NE(line, nullptr);
    SetAttribute<D::AttributeDamage>(10.0f);
    SetAttribute<D::AttributeCritical>(5.0f);
    const auto movement = std::to_string(static_cast<int>(commander->attributes.GetValue<D::AttributeMovementRangeMax>()));
    using A = H::UIStarholdEntityAttribute::ATTRIBUTE;
    const struct {
        A type;
        const char* term;
        std::string value;
    } cases[] = {{A::DAMAGE, "UI/CharacDamageShort", "+10"}, {A::CRITICAL, "UI/CharacCriticalShort", "5%"},
                 {A::MOVEMENT, "UI/CharacMovementShort", movement}};
    for (const auto& c : cases) {
        line->type = c.type;
        line->Populate(commander);
        EXPECT_EQ(line->TxtName()->Text(), Engine::LocalizationManager::ToUpper(Tr(c.term)));
        EXPECT_EQ(line->TxtValue()->Text(), c.value);
    }
    EXPECT_EQ(line->TxtName()->Text(), "MOVE") << "the shipped short name, upper-cased";
    line->type = static_cast<A>(7);
    line->Populate(commander);
    EXPECT_EQ(line->TxtValue()->Text(), movement);
}

// What is tested: renaming through the panel's widget. Actions: edit (pre-filled), type "Vask",
// validate; then an empty validate and a cancel. Expected: first name empty, last name "Vask",
// shown "Vask" (the joining blank trimmed), pre-filled "Vask" next time; the empty input and the
// cancel keep both names; the view group back each time.
TEST_F(CommanderInfoPanelTest, RenamingMakesTheTextTheLastName)
{
    ASSERT_NE(info, nullptr);
    info->Populate(commander);
    H::UIStarholdEntityRename* rename = info->EntityRename();
    ASSERT_NE(rename, nullptr);
    Engine::InputField* input = rename->Input();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->CharacterLimit(), 32);
    const std::string full = commander->GetName();
    EXPECT_TRUE(rename->ContainerView()->ActiveSelf());
    EXPECT_FALSE(rename->ContainerEdit()->ActiveSelf());

    rename->OnClickBtnEdit();
    EXPECT_FALSE(rename->ContainerView()->ActiveSelf());
    EXPECT_TRUE(rename->ContainerEdit()->ActiveSelf());
    EXPECT_EQ(input->Text(), full);
    input->SetText("Vask");
    rename->OnClickBtnEditValidate();
    EXPECT_EQ(commander->firstname, "");
    EXPECT_EQ(commander->lastname, "Vask");
    EXPECT_EQ(commander->GetName(), " Vask");
    EXPECT_EQ(rename->TextName()->Text(), "Vask");
    EXPECT_EQ(input->Text(), "");
    EXPECT_TRUE(rename->ContainerView()->ActiveSelf());
    EXPECT_FALSE(rename->ContainerEdit()->ActiveSelf());
    info->Refresh();
    EXPECT_EQ(info->NameLabel()->Text(), "Vask");

    rename->OnClickBtnEdit();
    EXPECT_EQ(input->Text(), "Vask");
    input->SetText("");
    rename->OnClickBtnEditValidate();
    rename->OnClickBtnEdit();
    input->SetText("Orrin");
    rename->OnClickBtnEditCancel();
    EXPECT_EQ(commander->firstname, "");
    EXPECT_EQ(commander->lastname, "Vask");
    EXPECT_EQ(input->Text(), "");
    EXPECT_TRUE(rename->ContainerView()->ActiveSelf());
    EXPECT_FALSE(rename->ContainerEdit()->ActiveSelf());
}

// What is tested: the widget's own buttons and the box: a click on edit opens the editor, typed
// text past 32 characters and control characters are dropped, a click on validate renames.
TEST_F(CommanderInfoPanelTest, TheRenameButtonsAndBoxBoundTheName)
{
    ASSERT_NE(info, nullptr);
    info->Populate(commander);
    H::UIStarholdEntityRename* rename = info->EntityRename();
    ASSERT_NE(rename, nullptr);
    auto* edit = rename->GetGameObject()->FindChild("View/BtnEdit")->GetComponent<Engine::Button>();
    auto* validate = rename->GetGameObject()->FindChild("Edit/BtnValidate")->GetComponent<Engine::Button>();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(validate, nullptr);
    edit->OnClick().Invoke();
    EXPECT_TRUE(rename->ContainerEdit()->ActiveSelf());
    rename->Input()->SetText(std::string("Ab\x01\ncd") + std::string(40, 'x'));
    validate->OnClick().Invoke();
    EXPECT_EQ(commander->lastname, "Abcd" + std::string(28, 'x'));
    EXPECT_TRUE(rename->ContainerView()->ActiveSelf());
}

// What is tested: names a file holds beyond the box's rules (too long, control characters, markup)
// load as saved and show cleaned and plain. And a rename survives a hub save and load.
TEST_F(CommanderInfoPanelTest, SavedNamesShowCleanedAndRenamesSurviveASave)
{
    ASSERT_NE(info, nullptr);
    commander->firstname = "";
    commander->lastname = std::string("<b>Va\x07sk</b>") + std::string(40, 'y');
    info->Populate(commander);
    const std::string shown = info->NameLabel()->Text();
    EXPECT_EQ(shown, Engine::InputField::Clean(commander->lastname, 32));
    EXPECT_EQ(shown.rfind("<b>Vask</b>", 0), 0u) << "markup shows as typed, the bell is gone";
    EXPECT_EQ(commander->lastname.size(), 12u + 40u) << "the record keeps what it was given";

    RegisterAllOf<Cindral::Dungeon::Entities::ForgewrightDataBase>();
    RegisterAllOf<H::ForgewrightInfo>();
    RegisterAllOf<D::Equipment>();
    RegisterAllOf<D::Skill>();
    Hub().team->forgewrightsData.insert(Hub().team->forgewrightsData.begin(), commander);
    info->Populate(commander);
    info->EntityRename()->OnClickBtnEdit();
    info->EntityRename()->Input()->SetText("Vask");
    info->EntityRename()->OnClickBtnEditValidate();
    SaveAndLoad();
    ASSERT_FALSE(Hub().team->forgewrightsData.empty());
    const auto& loaded = *Hub().team->forgewrightsData.front();
    EXPECT_EQ(loaded.firstname, "");
    EXPECT_EQ(loaded.lastname, "Vask");
}

} // namespace
} // namespace CommanderInfoPanelTests
