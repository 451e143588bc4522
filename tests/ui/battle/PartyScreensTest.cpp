// The party row and the canticle panels of the mission interface "DungeonUITablet" as screens:
// what they keep across calls, over the turn-order bar's stage (commander Aldren, a drudge).

#include "ui/battle/TurnOrderFixture.h"

#include "hub/Canticle.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Material.h"
#include "ui/battle/UIBgVessant.h"
#include "ui/battle/UIBtnCharacter.h"
#include "ui/battle/UICharac.h"
#include "ui/battle/UICharacs.h"
#include "ui/battle/UILife.h"
#include "ui/battle/UIVessant.h"
#include "ui/input/InputEvents.h"
#include "ui/battle/UICanticleActive.h"
#include "ui/battle/UICanticleBattle.h"
#include "ui/battle/UICanticles.h"
#include "ui/battle/UICharacters.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UICanticleCard.h"
#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIExploDeploy.h"
#include "ui/mission/UIMouseInfo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PartyScreensTests {
namespace {

namespace UI = Cindral::Dungeon::UI;
namespace Entities = Cindral::Dungeon::Entities;
using Cindral::Dungeon::UI::UIManager;
using Cindral::Hub::Canticle;
using Units = std::vector<Entities::INodePlayable*>;
using Brasswick::Engine::Color;

class PartyScreensTest : public TurnOrderTests::TurnOrderFixture {
protected:
    void SetUp() override
    {
        TurnOrderFixture::SetUp();
        if (HasFatalFailure()) return;
        row = UIManager::GetUI<UI::UICharacters>();
        choice = UIManager::GetUI<UI::UICanticles>();
        column = UIManager::GetUI<UI::UICanticleActive>();
        ASSERT_TRUE(row && choice && column);
        yssalune = content.Named<Canticle>("Canticle_Yssalune");
        titanium = content.Named<Canticle>("Canticle_PrayerOfTitanium");
        ASSERT_TRUE(yssalune && titanium);
    }
    Entities::INodePlayable* Aldren() const { return dynamic_cast<Entities::INodePlayable*>(commander); }
    Entities::INodePlayable* Drudge() const { return dynamic_cast<Entities::INodePlayable*>(drudge); }
    // The units of the row's portraits, in order, as the row's object holds them after a frame.
    Units Shown() const
    {
        Units shown;
        for (UI::UIBtnCharacter* portrait : row->Portraits()) shown.push_back(portrait->nodePlayable);
        return shown;
    }
    static float X(const Brasswick::Engine::Component* part)
    {
        return part->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()->AnchoredPosition().x;
    }
    static float Y(const Brasswick::Engine::Component* part)
    {
        return part->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()->AnchoredPosition().y;
    }

