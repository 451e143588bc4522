// The customization slots as shipped ("UI/Hub/CustomizationSlot/<kind>") in the test scene's
// customization window, and the turntable's drag area: feedback while an item is dragged, the
// plug animation and its sounds, hold-to-unplug and right click, and turning the stand.

#include "EquipmentWidgetsFixture.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/IEquipment.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIStarholdCustomizationDragHandler.h"
#include "ui/input/ControllerManager.h"
#include "platform/core/LogType.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "support/AppTicks.h"
#include "support/LogCapture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace HubTests {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;

class CustomizationSlotTest : public EquipmentWidgetsTest {
protected:
    CustomizationSlotTest()
    {
        GameObject* slots = Object("Customization/Slots");
        head = Make<H::UIStarholdCustomizationSlot>("UI/Hub/CustomizationSlot/Head", slots);
        right = Make<H::UIStarholdCustomizationSlot>("UI/Hub/CustomizationSlot/WeaponRight", slots);
        back = Make<H::UIStarholdCustomizationSlot>("UI/Hub/CustomizationSlot/Backpack1", slots);
        TakeSounds();
    }

    Image* Rollover(H::UIStarholdCustomizationSlot* slot) const { return slot->Part(slot->imgRollover); }
    static bool Shown(const Image* image) { return image && image->GetGameObject()->ActiveInHierarchy(); }
    static Color Rgb(const Image* image)
    {
        Color c = image->GetColor();
        c.a = 1.0f;
        return c;
    }
    glm::vec2 Locker(H::UIStarholdCustomizationSlot* slot, const std::string& path) const
    {
        return slot->Part(path)->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }
    static Engine::PointerEventData Dragging(H::UIEquipment* item)
    {
        Engine::PointerEventData data;
        data.dragging = item != nullptr;
        data.pointerDrag = item ? item->GetGameObject() : nullptr;
        return data;
    }
    // The commander wears the part in the slot's kind, and the slot shows it as on a selection.
    void Fill(H::UIStarholdCustomizationSlot* slot, const std::shared_ptr<Cindral::Dungeon::Data::Equipment>& part)
    {
        commander->AddCustomization(slot->slot, part);
        slot->Init(commander->GetEquipment(slot->slot));
        Frames(1);
    }
    std::shared_ptr<Cindral::Dungeon::Data::Equipment> Part(const char* blueprint) const
    {
        return content.Named<H::Blueprint>(blueprint)->GetEquipment();
    }

    H::UIStarholdCustomizationSlot* head = nullptr;
    H::UIStarholdCustomizationSlot* right = nullptr;
    H::UIStarholdCustomizationSlot* back = nullptr;
    const Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
};

// What is tested: a drag's start makes the slots of the item's kinds listen, lit cyan when the
// window's silent check accepts and red when the energy is short; other kinds, and every slot
// while the hub is locked, stay dark; the drag's end puts them back.
TEST_F(CustomizationSlotTest, ADraggedItemLightsTheSlotsOfItsKind)
{
    ASSERT_NE(right, nullptr);
    const struct {
        int capacity;
        bool locked;
        bool listens;
        Color color;
    } cases[] = {{20, false, true, cyan}, {0, false, true, red}, {20, true, false, cyan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity * 10 + c.locked);
        commander->augmentCapacity = c.capacity;
        H::UIStarhold::IsLocked(c.locked);
        H::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
        ASSERT_NE(rifle, nullptr);
        rifle->DispatchItemBeganDrag();
        EXPECT_EQ(right->isListeningToItem, c.listens);
        EXPECT_EQ(Shown(Rollover(right)), c.listens);
        if (c.listens) EXPECT_EQ(Rgb(Rollover(right)), c.color);
        EXPECT_FALSE(head->isListeningToItem) << "not the rifle's kind";
        EXPECT_FALSE(Shown(Rollover(head)));
        EXPECT_TRUE(commander->GetCustomization(H::SLOT::WEAPON_RIGHT) == nullptr) << "the check is silent";
        rifle->DispatchItemStoppedDrag();
        EXPECT_FALSE(right->isListeningToItem);
        EXPECT_FALSE(Shown(Rollover(right)));
        H::UIStarhold::IsLocked(false);
    }
    const auto sounds = TakeSounds();
    EXPECT_TRUE(std::none_of(sounds.begin(), sounds.end(), [](const std::string& s) { return s.find("Forbidden") != std::string::npos; }));
}

