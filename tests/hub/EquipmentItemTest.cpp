// The equipment item of the customisation window: its scale, its drag with the pointer onto a
// slot or onto nothing, its weapon drag loop, and its unplug.

#include "EquipmentWidgetsFixture.h"

#include "data/Equipment.h"
#include "data/IEquipment.h"
#include "hub/UIEquipmentInfos.h"
#include "platform/audio/AudioCall.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "support/AppTicks.h"

#include <algorithm>
#include <vector>

namespace HubTests {
namespace {

using Kind = Engine::AudioCall::Kind;

// Counts the drags that begin and stop anywhere in the window, through the item class's shared
// events, so a test can tell a drag that was refused from one that ran. The counters start at 0
// for each test; a test that loops over cases has to reset them itself.
class EquipmentItemTest : public EquipmentWidgetsTest {
protected:
    // Ends by taking the sounds made while the window was set up, so that tests count only their
    // own.
    EquipmentItemTest()
    {
        H::UIEquipment::OnBeganDrag.Add({this, &EquipmentItemTest::Began});
        H::UIEquipment::OnStoppedDrag.Add({this, &EquipmentItemTest::Stopped});
        TakeSounds();
    }

    void Began(H::UIEquipment*) { ++began; }
    void Stopped(H::UIEquipment*) { ++stopped; }

    // The calls of that kind on the weapon drag loop.
    int LoopCalls(Kind kind)
    {
        const auto& calls = Recorder().Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Engine::AudioCall& call) {
            return call.kind == kind && call.path == "event:/UI/UI_HUB/M_UI_Weapon_Drag_Loop";
        }));
    }
    // Reads the inner container, which is where the plugged scale is applied. Only x is looked at.
    static float Scale(const H::UIEquipment* item) { return item->Container()->GetTransform().LocalScale().x; }

    int began = 0;
    int stopped = 0;
};

TEST_F(EquipmentItemTest, AFreeItemShowsAtFullScaleAndAPluggedOneSmaller)
{
    auto* tile = Tile("TileHelm");
    ASSERT_NE(tile, nullptr);
    H::UIEquipment* free = tile->GetEquipment();
    // Made from the same equipment as the free item but with a slot given, which is what makes it
    // start out plugged. One frame then passes before the scales are read.
    H::UIEquipment* plugged = H::UIEquipment::Create(Slot("Head")->GetGameObject(), free->iEquipment, Slot("Head"), tile);
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(free), 1.0f);
    EXPECT_FLOAT_EQ(Scale(plugged), 0.9f);
    EXPECT_EQ(plugged->state, H::UIEquipment::STATE::PLUGGED);
    EXPECT_FALSE(plugged->GetEquipmentInfo()->GetGameObject()->ActiveSelf()) << "its tooltip waits hidden";
}

TEST_F(EquipmentItemTest, ARifleDraggedOntoTheFreeRightHandSlotStaysThere)
{
    // The rifle dragged with the pointer onto the right-hand slot: the commander wears it, the
    // slot holds the item at the plugged scale and the item no longer takes the pointer.
    H::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
    ASSERT_NE(rifle, nullptr);
    H::UIStarholdCustomizationSlot* right = Slot("WeaponRight");
    const glm::vec2 from = Centre(rifle->GetGameObject());
    MoveTo(from);
    Press();
    // The press alone starts nothing; this first move does. It is kept apart from the way to the
    // slot so that the state during a drag can be checked before the drop.
    MoveTo(from + glm::vec2(20.0f, 0.0f));
    EXPECT_EQ(began, 1);
    EXPECT_FALSE(rifle->ImgBg()->RaycastTarget()) << "the slot under the pointer gets the drop";
    EXPECT_TRUE(rifle->IsDragLoopPlaying());
    const glm::vec2 to = Centre(right->GetGameObject());
    // Goes to the slot in quarters, as a real pointer would: from x 100 to x 500 the stops are
    // 200, 300, 400 and 500. The last step lands exactly on the centre, so the release happens
    // over the slot.
    for (int step = 1; step <= 4; ++step) MoveTo(from + (to - from) * (static_cast<float>(step) / 4.0f));
    Release();
    Frames(1);

    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(right->UiEquipment(), rifle);
    EXPECT_EQ(rifle->GetGameObject()->Parent(), right->GetGameObject());
    EXPECT_FLOAT_EQ(Scale(rifle), 0.9f);
    // Every graphic below the item is checked, not just the background, since one that still took
    // the pointer would cover the slot beneath it.
    for (auto* graphic : rifle->GetGameObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
        EXPECT_FALSE(graphic->RaycastTarget()) << graphic->GetGameObject()->Name();
    }
    ASSERT_NE(commander->GetCustomization(H::SLOT::WEAPON_RIGHT), nullptr);
    // The commander must wear the very equipment that the blueprint refers to. No fail sound may
    // be heard, because the drop was taken.
    EXPECT_EQ(commander->GetCustomization(H::SLOT::WEAPON_RIGHT), content.Named<H::Blueprint>("Blueprint_ArcRifle")->GetEquipment());
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), rifle->dropFailEvent), 0);
}

