#include "WorldHudFixture.h"

#include "support/AppTicks.h"

#include "data/Skill.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillInstance.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/window/Screen.h"
#include "entities/ColorConstant.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDFOVDistance.h"
#include "ui/hud/HUDFOVSkill.h"
#include "ui/hud/HUDTacticalPointBar.h"
#include "ui/hud/HUDTacticalPointPreview.h"
#include "ui/hud/HUDReanimate.h"
#include "ui/hud/HUDTacticalPointGain.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIHud.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace WorldHudTests {
namespace {

namespace Data = Cindral::Dungeon::Data;
using SkillType = Data::SkillBehaviourType::TYPE;

// Units of the HUD tests' template (life bar, buffs and texts in its interface HUD, the marks
// and the three labels in its world list) on the battle HUD scene, with the HUD layer on a
// screen canvas as the mission screen has it.
class HudLabelsTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        WorldHudFixture::SetUp();
        if (HasFatalFailure()) return;
        Engine::GameObject* layers = app->Scenes().Instantiate("Tests/NodeHud/HudLayers");
        ASSERT_NE(layers, nullptr);
        canvasLayer = layers->FindChild("HudBattle")->GetComponent<UI::UIHudContainer>();
        UI::UIManager::containerHudBattle = canvasLayer;
        ActivateHud();
        view->GetGameObject()->FindChild("CameraRig")->GetTransform().SetPosition(Cell(5, 5)->Position());
    }
    void TearDown() override
    {
        WorldHudFixture::TearDown();
        Engine::Screen::Reset();
    }

    Engine::GameObject* Unit(int x, int z)
    {
        Engine::GameObject* unit = app->Scenes().Instantiate("Tests/UnitHud/Unit");
        EXPECT_NE(unit, nullptr);
        if (!unit) return nullptr;
        unit->GetTransform().SetPosition(Cell(x, z)->Position());
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*unit);
        return unit;
    }
    static Cindral::Dungeon::Entities::NodeHUD* HudOf(Engine::GameObject* unit)
    {
        auto* node = unit ? unit->GetComponent<Cindral::Dungeon::Entities::Node>() : nullptr;
        return node ? node->GetHud() : nullptr;
    }
    static bool Under(const Engine::Component* part, const Engine::GameObject* root)
    {
        for (const Engine::GameObject* at = part ? part->GetGameObject() : nullptr; at; at = at->Parent()) {
            if (at == root) return true;
        }
        return false;
    }
    // The last frame's drawn labels and images under the object, by kind.
    std::vector<Engine::DrawList::UiItem> Drawn(const Engine::GameObject& root, const char* kind) const
    {
        std::vector<Engine::DrawList::UiItem> found;
        for (const auto& item : app->Render().LastFrame().ui) {
            if (item.kind == kind && std::string(item.objectPath).find(root.Name()) != std::string::npos) found.push_back(item);
        }
        return found;
    }
    static std::vector<std::string> Texts(const std::vector<Engine::DrawList::UiItem>& items)
    {
        std::vector<std::string> texts;
        for (const auto& item : items) texts.push_back(item.text);
        return texts;
    }

    // A run-time skill of the given kinds, with the shipped icon when one is named, dealing the
    // given damage.
    Data::ISkill* Skill(std::vector<SkillType> types, const char* icon,
                        Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE damage = Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE::NONE)
    {
        auto asset = std::make_shared<Data::Skill>();
        if (damage != Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE::NONE) {
            asset->target = std::make_shared<Data::SkillBehaviourTarget>();
            auto rule = std::make_shared<Data::SkillBehaviourTargetInfo>();
            rule->values.push_back(std::make_shared<Data::SkillBehaviourTargetInfoValue>(Brasswick::Utils::ValueRangeInt(2, 3), damage));
            asset->target->targetInfos.push_back(rule);
        }
        asset->type = std::make_shared<Data::SkillBehaviourType>();
        asset->type->types = std::move(types);
        if (icon) {
            asset->icons = std::make_shared<Data::SkillBehaviourIcons>();
            asset->icons->icon = icon;
        }
        skills.push_back(std::make_shared<Data::SkillInstance>(asset, false));
        return skills.back().get();
    }

    UI::UIHudContainer* canvasLayer = nullptr;
    std::vector<std::shared_ptr<Data::SkillInstance>> skills;
};

