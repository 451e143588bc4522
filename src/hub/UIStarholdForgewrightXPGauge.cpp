/*
 * Shows a commander's level and experience and animates gains. AddXP cuts a gain into steps that
 * stop at the current level's price; the end of a step's fill tween calls EndStep, which writes
 * the record and calls AddXP again with what is left. The record changes only when a step ends, so
 * meanwhile the bar and the count run ahead of it. If the gauge is destroyed mid-way, the same end
 * callback books the step and passes the rest to GainQuietly. Populate has to supply a record
 * first, as AddXP does nothing without one.
 */
#include "hub/UIStarholdForgewrightXPGauge.h"

#include "entities/CindralLibrary.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightXP.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::ObjectRef;

Image* UIStarholdForgewrightXPGauge::XpGauge() const { return ChildPath::Find<Image>(*GetGameObject(), xpGauge); }
Label* UIStarholdForgewrightXPGauge::XpText() const { return ChildPath::Find<Label>(*GetGameObject(), xpText); }
Label* UIStarholdForgewrightXPGauge::LevelText() const { return ChildPath::Find<Label>(*GetGameObject(), levelText); }

int UIStarholdForgewrightXPGauge::Price() const
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const ForgewrightXP* prices = library ? library->forgewrightXpConfig.get() : nullptr;
    // 0 stands for "no price": Populate then shows an empty bar, and AddXP takes no gain.
    return forgewrightData && prices ? prices->GetXPForNextLevel(forgewrightData->level) : 0;
}

void UIStarholdForgewrightXPGauge::ShowCount(int value, int price) const
{
    if (Label* label = XpText()) label->SetText(std::to_string(value) + "/" + std::to_string(price));
}

void UIStarholdForgewrightXPGauge::Populate(std::shared_ptr<ForgewrightData> forgewright)
{
    forgewrightData = std::move(forgewright);
    if (!forgewrightData) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    const int price = Price();
    ShowCount(forgewrightData->xp, price);
    if (Image* image = XpGauge()) {
        image->SetFillAmount(price > 0 ? static_cast<float>(forgewrightData->xp) / static_cast<float>(price) : 0.0f);
    }
    if (Label* label = LevelText()) label->SetText(std::to_string(forgewrightData->level));
}

void UIStarholdForgewrightXPGauge::AddXP(int amount)
{
    if (!forgewrightData) return;
    const int price = Price();
    // Every step divides by the price: a table that gives none takes no gain.
    if (price <= 0) return;
    const int experience = forgewrightData->xp;
    // With 80 experience, a price of 100 and a gain of 50, toAdd is 20, remaining is 30 and
    // levelPass is true. The inner max keeps the upper bound at 0 when the experience already
    // exceeds the price, since std::clamp needs its bounds in order.
    const int toAdd = std::clamp(amount, 0, std::max(0, price - experience));
    const int remaining = amount - toAdd;
    const bool levelPass = experience + toAdd >= price;
    if (toAdd == 0) {
        // Nothing to animate; a bar already full still levels up.
        EndStep(levelPass, 0, remaining);
        return;
    }
    // A whole bar takes one second, so 20 of 100 takes 0.2 s whatever the price.
    const float seconds = static_cast<float>(toAdd) / static_cast<float>(price);
    const float target = static_cast<float>(experience + toAdd) / static_cast<float>(price);
    const ObjectRef<UIStarholdForgewrightXPGauge> self(this);
    if (Label* label = XpText()) {
        const ObjectRef<Label> shown(label);
        count = Brasswick::Engine::Tweens::Counter(experience, experience + toAdd, seconds, [shown, price](int value) {
            if (Label* alive = shown.Get()) alive->SetText(std::to_string(value) + "/" + std::to_string(price));
        });
        count->SetTarget(label).SetEase(Brasswick::Engine::Ease::Linear);
    }
    Image* image = XpGauge();
    // May refer to no image; the tween still runs then, because its end is what books the gain.
    const ObjectRef<Image> bar(image);
    fill = Brasswick::Engine::Tweens::To<float>([bar] { return bar ? bar.Get()->FillAmount() : 0.0f; },
                                                [bar](const float& value) {
                                                    if (Image* alive = bar.Get()) alive->SetFillAmount(value);
                                                },
                                                target, seconds);
    fill->SetTarget(this);
    // The step ends once, whether the tween completes or is killed.
    auto ended = std::make_shared<bool>(false);
    // Holds the record by shared pointer, so it can still be written after the gauge is gone. The
    // flag is shared because OnComplete and OnKill each get their own copy of this lambda; a plain
    // captured bool would let both copies book the gain.
    auto end = [self, record = forgewrightData, ended, levelPass, toAdd, remaining] {
        if (*ended) return;
        *ended = true;
        UIStarholdForgewrightXPGauge* gauge = self.Get();
        if (gauge && !gauge->destroying) return gauge->EndStep(levelPass, toAdd, remaining);
        // The gauge went mid-way: the gain still lands in the record, without the animation.
        if (levelPass) {
            record->AddLevel();
        } else {
            record->xp += toAdd;
        }
        GainQuietly(*record, remaining);
    };
    fill->OnComplete(end).OnKill(end);
}