// What is tested: the highlight's alpha follows the item's distance to the slot: 0.9 on it,
// 0.7 at 10 units, 0.5 from 20 units on.
TEST_F(CustomizationSlotTest, TheHighlightFadesWithTheItemsDistance)
{
    H::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
    ASSERT_NE(rifle, nullptr);
    rifle->DispatchItemBeganDrag();
    const glm::vec3 centre = right->GetGameObject()->GetTransform().Position();
    const std::pair<float, float> cases[] = {{0.0f, 0.9f}, {10.0f, 0.7f}, {20.0f, 0.5f}, {40.0f, 0.5f}};
    for (const auto& [distance, alpha] : cases) {
        rifle->GetGameObject()->GetTransform().SetPosition(centre + glm::vec3(0.6f, 0.8f, 0.0f) * distance);
        rifle->DispatchItemBeingDrag();
        EXPECT_NEAR(Rollover(right)->GetColor().a, alpha, 1e-4f) << distance;
    }
    rifle->DispatchItemStoppedDrag();
}

// What is tested: the pointer entering a slot. Without a drag the highlight shows cyan at 0.1.
// During a drag onto an empty listening slot it shows the item's cost in points and, when the
// item fits, opens the clamps 10 units outward in 0.1 s with the open sound; when it does not
// fit the points are red and the clamps stay shut, silently. Every entry plays the rollover.
TEST_F(CustomizationSlotTest, EnteringAListeningSlotShowsTheCostAndOpensWhenItFits)
{
    auto idle = Dragging(nullptr);
    right->OnPointerEnter(idle);
    EXPECT_TRUE(Shown(Rollover(right)));
    EXPECT_EQ(Rollover(right)->GetColor(), (Color{0.0f, 1.0f, 1.0f, 0.1f}));
    right->OnPointerExit(idle);
    EXPECT_FALSE(Shown(Rollover(right)));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"event:/UI/M_UI_sfx_Starhold_MenuRollover"});

    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits);
        commander->augmentCapacity = fits ? 20 : 0;
        H::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
        ASSERT_NE(rifle, nullptr);
        rifle->DispatchItemBeganDrag();
        auto data = Dragging(rifle);
        right->OnPointerEnter(data);
        EXPECT_EQ(right->AugmentCount(), rifle->custoBhv->GetPlugCost()) << "one point per unit of the rifle's cost";
        EXPECT_GT(right->AugmentCount(), 0);
        GameObject* row = right->ContainerAugments();
        ASSERT_NE(row, nullptr);
        const Image* point = row->GetChild(row->ChildCount() - 1)->GetChild(0)->GetComponent<Image>();
        EXPECT_EQ(point->GetColor(), fits ? cyan : red);
        TickSeconds(*app, 0.12f);
        EXPECT_NEAR(Locker(right, right->imgTop).y, fits ? 10.0f : 0.0f, 1e-3f);
        EXPECT_NEAR(Locker(right, right->imgLeft).x, fits ? -10.0f : 0.0f, 1e-3f);
        auto sounds = TakeSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), right->openEvent), fits ? 1 : 0);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "event:/UI/M_UI_sfx_Starhold_MenuRollover"), 1);
        right->OnPointerExit(data);
        EXPECT_EQ(right->AugmentCount(), 0);
        EXPECT_NEAR(Locker(right, right->imgTop).y, 0.0f, 1e-3f) << "closed again at once";
        EXPECT_TRUE(Shown(Rollover(right))) << "the drag goes on";
        rifle->DispatchItemStoppedDrag();
        rifle->Destroy();
        Frames(1);
    }
}