    UI::UICharacters* row = nullptr;
    UI::UICanticles* choice = nullptr;
    UI::UICanticleActive* column = nullptr;
    std::shared_ptr<Canticle> yssalune;
    std::shared_ptr<Canticle> titanium;
};

// What is tested: the party row's portraits across sets, marks and greying.
// Actions: set two units, set again with one, pass no list, mark and grey.
// Expected: a new set replaces every portrait (no old one left once the frame has passed); no
//   list keeps the row; a unit not in the row marks nothing; the marked frame white, the others
//   the row's blue; a greyed portrait darker than an enabled one; each portrait right of the last.
TEST_F(PartyScreensTest, TheRowKeepsOnePortraitPerUnitAndItsMarks)
{
    const Units both{Aldren(), Drudge()};
    row->SetCharacters(&both);
    app->Tick();
    ASSERT_EQ(Shown(), both);
    EXPECT_GT(X(row->Portraits()[1]), X(row->Portraits()[0])) << "left to right";

    const Units one{Drudge()};
    row->SetCharacters(&one);
    app->Tick();
    EXPECT_EQ(Shown(), one);
    Brasswick::Engine::GameObject* container = row->Portraits().front()->GetGameObject()->Parent();
    EXPECT_EQ(container->ChildCount(), 1u) << "the old portraits are gone";
    row->SetCharacters(nullptr);
    EXPECT_EQ(Shown(), one) << "no list changes nothing";

    row->SetCharacters(&both);
    row->Select(Aldren());
    row->Select(dynamic_cast<Entities::INodePlayable*>(waiting));
    const auto portraits = row->Portraits();
    ASSERT_EQ(portraits.size(), 2u);
    EXPECT_TRUE(portraits[0]->IsSelected());
    EXPECT_FALSE(portraits[1]->IsSelected()) << "a unit outside the row marks nothing";
    EXPECT_EQ(portraits[0]->ImgSelected()->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(portraits[1]->ImgSelected()->GetColor(), (Color{0, 0.5f, 1, 1}));

    const Color enabled = portraits[1]->Portrait()->GetColor();
    const Units greyed{Drudge()};
    row->Disable(&greyed);
    EXPECT_FALSE(portraits[0]->disable);
    EXPECT_TRUE(portraits[1]->disable);
    EXPECT_LT(portraits[1]->Portrait()->GetColor().r, enabled.r) << "the drudge's portrait greyed";
    row->Enable(nullptr);
    EXPECT_FALSE(portraits[1]->disable) << "no list: every portrait";
    EXPECT_EQ(portraits[1]->Portrait()->GetColor(), enabled);
    EXPECT_TRUE(row->IsShown()) << "enabling shows the row";
}

// What is tested: the canticle choice and the column of canticles in force across calls.
// Actions: open the choice twice; add a canticle twice and another once, hide the column, take
//   the doubled one out.
// Expected: each opening rebuilds the cards (no doubling), centred about the window; the column
//   lists in order of adding, top to bottom; hidden it keeps its entries; taking a canticle out
//   removes every entry of it and closes the gap; an entry shows its canticle's icon, none for
//   a canticle without one.
TEST_F(PartyScreensTest, TheChoiceRebuildsItsCardsAndTheColumnKeepsItsEntries)
{
    choice->canticles = {yssalune, titanium};
    choice->Show();
    choice->Show();
    app->Tick();
    auto cards = choice->Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->GetCanticle(), yssalune);
    const auto x = [](const UI::UICanticleCard* card) {
        return card->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()->AnchoredPosition().x;
    };
    EXPECT_FLOAT_EQ(x(cards[0]), -x(cards[1])) << "centred";
    EXPECT_EQ(cards[0]->GetGameObject()->Parent()->ChildCount(), 2u);

    column->AddCanticle(yssalune);
    column->AddCanticle(titanium);
    column->AddCanticle(yssalune);
    auto entries = column->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1]->GetCanticle(), titanium);
    EXPECT_LT(Y(entries[1]), Y(entries[0]));
    column->Hide();
    EXPECT_FALSE(column->IsShown());
    EXPECT_EQ(column->Entries().size(), 3u) << "hidden, the entries stay";

    column->RemoveCanticle(yssalune);
    app->Tick();
    entries = column->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->GetCanticle(), titanium);
    EXPECT_FLOAT_EQ(Y(entries[0]), 0.0f) << "the gap closed";
    EXPECT_TRUE(entries[0]->Icon()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(entries[0]->Icon()->SpriteName(), titanium->icon);
    auto iconless = std::make_shared<Canticle>(*titanium);
    iconless->icon.clear();
    column->AddCanticle(iconless);
    entries = column->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[1]->Icon()->GetGameObject()->ActiveSelf()) << "no blank square for a canticle without icon";
}