void UIStarholdForgewrightXPGauge::EndStep(bool levelPass, int toAdd, int remaining)
{
    if (!forgewrightData) return;
    if (levelPass) {
        AddLevel();
    } else {
        // Reached only when the gain falls short of the price. On a level pass toAdd is not added,
        // and the experience is left to the record's AddLevel.
        forgewrightData->xp += toAdd;
    }
    // Starts the next step at the new level's price; in the example of 80 + 50 it carries the 30
    // left over.
    if (remaining > 0) AddXP(remaining);
}

void UIStarholdForgewrightXPGauge::AddLevel()
{
    if (!forgewrightData) return;
    forgewrightData->AddLevel();
    // The next fill tween starts from the bar's present amount, so the bar must be emptied here
    // for it to begin at 0.
    if (Image* image = XpGauge()) image->SetFillAmount(0.0f);
    if (Label* label = LevelText()) label->SetText(std::to_string(forgewrightData->level));
}

void UIStarholdForgewrightXPGauge::GainQuietly(ForgewrightData& record, int amount)
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const ForgewrightXP* prices = library ? library->forgewrightXpConfig.get() : nullptr;
    // Same arithmetic as AddXP, without tweens. A round either uses up the whole amount or calls
    // AddLevel: from 0 experience at a price of 100, a gain of 130 passes the level with 100 and
    // goes round again with 30. A level without a price drops the rest.
    while (prices && amount > 0) {
        const int price = prices->GetXPForNextLevel(record.level);
        if (price <= 0) return;
        const int toAdd = std::clamp(amount, 0, std::max(0, price - record.xp));
        amount -= toAdd;
        if (record.xp + toAdd >= price) {
            record.AddLevel();
        } else {
            record.xp += toAdd;
        }
    }
}

void UIStarholdForgewrightXPGauge::OnDestroy()
{
    // Must be set before the kill: the end callback then books the gain straight into the record
    // instead of calling EndStep, which could start a new tween on a gauge being destroyed.
    destroying = true;
    // Only the fill tween is killed, as it carries the gain; the counter merely writes label text.
    if (fill && fill->IsActive()) fill->Kill(false);
    fill.reset();
    count.reset();
}

void UIStarholdForgewrightXPGauge::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    xpGauge = fields.GetString("xpGauge", xpGauge);
    xpText = fields.GetString("xpText", xpText);
    levelText = fields.GetString("levelText", levelText);
}

void UIStarholdForgewrightXPGauge::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Image>(fields, *GetGameObject(), "xpGauge", xpGauge, "Image");
    ChildPath::Check<Label>(fields, *GetGameObject(), "xpText", xpText, "Label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "levelText", levelText, "Label");
}

} // namespace Cindral::Hub