// What is tested: the plug's time line. Actions: the rifle plugged into the right-hand slot
// through the window. Expected: line at full alpha, a sorting canvas (layer "UI", order 2) and a
// raycaster, clamps opening; a frame later the plug effect; after 0.25 s the clamps close and
// turn grey within 0.032 s; 2 s later canvas and raycaster are gone; the item settles at 0.9;
// the plug and weapon sounds play, not the object one.
TEST_F(CustomizationSlotTest, APlugRunsItsTimelineWithTheWeaponSound)
{
    H::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
    ASSERT_NE(rifle, nullptr);
    TakeSounds();
    ASSERT_TRUE(window->PlugItemToForgewright(rifle, right));
    EXPECT_EQ(right->UiEquipment(), rifle);
    EXPECT_FLOAT_EQ(right->Part(right->imgLine)->GetColor().a, 1.0f);
    Engine::Canvas* canvas = right->itemContainerCanvas.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingLayerName(), "UI");
    EXPECT_EQ(canvas->SortingOrder(), 2);
    EXPECT_NE(canvas->GetGameObject()->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    EXPECT_FALSE(right->FxPlug()->ActiveSelf());
    auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), right->equipEvent), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), right->equipWeaponEvent), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), right->equipObjectEvent), 0);

    Frames(2);
    EXPECT_TRUE(right->FxPlug()->ActiveSelf());
    EXPECT_LT(Locker(right, right->imgLeft).x, 0.0f) << "the clamps are opening";
    TickSeconds(*app, 0.25f + 0.1f);
    EXPECT_NEAR(Locker(right, right->imgLeft).x, 0.0f, 1e-3f);
    EXPECT_EQ(right->Part(right->imgLeft)->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FALSE(Shown(right->Part(right->imgBg)));
    EXPECT_TRUE(Shown(right->Part(right->imgBgLocked)));
    EXPECT_FLOAT_EQ(rifle->Container()->GetTransform().LocalScale().x, 0.9f);
    EXPECT_NE(right->itemContainerCanvas.Get(), nullptr);
    TickSeconds(*app, 2.0f);
    EXPECT_EQ(right->itemContainerCanvas.Get(), nullptr);
    EXPECT_EQ(right->GetGameObject()->GetComponentInChildren<Engine::GraphicRaycaster>(true), nullptr);
}

// What is tested: plug sounds by the item's kinds, and the silent selection fill. A head part
// plays the object sound; a slot filled from the record (as on a selection) plays nothing.
TEST_F(CustomizationSlotTest, ObjectsSoundAsObjectsAndTheInitialFillIsSilent)
{
    H::UIEquipment* helm = ItemOf("Blueprint_PlateHelm");
    ASSERT_NE(helm, nullptr);
    TakeSounds();
    ASSERT_TRUE(window->PlugItemToForgewright(helm, head));
    auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), head->equipObjectEvent), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), head->equipWeaponEvent), 0);

    Fill(right, Part("Blueprint_ArcRifle"));
    ASSERT_NE(right->UiEquipment(), nullptr);
    EXPECT_EQ(right->UiEquipment()->state, H::UIEquipment::STATE::PLUGGED);
    EXPECT_TRUE(TakeSounds().empty());
    right->Init(nullptr);
    Frames(1);
    EXPECT_EQ(right->UiEquipment(), nullptr);
    EXPECT_EQ(right->GetGameObject()->GetComponentInChildren<H::UIEquipment>(), nullptr) << "the old item is gone";
    EXPECT_FLOAT_EQ(right->Part(right->imgLine)->GetColor().a, 0.125f);
}

// What is tested: with a pad the plugged item's tooltip moves into the slot's tooltip holder and
// stops placing itself by the pointer; with the mouse it stays on the item. Disabling the slot
// takes the plugged item's tooltip away.
TEST_F(CustomizationSlotTest, WithAPadThePluggedItemsTooltipSitsInTheSlot)
{
    using Controllers = Cindral::Dungeon::UI::ControllerManager;
    GameObject* holder = right->GetGameObject()->FindChild("InfoHolder");
    ASSERT_NE(holder, nullptr);
    for (const auto type : {Controllers::CONTROLLER_TYPE::MOUSE, Controllers::CONTROLLER_TYPE::GAMEPAD}) {
        const bool pad = type == Controllers::CONTROLLER_TYPE::GAMEPAD;
        SCOPED_TRACE(pad);
        Controllers::SetOverrideControllerType(type);
        H::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
        ASSERT_NE(rifle, nullptr);
        ASSERT_NE(rifle->GetEquipmentInfo(), nullptr);
        ASSERT_TRUE(window->PlugItemToForgewright(rifle, right));
        EXPECT_EQ(rifle->GetEquipmentInfo()->GetGameObject()->Parent() == holder, pad);
        EXPECT_EQ(rifle->equipmentInfoAutoPositioning, !pad);
        if (pad) {
            Engine::ObjectRef<H::UIEquipmentInfos> tooltip(rifle->GetEquipmentInfo());
            right->GetGameObject()->SetActive(false);
            Frames(1);
            EXPECT_EQ(tooltip.Get(), nullptr);
        } else {
            Engine::PointerEventData rightClick;
            rightClick.button = Engine::PointerEventData::InputButton::Right;
            right->OnPointerClick(rightClick);
            Frames(1);
            ASSERT_EQ(right->UiEquipment(), nullptr);
        }
    }
}