// What is tested: the party row and the exploration party bar after a unit's object is gone
// (a unit taken off the board while its portrait stands).
// Actions: show the waiting drudge beside Aldren in both; destroy the drudge's object; grey and
//   enable every portrait; redraw the bar's lives.
// Expected: nothing reads the gone unit: its portrait and its bar entry's life bars keep their
//   last look, Aldren's entries go on as before.
TEST_F(PartyScreensTest, AUnitWhoseObjectIsGoneIsNotReadAgain)
{
    auto* bar = UIManager::GetUI<UI::UIExploDeploy>();
    ASSERT_NE(bar, nullptr);
    // The bar stands on the exploration screen, shown as in exploration.
    ASSERT_NE(UIManager::GetUI<UI::UIContainerExplo>(), nullptr);
    UIManager::GetUI<UI::UIContainerExplo>()->Show();
    const Units both{Aldren(), dynamic_cast<Entities::INodePlayable*>(waiting)};
    row->SetCharacters(&both);
    bar->Show(&both);
    ASSERT_EQ(bar->GetEntries().size(), 2u);
    const auto health = [&](std::size_t entry) {
        UI::HUDEntityLife* life = bar->GetEntries()[entry]->EntityLife();
        return life && life->HealthText() ? std::string(life->HealthText()->Text()) : std::string("(no bars)");
    };
    const std::string aldrenLife = health(0);
    const std::string drudgeLife = health(1);
    EXPECT_EQ(aldrenLife, std::to_string(dynamic_cast<Entities::INodeDestroyable*>(Aldren())->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH)));
    EXPECT_NE(drudgeLife, "(no bars)");
    Brasswick::Engine::GameObject::DestroyImmediate(dynamic_cast<Brasswick::Engine::Component*>(waiting)->GetGameObject());
    app->Tick();

    row->Disable(nullptr);
    row->Enable(nullptr);
    bar->RefreshLifes();
    const auto portraits = row->Portraits();
    ASSERT_EQ(portraits.size(), 2u);
    EXPECT_EQ(portraits[1]->Unit(), nullptr);
    EXPECT_NE(portraits[0]->Unit(), nullptr);
    EXPECT_EQ(health(0), aldrenLife);
    EXPECT_EQ(health(1), drudgeLife);
    waiting = nullptr;
}

// What is tested: the exploration party bar's portraits, alive and dead.
// Actions: show Aldren, the drudge and the waiting drudge (dead) on the bar; left-click each
//   with a listener on its OnSelected; wound Aldren and redraw the bar's lives.
// Expected: one portrait per unit with its life bars, none of them framed, not even after a
//   click; only the dead one disabled, drawn with its disabled portrait, its click silent (no
//   sound, nothing heard), the others' clicks play the selection sound and are heard; the
//   redraw shows Aldren's new health.
TEST_F(PartyScreensTest, TheExplorationBarSelectsNoPortraitAndLeavesTheDeadSilent)
{
    using UI::UIBattleDeployNodeButton;
    auto* bar = UIManager::GetUI<UI::UIExploDeploy>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(UIManager::GetUI<UI::UIContainerExplo>(), nullptr);
    UIManager::GetUI<UI::UIContainerExplo>()->Show();
    auto* fallen = dynamic_cast<Entities::INodePlayable*>(waiting);
    dynamic_cast<Entities::INodeDestroyable*>(Drudge())->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 5);
    dynamic_cast<Entities::INodeDestroyable*>(fallen)->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
    const Units squad{Aldren(), Drudge(), fallen};
    bar->Show(&squad);
    const std::vector<UIBattleDeployNodeButton*> entries = bar->GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    Units heard;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i]->Unit(), squad[i]);
        EXPECT_NE(entries[i]->EntityLife(), nullptr) << "life bars on every portrait";
        EXPECT_FALSE(entries[i]->IsSelected());
        EXPECT_EQ(entries[i]->disable, squad[i] == fallen);
        entries[i]->OnSelected.Add(Brasswick::Delegates::Delegate<Entities::INodePlayable*>(
            UIBattleDeployNodeButton::UnitHandler([&heard](Entities::INodePlayable* unit) { heard.push_back(unit); })));
    }
    Brasswick::Engine::Image* portrait = entries[2]->Portrait();
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(fallen->GetAvatarDisable(), nullptr);
    ASSERT_NE(portrait->GetSprite(), nullptr);
    EXPECT_EQ(portrait->GetSprite()->texture, fallen->GetAvatarDisable()->texture) << "its disabled portrait";
    EXPECT_EQ(portrait->GetSprite()->rect, fallen->GetAvatarDisable()->rect);

    TakeSounds();
    for (UIBattleDeployNodeButton* entry : entries) {
        Brasswick::Engine::PointerEventData click;
        click.button = Brasswick::Engine::PointerEventData::InputButton::Left;
        entry->OnPointerClick(click);
    }
    EXPECT_EQ(heard, (Units{Aldren(), Drudge()})) << "the dead one's click is silent";
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{UIBattleDeployNodeButton::kSoundSelect, UIBattleDeployNodeButton::kSoundSelect}));
    for (UIBattleDeployNodeButton* entry : entries) EXPECT_FALSE(entry->IsSelected()) << "exploration frames nobody";

    dynamic_cast<Entities::INodeDestroyable*>(Aldren())->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 7);
    bar->RefreshLifes();
    ASSERT_NE(entries[0]->EntityLife()->HealthText(), nullptr);
    EXPECT_EQ(std::string(entries[0]->EntityLife()->HealthText()->Text()), "7");
}