// What is tested: the point gain, the revive countdown and the distance label of a unit with an
//   interface HUD.
// Actions: a unit on cell (4, 4); its three labels shown (gain 2, countdown 3, distance 4.5 in
//   view with a ranged skill); a few frames; then the three hidden.
// Expected: each label is an element of the unit's interface HUD, under its screen anchor, and
//   no longer a world element; the frame draws "+ 2", "3" and "4.5 m" and the skill's icon
//   within a few hundred pixels above the unit's anchor point; once hidden none is drawn.
TEST_F(HudLabelsTest, TheLabelsDrawOnScreenOverTheUnitAndGoWhenHidden)
{
    Engine::GameObject* unit = Unit(4, 4);
    ASSERT_NE(unit, nullptr);
    app->Tick();
    auto* hud = HudOf(unit);
    ASSERT_TRUE(hud && hud->uiHud.Get());
    Engine::GameObject* anchor = hud->uiHud->GetGameObject();
    auto* gain = hud->GetHud<UI::HUDTacticalPointGain>();
    auto* countdown = hud->GetHud<UI::HUDReanimate>();
    auto* distance = hud->GetHud<UI::HUDFOVDistance>();
    ASSERT_TRUE(gain && countdown && distance);
    for (const UI::HUDElement* label : std::initializer_list<const UI::HUDElement*>{gain, countdown, distance}) {
        EXPECT_TRUE(Under(label, anchor)) << label->GetGameObject()->Name() << " is on the unit's screen anchor";
        for (const auto& world : hud->hudElements) EXPECT_NE(world.Get(), label) << label->GetGameObject()->Name();
    }

    gain->Show(2);
    countdown->Show(3);
    Data::ISkill* blaster = Skill({SkillType::ATTACK_RANGE, SkillType::ACTION}, "sprites/skills/scorvane-blaster.png");
    distance->Show(4.5f, true, std::vector<Data::ISkill*>{blaster});
    TickFrames(*app, 3);

    const std::vector<std::string> texts = Texts(Drawn(*anchor, "Label"));
    for (const char* wanted : {"+ 2", "3", "4.5 m"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted << " is drawn";
    }
    const Engine::Camera* camera = view->MainCamera();
    const glm::vec3 point = camera->WorldToScreenPoint(hud->uiPoint->GetTransform().Position());
    for (const auto& item : Drawn(*anchor, "Label")) {
        if (item.text.empty()) continue;
        const glm::vec2 centre{item.screenRect.x + item.screenRect.z / 2.0f, item.screenRect.y + item.screenRect.w / 2.0f};
        EXPECT_LT(std::abs(centre.x - point.x), 100.0f) << item.text << " over the unit";
        EXPECT_GT(centre.y, point.y - 40.0f) << item.text << " over the unit";
        EXPECT_LT(centre.y, point.y + 200.0f) << item.text << " over the unit";
    }
    bool icon = false;
    for (const auto& item : Drawn(*anchor, "Image")) icon = icon || item.picture.find("scorvane-blaster") != std::string::npos;
    EXPECT_TRUE(icon) << "the skill's icon is drawn";

    gain->Hide();
    countdown->Hide();
    distance->Hide();
    TickFrames(*app, 2);
    const std::vector<std::string> after = Texts(Drawn(*anchor, "Label"));
    for (const char* gone : {"+ 2", "3", "4.5 m"}) EXPECT_EQ(std::find(after.begin(), after.end(), gone), after.end()) << gone;
}

// What is tested: the floating texts of a shipped unit, whose interface HUD holds only its life
//   bar, name and buffs.
// Actions: the shipped warrior on cell (4, 4); its text panel's first line set and shown.
// Expected: the panel sits on the unit's screen anchor, not among the world elements, and the
//   frame draws the line there.
TEST_F(HudLabelsTest, AShippedUnitsFloatingTextDrawsOnItsScreenAnchor)
{
    Engine::GameObject* unit = app->Scenes().Instantiate("Entities/VexilWarrior");
    ASSERT_NE(unit, nullptr);
    unit->GetTransform().SetPosition(Cell(4, 4)->Position());
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*unit);
    app->Tick();
    auto* hud = HudOf(unit);
    ASSERT_TRUE(hud && hud->uiHud.Get());
    Engine::GameObject* anchor = hud->uiHud->GetGameObject();
    auto* panel = hud->GetHud<UI::HUDTextInfo>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Under(panel, anchor));
    for (const auto& world : hud->hudElements) EXPECT_NE(world.Get(), panel);

    panel->SetLine1("Ambushed", Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    panel->ShowLine1(-1.0f);
    TickFrames(*app, 4);
    const std::vector<std::string> texts = Texts(Drawn(*anchor, "Label"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ambushed"), texts.end()) << "the line is drawn over the unit";
}

// What is tested: a unit made ready before there is a battle view to follow (a commander set
//   up on the map before its first battle).
// Actions: no battle view; the unit initialised; its gain shown; then the view set and frames
//   ticked.
// Expected: the gain first stays under the unit (its text still set); once the interface HUD
//   is anchored the gain is moved onto it, keeps its text, and is drawn.
TEST_F(HudLabelsTest, ALabelMadeBeforeTheLayerMovesOntoTheAnchorWhenItComes)
{
    BattleManager::engine3D = nullptr;
    Engine::GameObject* unit = Unit(4, 4);
    ASSERT_NE(unit, nullptr);
    auto* hud = HudOf(unit);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->uiHud.Get(), nullptr);
    auto* gain = hud->GetHud<UI::HUDTacticalPointGain>();
    ASSERT_NE(gain, nullptr);
    EXPECT_TRUE(Under(gain, unit));
    gain->Show(4);
    EXPECT_EQ(gain->Text()->Text(), "+ 4");

    BattleManager::engine3D = view;
    TickFrames(*app, 3);
    ASSERT_NE(hud->uiHud.Get(), nullptr);
    EXPECT_FALSE(Under(gain, unit));
    EXPECT_TRUE(Under(gain, hud->uiHud->GetGameObject()));
    EXPECT_EQ(hud->GetHud<UI::HUDTacticalPointGain>(), gain) << "still the one the steps find";
    const std::vector<std::string> texts = Texts(Drawn(*hud->uiHud->GetGameObject(), "Label"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "+ 4"), texts.end());
}

// What is tested: which of the attacker's skills the distance label shows, in which slot.
// Actions: per row, the label shown with the row's skills (null: no list), then the slots read.
// Expected: slot 1 the melee attack (the later of two), slots 2 and 3 the first two ranged
//   attacks, other kinds left out, empty slots hidden; the out-of-view mark exactly when out of
//   view; the distance in the localised text to the tenth.
TEST_F(HudLabelsTest, TheDistanceLabelShowsTheMeleeAttackThenTwoRangedOnes)
{
    Engine::GameObject* unit = Unit(4, 4);
    ASSERT_NE(unit, nullptr);
    auto* distance = HudOf(unit)->GetHud<UI::HUDFOVDistance>();
    ASSERT_NE(distance, nullptr);
    Data::ISkill* sword = Skill({SkillType::ATTACK_MELEE}, "sprites/skills/scorvane-blaster.png");
    Data::ISkill* axe = Skill({SkillType::ACTION, SkillType::ATTACK_MELEE}, nullptr);
    Data::ISkill* blaster = Skill({SkillType::ATTACK_RANGE}, "sprites/skills/scorvane-blaster.png");
    Data::ISkill* rifle = Skill({SkillType::ATTACK_RANGE, SkillType::ACTION}, nullptr);
    Data::ISkill* cannon = Skill({SkillType::ATTACK_RANGE}, nullptr);
    Data::ISkill* bless = Skill({SkillType::SUPPORT, SkillType::ACTION}, nullptr);

    const struct {
        const char* name;
        std::vector<Data::ISkill*> skills;
        bool noList;
        bool inView;
        float distance;
        std::vector<Data::ISkill*> slots;  // null: hidden
        const char* text;
    } rows[] = {
        {"ranged before melee: melee first", {blaster, sword}, false, true, 4.5f, {sword, blaster, nullptr}, "4.5 m"},
        {"three ranged: the third left out", {blaster, rifle, cannon}, false, true, 7.0f, {nullptr, blaster, rifle}, "7 m"},
        {"two melee: the later one", {sword, axe, blaster}, false, false, 2.9f, {axe, blaster, nullptr}, "2.9 m"},
        {"a support skill is not shown", {bless, cannon}, false, true, 1.2f, {nullptr, cannon, nullptr}, "1.2 m"},
        {"no list: no icon, out of view", {}, true, false, 12.3f, {nullptr, nullptr, nullptr}, "12.3 m"},
        {"after a full list, an empty one hides every slot", {}, false, true, 3.0f, {nullptr, nullptr, nullptr}, "3 m"},
    };
    distance->Show(1.0f, true, std::vector<Data::ISkill*>{sword, blaster, rifle});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        distance->Show(row.distance, row.inView, row.noList ? nullptr : &row.skills);
        EXPECT_TRUE(distance->GetGameObject()->ActiveSelf());
        EXPECT_EQ(distance->DistanceText()->Text(), row.text);
        EXPECT_EQ(distance->FovNot()->ActiveSelf(), !row.inView);
        for (int slot = 0; slot < UI::HUDFOVDistance::MAX_SKILLS; ++slot) {
            Engine::GameObject* shown = distance->Slot(slot);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->ActiveSelf(), row.slots[static_cast<std::size_t>(slot)] != nullptr) << "slot " << slot;
        }
        std::vector<Data::ISkill*> expected;
        for (Data::ISkill* skill : row.slots) {
            if (skill) expected.push_back(skill);
        }
        EXPECT_EQ(distance->ShownSkills(), expected);
    }
    // The icons come from the skills' icon fields; one without shows its slot with no icon.
    distance->Show(2.0f, true, std::vector<Data::ISkill*>{sword, rifle});
    auto* first = distance->Slot(0)->GetComponent<UI::HUDFOVSkill>();
    auto* second = distance->Slot(1)->GetComponent<UI::HUDFOVSkill>();
    ASSERT_TRUE(first && second && first->Icon() && second->Icon());
    EXPECT_TRUE(first->Icon()->Enabled());
    EXPECT_NE(first->Icon()->GetSprite(), nullptr);
    EXPECT_FALSE(second->Icon()->Enabled());
    ASSERT_NE(distance->FovIn(), nullptr);
    EXPECT_FALSE(distance->FovIn()->ActiveSelf()) << "the in-view mark is never shown";
    distance->Hide();
    EXPECT_FALSE(distance->GetGameObject()->ActiveSelf());
}

