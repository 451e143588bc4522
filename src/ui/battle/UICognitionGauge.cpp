/*
 * Draws a count as a row of points and animates its changes. Setup builds the row once, on first
 * need, and every public call that draws goes through it; Initialize empties the row so that the
 * next such call builds it anew. Gain and Spend run as routines that store the new count first and
 * then light or put out points one at a time. Refresh repaints everything from the stored count,
 * which also ends a preview's blinking.
 */
#include "ui/battle/UICognitionGauge.h"

#include "entities/CognitionGauge.h"
#include "entities/ColorConstant.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/LoopType.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/util/Color.h"
#include "ui/UIPrefabContainer.h"
#include "ui/battle/UICognitionItem.h"

#include <algorithm>
#include <limits>

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::Color;
using Brasswick::Engine::Image;
using Brasswick::Engine::Log;
using Brasswick::Engine::Tweens;

const Color unlitColor{1.0f, 1.0f, 1.0f, 16.0f / 255.0f};
const Color previewColor{1.0f, 0.0f, 0.0f, 1.0f};

// Stops what is tweening the image (a blink) and gives it the colour.
void Paint(Image* image, const Color& color)
{
    if (!image) return;
    // The kill comes first, as an endless blink still running would overwrite the new colour at
    // its next step.
    Tweens::KillByTarget(image);
    image->SetColor(color);
}