// What the portraits' clicks asked for, in order.
struct Asked {
    Units units;
    Asked() { UI::InputEvents::OnBtnNodePlayableClicked.Listen({this, &Asked::Heard}); }
    ~Asked() { UI::InputEvents::OnBtnNodePlayableClicked.Unlisten({this, &Asked::Heard}); }
    Asked(const Asked&) = delete;
    Asked& operator=(const Asked&) = delete;
    Units Take() { return std::exchange(units, {}); }

private:
    void Heard(Entities::INodePlayable* unit) { units.push_back(unit); }
};

void Click(UI::UIBtnCharacter& portrait)
{
    Brasswick::Engine::PointerEventData click;
    click.button = Brasswick::Engine::PointerEventData::InputButton::Left;
    portrait.OnPointerClick(click);
}

// What is tested: the portraits of a three-unit squad, their life bars and their clicks.
// Actions: set the wounded Aldren, the drudge and the waiting drudge; grey the drudge and click
//   every portrait; enable it again and click it.
// Expected: three portraits in order, each with a revealed life bar hung at (0, -2) showing the
//   health alone (no maximum) and the armours; greyed, the drudge's portrait takes its disabled
//   sprite and keeps its material, and its click asks for nobody while the others ask for their
//   unit; enabled, its normal sprite and material are back and its click asks for it.
TEST_F(PartyScreensTest, PortraitsCarryTheirLifeBarsAndAskForTheirUnit)
{
    auto* wounded = dynamic_cast<Entities::INodePlayable*>(waiting);
    dynamic_cast<Entities::INodeDestroyable*>(Aldren())->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 4);
    const Units squad{Aldren(), Drudge(), wounded};
    // Made while the row is hidden, shown as the player's turn shows it.
    row->SetCharacters(&squad);
    row->Show();
    app->Tick();
    ASSERT_EQ(Shown(), squad);
    const auto portraits = row->Portraits();
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        SCOPED_TRACE(i);
        UI::HUDEntityLife* life = portraits[i]->LifeBar();
        ASSERT_NE(life, nullptr);
        EXPECT_EQ(life->GetGameObject()->Parent(), portraits[i]->GetGameObject());
        const auto* rect = life->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->AnchoredPosition(), (glm::vec2{0.0f, -2.0f}));
        EXPECT_TRUE(life->isRevealed);
        EXPECT_TRUE(life->GetGameObject()->ActiveInHierarchy()) << "the bar stands with its portrait";
        ASSERT_NE(life->ContainerLife(), nullptr);
        EXPECT_TRUE(life->ContainerLife()->ActiveInHierarchy());
        const Entities::EntityLife* record = dynamic_cast<Entities::INodeDestroyable*>(squad[i])->GetLife();
        ASSERT_TRUE(life->HealthText());
        EXPECT_EQ(std::string(life->HealthText()->Text()), std::to_string(record->Get(Entities::EntityLife::TYPE::HEALTH)));
        EXPECT_EQ(life->currentArmorPhysical, record->Get(Entities::EntityLife::TYPE::ARMOR_PHYSICAL));
        EXPECT_EQ(life->currentArmorEnergy, record->Get(Entities::EntityLife::TYPE::ARMOR_ENERGETIC));
    }
    EXPECT_EQ(std::string(portraits[0]->LifeBar()->HealthText()->Text()), "4") << "Aldren's wound, without his maximum";

    UI::UIBtnCharacter& drudgePortrait = *portraits[1];
    const std::string material = drudgePortrait.Portrait()->MaterialName();
    ASSERT_NE(Drudge()->GetAvatarDisable(), nullptr);
    ASSERT_NE(Drudge()->GetAvatarNormal(), nullptr);
    const Units greyed{Drudge()};
    row->Disable(&greyed);
    ASSERT_NE(drudgePortrait.Portrait()->GetSprite(), nullptr);
    EXPECT_EQ(drudgePortrait.Portrait()->GetSprite()->texture, Drudge()->GetAvatarDisable()->texture);
    EXPECT_EQ(drudgePortrait.Portrait()->GetSprite()->rect, Drudge()->GetAvatarDisable()->rect);
    EXPECT_EQ(drudgePortrait.Portrait()->MaterialName(), material) << "greying keeps the material";

    Asked asked;
    for (UI::UIBtnCharacter* portrait : portraits) Click(*portrait);
    EXPECT_EQ(asked.Take(), (Units{Aldren(), wounded})) << "the greyed portrait's click is silent";

    row->Enable(&greyed);
    EXPECT_EQ(drudgePortrait.Portrait()->GetSprite()->texture, Drudge()->GetAvatarNormal()->texture);
    EXPECT_EQ(drudgePortrait.Portrait()->GetSprite()->rect, Drudge()->GetAvatarNormal()->rect);
    const Brasswick::Engine::Material* normal = Drudge()->GetAvatarMaterial();
    EXPECT_EQ(drudgePortrait.Portrait()->MaterialName(), normal ? normal->name : std::string());
    Click(drudgePortrait);
    EXPECT_EQ(asked.Take(), (Units{Drudge()}));

    // A wound shows on the next refresh of that unit only.
    const std::string drudgeShown = portraits[1]->LifeBar()->HealthText()->Text();
    dynamic_cast<Entities::INodeDestroyable*>(Aldren())->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 3);
    dynamic_cast<Entities::INodeDestroyable*>(Drudge())->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
    row->Refresh(Aldren());
    EXPECT_EQ(std::string(portraits[0]->LifeBar()->HealthText()->Text()), "3");
    EXPECT_EQ(std::string(portraits[1]->LifeBar()->HealthText()->Text()), drudgeShown);
}

