#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
class Tween;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

class ForgewrightData;

// A commander's experience against the price of its next level ("40/100" and a fill of 0.4),
// which can animate a gain: the bar fills at one full bar a second, the commander levels up
// when it is full, and the rest of the gain goes on against the next price. A price of 0 or
// less (content) takes no gain at all.
// Scene fields: "xpGauge" (child path of the fill image), "xpText", "levelText" (labels); each
// optional, a missing one skipped.
class UIStarholdForgewrightXPGauge : public Brasswick::Engine::Component {
public:
    std::string xpGauge;
    std::string xpText;
    std::string levelText;
    std::shared_ptr<ForgewrightData> forgewrightData;

    // Shows the commander's experience and level; without a commander the gauge hides.
    void Populate(std::shared_ptr<ForgewrightData> forgewright);
    // Animates a gain of `amount`, levelling up on the way; nothing without a commander.
    void AddXP(int amount);
    // One level more (experience 0, one skill-tree point more), an empty bar, the new level.
    void AddLevel();

    // The price of the shown commander's next level; 0 without a commander or price table.
    int Price() const;
    // The fill tween of the step running, or null.
    const std::shared_ptr<Brasswick::Engine::Tween>& FillTween() const { return fill; }

    Brasswick::Engine::Image* XpGauge() const;
    Brasswick::Engine::Label* XpText() const;
    Brasswick::Engine::Label* LevelText() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnDestroy() override;

private:
    // The step's end: the level or the experience into the record, then the rest of the gain.
    void EndStep(bool levelPass, int toAdd, int remaining);
    void ShowCount(int value, int price) const;
    // The rest of a gain, levels included, straight into the record.
    static void GainQuietly(ForgewrightData& record, int amount);

    bool destroying = false;

    std::shared_ptr<Brasswick::Engine::Tween> fill;
    std::shared_ptr<Brasswick::Engine::Tween> count;
};

} // namespace Cindral::Hub
