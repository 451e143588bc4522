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
#include "ui/battle/UIBtnCharacter.h"
#include "ui/battle/UICanticleActive.h"
#include "ui/battle/UICanticleBattle.h"
#include "ui/battle/UICanticles.h"
#include "ui/battle/UICharacters.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UICanticleCard.h"
#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIExploDeploy.h"

#include <memory>
#include <string>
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

} // namespace
} // namespace PartyScreensTests