// What is tested: a life line of the statistics panel.
// Actions: set each row's value and maximum on the panel's health line.
// Expected: the term with both numbers (0 and 0 for no maximum) and the bar across at their
//   share, kept within 0..1, and full in all three axes for no maximum.
TEST_F(PartyScreensTest, ALifeLineShowsItsShareClampedAndAFullBarWithoutMaximum)
{
    auto* panel = UIManager::GetUI<UI::UICharacs>();
    ASSERT_NE(panel, nullptr);
    UI::UILife* line = panel->Life(UI::UICharacs::HEALTH);
    ASSERT_TRUE(line && line->TxtLife() && line->Gauge());
    struct Case {
        int value;
        int max;
        const char* text;
        glm::vec3 scale;
    };
    const Case cases[] = {
        {5, 10, "5 / 10", {0.5f, 1, 1}},
        {30, 20, "30 / 20", {1, 1, 1}},
        {5, 0, "0 / 0", {1, 1, 1}},
        {-4, 10, "-4 / 10", {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.max));
        line->Gauge()->GetGameObject()->GetTransform().SetLocalScale({0.25f, 0.25f, 0.25f});
        line->SetValue(c.value, c.max);
        EXPECT_EQ(std::string(line->TxtLife()->Text()), c.text);
        EXPECT_EQ(line->Gauge()->GetGameObject()->GetTransform().LocalScale(), c.scale);
    }
}