TEST_F(EquipmentItemTest, DroppedOnNothingTheItemGoesWithTheFailSoundAndItsLoopFadesOverTwoSeconds)
{
    H::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
    ASSERT_NE(rifle, nullptr);
    // Copied now, because the item no longer exists when the sounds are counted.
    const std::string fail = rifle->dropFailEvent;
    // A plain pointer could not tell that its object was destroyed. This reference reads as null
    // once that has happened.
    Engine::ObjectRef<H::UIEquipment> held(rifle);
    DragFromTo(Centre(rifle->GetGameObject()), {640.0f, 60.0f});
    Frames(1);

    EXPECT_EQ(began, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(held.Get(), nullptr) << "the item is gone";
    EXPECT_EQ(LoopCalls(Kind::Start), 1);
    EXPECT_EQ(LoopCalls(Kind::StopFadeOut) + LoopCalls(Kind::Stop), 0) << "still fading";
    // Runs a little past the two seconds of the fade. Before this the loop has one start and no
    // stop; afterwards it has exactly one fading stop.
    TickSeconds(*app, 2.2f);
    EXPECT_EQ(LoopCalls(Kind::StopFadeOut), 1) << "faded out";
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), fail), 1);
}

TEST_F(EquipmentItemTest, AnItemDestroyedWhileItsLoopRunsStillFadesTheLoopOut)
{
    H::UIEquipment* axe = ItemOf("Blueprint_SurgeAxe");
    ASSERT_NE(axe, nullptr);
    Engine::PointerEventData data;
    // Called directly, with no pointer involved, so the item can be destroyed in the middle of a
    // drag with no drop or end of drag to close the loop.
    axe->OnBeginDrag(data);
    ASSERT_TRUE(axe->IsDragLoopPlaying()) << "a hands item drags with the loop";
    axe->Destroy();
    Frames(2);
    // Destroying the item must not cut the loop at once. The fade has to go on without the item,
    // or the sound would either break off or play on for ever.
    EXPECT_EQ(LoopCalls(Kind::StopFadeOut) + LoopCalls(Kind::Stop), 0);
    TickSeconds(*app, 2.2f);
    EXPECT_EQ(LoopCalls(Kind::StopFadeOut), 1);
}

TEST_F(EquipmentItemTest, BeginDragOnlyStartsOnAFreeItemWhileTheHubIsFree)
{
    struct Case {
        const char* name;
        const char* blueprint;
        bool locked;
        bool plugged;
        int began;
        int objectSounds;
        bool loop;
    };
    // The two free rows show the two kinds of drag sound: the helm plays its one-shot event and no
    // loop, the rifle runs the loop and plays no one-shot. The other two rows must stay silent and
    // leave the counter at 0.
    const Case cases[] = {
        {"free helm", "Blueprint_PlateHelm", false, false, 1, 1, false},
        {"free rifle", "Blueprint_ArcRifle", false, false, 1, 0, true},
        {"locked hub", "Blueprint_PlateHelm", true, false, 0, 0, false},
        {"plugged", "Blueprint_PlateHelm", false, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        began = 0;
        H::UIEquipment* item = ItemOf(c.blueprint);
        ASSERT_NE(item, nullptr) << c.name;
        if (c.plugged) item->SetPlugged(Slot("Head"));
        // Taken after the optional plugging, so that only sounds of the drag itself are counted.
        TakeSounds();
        H::UIStarhold::IsLocked(c.locked);
        Engine::PointerEventData data;
        item->OnBeginDrag(data);
        // Unlocked before any check runs, because the lock belongs to the hub as a whole and would
        // otherwise stop the drags that follow.
        H::UIStarhold::IsLocked(false);
        const auto sounds = TakeSounds();
        EXPECT_EQ(began, c.began) << c.name;
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), item->beginDragObjectEvent), c.objectSounds) << c.name;
        EXPECT_EQ(item->IsDragLoopPlaying(), c.loop) << c.name;
        // The background gives up the pointer exactly when a drag began. A refused drag must leave
        // it on, or the item could not be picked up again.
        EXPECT_EQ(item->ImgBg()->RaycastTarget(), c.began == 0) << c.name;
        // No row ends its drag, so the item is removed here and the next row starts with a new
        // one.
        item->Destroy();
        Frames(1);
    }
}