// What is tested: the border of a line-of-sight skill slot takes the colour of the damage the
//   skill deals, with or without an icon.
// Actions: per row, the label shown with one melee skill of the row's damage type.
// Expected: physical-armour damage the physical-armour colour, energy-armour damage the energy
//   colour, any other the health colour; the slot shown, its icon off when the skill has none.
TEST_F(HudLabelsTest, ASkillSlotsBorderTakesTheColourOfItsDamage)
{
    using DAMAGE = Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE;
    using Colors = Cindral::Dungeon::Entities::ColorConstant;
    Engine::GameObject* unit = Unit(4, 4);
    ASSERT_NE(unit, nullptr);
    auto* distance = HudOf(unit)->GetHud<UI::HUDFOVDistance>();
    ASSERT_NE(distance, nullptr);
    const struct {
        const char* name;
        DAMAGE damage;
        const char* icon;
        Engine::Color border;
    } rows[] = {
        {"physical armour", DAMAGE::HEALTH_PHYSICAL, "sprites/skills/scorvane-blaster.png", Colors::armorPhysical},
        {"energy armour, no icon", DAMAGE::HEALTH_ENERGETIC, nullptr, Colors::armorEnergetic},
        {"plain physical", DAMAGE::PHYSICAL, nullptr, Colors::health},
        {"no damage", DAMAGE::NONE, "sprites/skills/scorvane-blaster.png", Colors::health},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Data::ISkill* skill = Skill({SkillType::ATTACK_MELEE}, row.icon, row.damage);
        distance->Show(3.0f, true, std::vector<Data::ISkill*>{skill});
        auto* slot = distance->Slot(0)->GetComponent<UI::HUDFOVSkill>();
        ASSERT_TRUE(slot && slot->Border() && slot->Icon());
        EXPECT_TRUE(slot->GetGameObject()->ActiveSelf());
        EXPECT_EQ(slot->Border()->GetColor(), row.border);
        EXPECT_EQ(slot->Icon()->Enabled(), row.icon != nullptr);
    }
}