// What is tested: the statistics panel and the weapon spirit's warning and text panels.
// Actions: show the panel for Aldren; hover a statistics line that has descriptions; show the
//   warning background twice; show the spirit's text panel with and without the critical-only
//   flag, then hide it.
// Expected: the panel shows without filling its lines; the hover lists the descriptions on the
//   cursor tooltip and the exit hides it; each warning plays its sound once; the text panel
//   reads the critical line alone, or the three odds lines, each ended by a line break.
TEST_F(PartyScreensTest, TheStatisticsAndSpiritPanelsShowWhatTheyAreGiven)
{
    auto* panel = UIManager::GetUI<UI::UICharacs>();
    auto* warning = UIManager::GetUI<UI::UIBgVessant>();
    auto* spirit = UIManager::GetUI<UI::UIVessant>();
    auto* tooltip = UIManager::GetUI<UI::UIMouseInfo>();
    ASSERT_TRUE(panel && warning && spirit && tooltip);
    for (Brasswick::Engine::GameObject* at = panel->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
    panel->Show(dynamic_cast<Entities::INodeAttributable*>(commander));
    EXPECT_TRUE(panel->IsShown());
    ASSERT_TRUE(panel->LabelName() && panel->Charac(UI::UICharacs::CHARAC_STR));
    EXPECT_EQ(std::string(panel->LabelName()->Text()), "") << "nothing fills the panel";
    UI::UICharac& strength = *panel->Charac(UI::UICharacs::CHARAC_STR);
    EXPECT_EQ(std::string(strength.TxtValue()->Text()), "");
    strength.SetValue("Strength", "7");
    EXPECT_EQ(std::string(strength.TxtLabel()->Text()) + "=" + strength.TxtValue()->Text(), "Strength=7");
    strength.SetDescription({"Melee damage", "Carried weight"});
    Brasswick::Engine::PointerEventData pointer;
    strength.OnPointerEnter(pointer);
    EXPECT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(tooltip->Lines().size(), 2u);
    strength.OnPointerExit(pointer);
    EXPECT_FALSE(tooltip->GetGameObject()->ActiveInHierarchy());
    panel->Hide();
    EXPECT_FALSE(panel->IsShown());

    TakeSounds();
    warning->Show();
    warning->Show();
    EXPECT_TRUE(warning->IsShown());
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{UI::UIBgVessant::SOUND_WARNING, UI::UIBgVessant::SOUND_WARNING}));

    EXPECT_FALSE(spirit->IsShown()) << "the registry hid it";
    spirit->Show(true);
    EXPECT_TRUE(spirit->IsShown());
    EXPECT_EQ(std::string(spirit->TxtDescription()->Text()), "Critical strike: 100%\n");
    spirit->Show(false);
    EXPECT_EQ(std::string(spirit->TxtDescription()->Text()),
              "Shot refused: 20%\nWeakest damage: 40%\nCritical strike: 40%\n");
    spirit->Hide();
    EXPECT_FALSE(spirit->IsShown());
}

} // namespace
} // namespace PartyScreensTests