TEST_F(EquipmentItemTest, UnplugEmptiesTheSlotExceptTheDronesAndAFreeItemStays)
{
    struct Case {
        const char* name;
        const char* slot;
        bool plug;
        bool gone;
    };
    // The first backpack slot is the exception: unplugging there leaves the item, the slot and the
    // commander's record as they were, and plays nothing. The last row uses the head slot again
    // but never plugs the item, so Unplug has nothing to undo.
    const Case cases[] = {
        {"head", "Head", true, true},
        {"first backpack", "Backpack1", true, false},
        {"not plugged", "Head", false, false},
    };
    for (const Case& c : cases) {
        H::UIStarholdCustomizationSlot* slot = Slot(c.slot);
        H::UIEquipment* item = ItemOf("Blueprint_PlateHelm");
        ASSERT_NE(item, nullptr) << c.name;
        if (c.plug) {
            // The record and the slot agree, whatever the kind the item was made for.
            commander->AddCustomization(slot->slot, item->iEquipment->GetRefEquipment());
            slot->Equip(*item);
        }
        TakeSounds();
        Engine::ObjectRef<H::UIEquipment> held(item);
        item->Unplug();
        Frames(1);
        const auto sounds = TakeSounds();
        EXPECT_EQ(held.Get() == nullptr, c.gone) << c.name;
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "event:/UI/UI_HUB/M_UI_Equipment_UnEquip"), c.gone ? 1 : 0) << c.name;
        // Slot and record are compared only for rows that filled them. Both must change together:
        // either both are emptied or both are kept.
        if (c.plug) {
            EXPECT_EQ(slot->UiEquipment() == nullptr, c.gone) << c.name;
            EXPECT_EQ(commander->GetCustomization(slot->slot) == nullptr, c.gone) << c.name;
        }
        // The item is still there in the two rows where Unplug leaves it, so it is destroyed here.
        // Slot and record are cleared as well, because the head slot serves two rows and must not
        // carry anything over.
        if (held) held->Destroy();
        slot->UnEquip();
        commander->RemoveCustomization(slot->slot);
        Frames(1);
    }
}

TEST_F(EquipmentItemTest, AnItemWithoutEquipmentNeitherDragsNorShowsATooltip)
{
    auto* item = At<H::UIEquipment>("Customization/Item");
    ASSERT_NE(item, nullptr);
    Engine::PointerEventData data;
    // Sends the whole run of pointer calls, although the drag is refused at its start. OnDrag and
    // OnEndDrag must therefore cope with a drag that never began: neither event fires and the item
    // stays in the window.
    item->OnPointerEnter(data);
    item->OnBeginDrag(data);
    item->OnDrag(data);
    item->OnEndDrag(data);
    Frames(1);
    EXPECT_EQ(began, 0);
    EXPECT_EQ(stopped, 0);
    EXPECT_NE(At<H::UIEquipment>("Customization/Item"), nullptr) << "an end of drag that never began removes nothing";
    EXPECT_FALSE(item->ImgIcon()->GetGameObject()->ActiveSelf()) << "no blank icon square";
    // An item of an equipment with its icon shows it.
    H::UIEquipment* rifle = ItemOf("Blueprint_ArcRifle");
    ASSERT_NE(rifle, nullptr);
    EXPECT_TRUE(rifle->ImgIcon()->GetGameObject()->ActiveSelf());
    EXPECT_NE(rifle->ImgIcon()->GetSprite(), nullptr);
}

} // namespace
} // namespace HubTests