// Brings a 64-bit sum back into int range by clamping: one more than the largest int gives the
// largest int, not a negative count.
int Saturated(long long value)
{
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void UICognitionGauge::Initialize()
{
    cognitionItems.clear();
    built = false;
    if (UIPrefabContainer* container = Container()) container->Clear();
}

void UICognitionGauge::Setup()
{
    if (built || !cognitionItems.empty()) return;
    // Set before the checks below, so a gauge that cannot be built warns once and not at every
    // call. Only Initialize allows another try.
    built = true;
    const int size = Entities::CognitionGauge::GetSize();
    if (size <= 0) return;
    const std::string screen = "[UICognitionGauge] '" + GetGameObject()->Name() + "'";
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    UIPrefabContainer* container = Container();
    if (!container) {
        Log::Warning(screen + " has no 'pointContainer': the gauge draws no point");
        return;
    }
    if (prCognitionItem.empty() || !app) {
        Log::Warning(screen + " has no 'prCognitionItem': the gauge draws no point");
        return;
    }
    for (int index = 0; index < size; ++index) {
        Brasswick::Engine::GameObject* made = app->Scenes().Instantiate(prCognitionItem, container->GetGameObject());
        UICognitionItem* item = made ? made->GetComponent<UICognitionItem>() : nullptr;
        if (!item) {
            Log::Warning(screen + ": 'prCognitionItem' '" + prCognitionItem + "' gives no UICognitionItem");
            if (made) Brasswick::Engine::GameObject::Destroy(made);
            // Points made before the failure stay, leaving a shorter row that the other methods
            // handle through its actual size.
            return;
        }
        container->Push(made->GetTransform());
        cognitionItems.emplace_back(item);
    }
}

void UICognitionGauge::SetValue(int value)
{
    Setup();
    currentValue = value;
    Refresh();
}

void UICognitionGauge::Refresh()
{
    Setup();
    for (std::size_t index = 0; index < cognitionItems.size(); ++index) {
        UICognitionItem* item = cognitionItems[index].Get();
        if (!item) continue;
        // A count of 3 lights points 0, 1 and 2. A negative count lights none, and one beyond the
        // row lights them all.
        Paint(item->GetImage(),
              static_cast<long long>(index) < currentValue ? Entities::ColorConstant::cognitionUIColor : unlitColor);
    }
}

void UICognitionGauge::Gain(int value)
{
    Setup();
    StartRoutine(GainRoutine(value));
}

void UICognitionGauge::Spend(int value)
{
    Setup();
    StartRoutine(SpendRoutine(value));
}

void UICognitionGauge::Preview(int value)
{
    Setup();
    // Clears an earlier preview, so that only the points of this one stand out.
    Refresh();
    const long long held = currentValue;
    const long long size = static_cast<long long>(cognitionItems.size());
    if (held >= value) {
        // The points to be spent are the last ones held: holding 5 with a cost of 2 blinks points
        // 3 and 4. Points beyond the row's end are skipped, and a cost of 0 blinks none.
        for (long long index = std::max(held - value, 0LL); index < held && index < size; ++index) {
            UICognitionItem* item = Item(index);
            Image* image = item ? item->GetImage() : nullptr;
            if (!image) continue;
            // Loops without end between the lit colour and red; registering the image as target is
            // what lets Paint stop it.
            Tweens::To<Color>([image] { return image->GetColor(); }, [image](const Color& color) { image->SetColor(color); },
                              previewColor, blinkDuration)
                ->SetLoops(-1, Brasswick::Engine::LoopType::Yoyo)
                .SetTarget(image);
        }
    } else if (held >= 1) {
        // The cost is more than is held, so all held points turn steady red: holding 1 with a cost
        // of 3 colours point 0. With nothing held, no point changes.
        for (long long index = 0; index < held && index < size; ++index) {
            UICognitionItem* item = Item(index);
            if (Image* image = item ? item->GetImage() : nullptr) image->SetColor(previewColor);
        }
    }
}

Brasswick::Engine::Routine UICognitionGauge::GainRoutine(int value)
{
    const long long old = currentValue;
    const long long end = old + value;
    // Stored in full before the first wait, so a Refresh during the animation already paints the
    // final count.
    currentValue = Saturated(end);
    // Going from 2 by 3 plays points 2, 3 and 4. A count below zero starts at point 0, so -2 plus
    // 3 plays that point alone. The row's size is read again each turn because it can change
    // during a wait.
    for (long long index = std::max(old, 0LL); index < end && index < static_cast<long long>(cognitionItems.size());
         ++index) {
        UICognitionItem* item = Item(index);
        if (!item) continue;
        item->Initialize();
        item->Gain();
        co_yield Brasswick::Engine::WaitForSeconds(pointDelay);
        // The row may have been rebuilt or destroyed meanwhile.
        item = Item(index);
        if (!item) continue;
        Paint(item->GetImage(), Entities::ColorConstant::cognitionUIColor);
        item->Initialize();
    }
}

Brasswick::Engine::Routine UICognitionGauge::SpendRoutine(int value)
{
    const long long old = currentValue;
    const long long end = old - value;
    currentValue = Saturated(end);
    // A spend from above the row's length puts out nothing: the point above the top is missing.
    for (long long counter = old; counter > 0 && counter > end && Item(counter - 1); --counter) {
        UICognitionItem* item = Item(counter - 1);
        item->Initialize();
        item->Spend();
        co_yield Brasswick::Engine::WaitForSeconds(pointDelay);
        item = Item(counter - 1);
        // A point lost during the wait ends the animation, whereas a gain skips it and goes on.
        if (!item) break;
        Paint(item->GetImage(), unlitColor);
        item->Initialize();
    }
}

UICognitionItem* UICognitionGauge::Item(long long index) const
{
    // Tested in 64 bits before the cast, so an index kept across a wait gives null if the row has
    // shrunk. A point destroyed in place gives null too.
    if (index < 0 || index >= static_cast<long long>(cognitionItems.size())) return nullptr;
    return cognitionItems[static_cast<std::size_t>(index)].Get();
}

UIPrefabContainer* UICognitionGauge::Container() const
{
    return Brasswick::Engine::ChildPath::Find<UIPrefabContainer>(*GetGameObject(), pointContainer);
}

void UICognitionGauge::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    prCognitionItem = fields.GetString("prCognitionItem", prCognitionItem);
    // A template that is named has to exist at load; an unset one passes here and is reported by
    // Setup.
    if (!prCognitionItem.empty()) fields.RequireTemplate("prCognitionItem", prCognitionItem);
    pointContainer = fields.GetString("pointContainer", pointContainer);
}

void UICognitionGauge::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<UIPrefabContainer>(fields, *GetGameObject(), "pointContainer", pointContainer,
                                                            "UIPrefabContainer");
}

} // namespace Cindral::Dungeon::UI