// What is tested: an equipment without the commander-model behaviour never reaches a slot: the
// slot stays empty and a warning names the asset.
TEST_F(CustomizationSlotTest, AnEquipmentWithoutTheModelBehaviourIsSkipped)
{
    auto charge = content.Named<Cindral::Dungeon::Data::Equipment>("Breaching Charge");
    ASSERT_NE(charge, nullptr);
    commander->AddCustomization(H::SLOT::HEAD, charge);
    auto equipment = commander->GetEquipment(H::SLOT::HEAD);
    ASSERT_NE(equipment, nullptr);
    LogCapture log;
    head->Init(equipment);
    EXPECT_EQ(head->UiEquipment(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Breaching Charge"}), 1) << log.Text();
}

// What is tested: holding a press on a plugged item. 1.9 s then leaving keeps it plugged with the
// gauge empty; 2 s unplugs it, once; an item of cost 0 cannot arm the hold.
TEST_F(CustomizationSlotTest, HoldingTwoSecondsUnplugs)
{
    Fill(right, Part("Blueprint_ArcRifle"));
    ASSERT_NE(right->UiEquipment(), nullptr);
    Image* gauge = right->Part(right->imgHold);
    ASSERT_NE(gauge, nullptr);
    Engine::PointerEventData press;
    right->OnPointerDown(press);
    EXPECT_TRUE(right->canUnplug);
    TickSeconds(*app, 1.9f);
    EXPECT_NEAR(gauge->FillAmount(), 0.95f, 0.03f);
    right->OnPointerExit(press);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.0f);
    TickSeconds(*app, 0.5f);
    ASSERT_NE(right->UiEquipment(), nullptr);
    EXPECT_NE(commander->GetCustomization(H::SLOT::WEAPON_RIGHT), nullptr);

    right->OnPointerDown(press);
    TickSeconds(*app, 2.1f);
    EXPECT_EQ(right->UiEquipment(), nullptr);
    EXPECT_EQ(commander->GetCustomization(H::SLOT::WEAPON_RIGHT), nullptr);
    EXPECT_FALSE(right->canUnplug);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.0f);
    const auto sounds = TakeSounds();

    auto drone = content.Named<Cindral::Dungeon::Data::Equipment>("Orbdrone Cradle");
    ASSERT_NE(drone, nullptr);
    commander->AddCustomization(H::SLOT::BACKPACK_2, drone);
    auto* second = Make<H::UIStarholdCustomizationSlot>("UI/Hub/CustomizationSlot/Backpack2", Object("Customization/Slots"));
    second->Init(commander->GetEquipment(H::SLOT::BACKPACK_2));
    Frames(1);
    ASSERT_NE(second->UiEquipment(), nullptr);
    second->OnPointerDown(press);
    EXPECT_FALSE(second->canUnplug) << "a free item cannot be held off";
    TickSeconds(*app, 2.1f);
    EXPECT_NE(second->UiEquipment(), nullptr);
}

// What is tested: a right click unplugs at once, except on the first backpack slot; a left click
// or a right click on an empty slot does nothing.
TEST_F(CustomizationSlotTest, ARightClickUnplugsButNeverTheFirstBackpack)
{
    Engine::PointerEventData rightClick;
    rightClick.button = Engine::PointerEventData::InputButton::Right;
    Engine::PointerEventData leftClick;
    head->OnPointerClick(rightClick);
    EXPECT_EQ(head->UiEquipment(), nullptr);

    Fill(right, Part("Blueprint_ArcRifle"));
    right->OnPointerClick(leftClick);
    EXPECT_NE(right->UiEquipment(), nullptr);
    right->OnPointerClick(rightClick);
    EXPECT_EQ(right->UiEquipment(), nullptr);
    EXPECT_EQ(commander->GetCustomization(H::SLOT::WEAPON_RIGHT), nullptr);

    auto drone = content.Named<Cindral::Dungeon::Data::Equipment>("Orbdrone Cradle");
    commander->AddCustomization(H::SLOT::BACKPACK_1, drone);
    back->Init(commander->GetEquipment(H::SLOT::BACKPACK_1));
    Frames(1);
    back->OnPointerClick(rightClick);
    EXPECT_NE(back->UiEquipment(), nullptr);
    EXPECT_EQ(commander->GetCustomization(H::SLOT::BACKPACK_1), drone);
}