// What is tested: the cognition gain's animation and its end, and the preview beside it.
// Actions: read Update before any show; show a gain of 3 and run 1.4 s, then past 1.5 s; show
//   the preview of 2, then hide it.
// Expected: true before the show, false while it plays (the text popped to full size after
//   0.25 s), true again and the mark hidden after 1.5 s; the preview reads "+ 2" while shown.
TEST_F(HudLabelsTest, TheGainPlaysOneAndAHalfSecondsThenEndsAndThePreviewShowsItsPoints)
{
    Engine::GameObject* unit = Unit(4, 4);
    ASSERT_NE(unit, nullptr);
    app->Tick();
    auto* gain = HudOf(unit)->GetHud<UI::HUDTacticalPointGain>();
    auto* preview = HudOf(unit)->GetHud<UI::HUDTacticalPointPreview>();
    ASSERT_TRUE(gain && preview);
    EXPECT_TRUE(gain->Update()) << "nothing played yet";

    gain->Show(3);
    EXPECT_EQ(gain->Text()->Text(), "+ 3");
    EXPECT_FALSE(gain->Update());
    Engine::Transform& text = gain->Text()->GetGameObject()->GetTransform();
    EXPECT_EQ(text.LocalScale(), glm::vec3(0.0f));
    TickFrames(*app, 15);  // 0.5 s
    EXPECT_NEAR(text.LocalScale().x, 1.0f, 1e-4f);
    TickFrames(*app, 27);  // 1.4 s
    EXPECT_FALSE(gain->Update());
    EXPECT_TRUE(gain->GetGameObject()->ActiveSelf());
    TickFrames(*app, 5);  // past 1.5 s
    EXPECT_TRUE(gain->Update());
    EXPECT_FALSE(gain->GetGameObject()->ActiveSelf());

    preview->Show(2);
    EXPECT_TRUE(preview->GetGameObject()->ActiveSelf());
    EXPECT_EQ(preview->Text()->Text(), "+ 2");
    preview->Hide();
    EXPECT_FALSE(preview->GetGameObject()->ActiveSelf());
}

// What is tested: the cognition bar's points and its state.
// Actions: show 3, then 0, then 2; move the state through previews, a collection and a hide.
// Expected: one point per count, at x = 20 x i, each 16 wide; 0 shows the bar empty; a new count
//   rebuilds every point; a preview never overrides a collection, and a hide clears it.
TEST_F(HudLabelsTest, TheCognitionBarRebuildsItsRowOfPointsAndAPreviewNeverOverridesACollection)
{
    using STATE = UI::HUDTacticalPointBar::STATE;
    Engine::GameObject* unit = Unit(4, 4);
    ASSERT_NE(unit, nullptr);
    app->Tick();
    auto* bar = HudOf(unit)->GetHud<UI::HUDTacticalPointBar>();
    ASSERT_TRUE(bar && bar->Container());
    const auto points = [bar] {
        std::vector<glm::vec3> found;  // x, y, width
        Engine::GameObject* row = bar->Container();
        for (std::size_t i = 0; i < row->ChildCount(); ++i) {
            auto* rect = row->GetChild(i)->GetComponent<Engine::RectTransform>();
            found.push_back({rect->AnchoredPosition().x, rect->AnchoredPosition().y, rect->SizeDelta().x});
        }
        return found;
    };
    bar->Show(3);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(points(), (std::vector<glm::vec3>{{0, 0, 16}, {20, 0, 16}, {40, 0, 16}}));
    bar->Show(0);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(points().empty());
    bar->Show(2);
    EXPECT_EQ(points(), (std::vector<glm::vec3>{{0, 0, 16}, {20, 0, 16}}));

    EXPECT_EQ(bar->GetState(), STATE::NONE);
    bar->ShowPreviewCollectable();
    EXPECT_EQ(bar->GetState(), STATE::PREVIEW);
    bar->HidePreviewCollectable();
    EXPECT_EQ(bar->GetState(), STATE::NONE);
    bar->SetState(STATE::COLLECT);
    bar->ShowPreviewCollectable();
    EXPECT_EQ(bar->GetState(), STATE::COLLECT);
    bar->HidePreviewCollectable();
    EXPECT_EQ(bar->GetState(), STATE::COLLECT);
    bar->Hide();
    EXPECT_EQ(bar->GetState(), STATE::NONE);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace WorldHudTests