// What is tested: a slot kind outside the slots fails the load naming the file, object and field.
TEST_F(CustomizationSlotTest, ASlotKindOutsideTheSlotsFailsTheLoad)
{
    for (const int kind : {-1, 14}) {
        const nlohmann::json fields = {{"slot", kind}};
        try {
            head->LoadFields(Engine::FieldReader(fields, "StarholdUITablet.json, CustomizationScreen/Slots/Head"));
            ADD_FAILURE() << kind << " was read";
        } catch (const std::exception& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("StarholdUITablet.json"), std::string::npos) << message;
            EXPECT_NE(message.find("CustomizationScreen/Slots/Head"), std::string::npos) << message;
            EXPECT_NE(message.find("slot"), std::string::npos) << message;
        }
    }
}

class TurntableTest : public EquipmentWidgetsTest {
protected:
    TurntableTest()
    {
        GameObject* area = Object("Customization");
        handler = area->AddComponent<H::UIStarholdCustomizationDragHandler>();
        pivot = scene->CreateGameObject("Pivot");
        handler->rotatorHandler = pivot;
        Frames(1);
        TakeSounds();
    }
    float Angle() const
    {
        const glm::quat q = pivot->GetTransform().LocalRotation();
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(q.w))));
    }
    static Engine::PointerEventData At(float x)
    {
        Engine::PointerEventData data;
        data.position = {x, 300.0f};
        return data;
    }

    H::UIStarholdCustomizationDragHandler* handler = nullptr;
    GameObject* pivot = nullptr;
};

// What is tested: a drag turns the stand by 360 degrees per 600 pixels; the release plays the
// return sound by how far it turned and springs back in 0.25 s.
TEST_F(TurntableTest, ADragTurnsTheStandAndTheReleaseSpringsBack)
{
    const struct {
        float pixels;
        float degrees;
        const char* sound;
    } cases[] = {{150.0f, 90.0f, H::UIStarholdCustomizationDragHandler::kReturnFar},
                 {60.0f, 36.0f, H::UIStarholdCustomizationDragHandler::kReturnNear},
                 {1.0f, 0.6f, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        auto begin = At(500.0f);
        handler->OnBeginDrag(begin);
        auto drag = At(500.0f - c.pixels);
        handler->OnDrag(drag);
        EXPECT_NEAR(Angle(), c.degrees, 0.05f);
        EXPECT_NEAR(pivot->GetTransform().LocalEulerAngles().y, c.degrees, 0.05f) << "a drag to the left turns it positively";
        TakeSounds();
        handler->OnEndDrag(drag);
        const auto sounds = TakeSounds();
        if (c.sound) EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
        else EXPECT_TRUE(sounds.empty());
        TickSeconds(*app, 0.2f);
        if (c.degrees > 10.0f) EXPECT_GT(Angle(), 0.01f) << "still on its way back";
        TickSeconds(*app, 0.1f);
        EXPECT_NEAR(Angle(), 0.0f, 0.01f);
    }
}

// What is tested: the grab plays the unhook sound and both turn layers once; while the pointer
// keeps moving fast they do not replay; once it has slowed below 5 pixels a frame, a move of more
// than 25 pixels plays them again. A locked hub does not turn.
TEST_F(TurntableTest, TheTurnSoundsReplayOnlyAfterThePointerSlowed)
{
    const std::vector<std::string> layers{H::UIStarholdCustomizationDragHandler::kTurnLayer1,
                                          H::UIStarholdCustomizationDragHandler::kTurnLayer2};
    float x = 400.0f;
    MoveTo({x, 300.0f});
    auto begin = At(x);
    handler->OnBeginDrag(begin);
    std::vector<std::string> grab{H::UIStarholdCustomizationDragHandler::kGrabEvent};
    grab.insert(grab.end(), layers.begin(), layers.end());
    EXPECT_EQ(TakeSounds(), grab);
    for (int frame = 0; frame < 3; ++frame) {
        x += 30.0f;
        MoveTo({x, 300.0f});
        auto drag = At(x);
        handler->OnDrag(drag);
    }
    EXPECT_TRUE(TakeSounds().empty()) << "still turning";
    Frames(1);
    x += 30.0f;
    MoveTo({x, 300.0f});
    auto drag = At(x);
    handler->OnDrag(drag);
    EXPECT_EQ(TakeSounds(), layers);
    handler->OnEndDrag(drag);
    TickSeconds(*app, 0.3f);
    TakeSounds();

    H::UIStarhold::IsLocked(true);
    auto lockedBegin = At(500.0f);
    handler->OnBeginDrag(lockedBegin);
    auto lockedDrag = At(300.0f);
    handler->OnDrag(lockedDrag);
    handler->OnEndDrag(lockedDrag);
    EXPECT_NEAR(Angle(), 0.0f, 0.01f);
    EXPECT_TRUE(TakeSounds().empty());
}

} // namespace
} // namespace HubTests
