#pragma once

#include "platform/routines/Routine.h"
#include "platform/util/Color.h"
#include "ui/mission/UIExploEventAction.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// A glyph choice of an event page: the glyph's picture, fading in over half a second, coloured by
// what the campaign knows of it: grey until it has been found often enough, then green for a
// reward or red for a trap (its own material's "_Color" and "_EffectColor"). The first accepted
// press on the page (one lock for every choice, and only once the fade is over) plays the
// choice's sound and the device's validation sound, lights its effect and, 0.75 s later, raises
// the bus's OnDialogEventActionTriggered.
// Scene fields: "glyphImage" (path of the image; empty: the choice's own), "vfx" (path of the
// effect object, optional).
class UIExploEventActionGlyph : public UIExploEventAction {
public:
    static constexpr const char* kValidationSound = "event:/UI/UI_EXPLORATION/M_EXPLO_Validation_PANNEAUX_DEVICE";
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kEventDelay = 0.75f;
    static constexpr Brasswick::Engine::Color kHiddenColor{81.0f / 255.0f, 81.0f / 255.0f, 81.0f / 255.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kHiddenEffect{141.0f / 255.0f, 141.0f / 255.0f, 141.0f / 255.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kRewardColor{50.0f / 255.0f, 99.0f / 255.0f, 38.0f / 255.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kRewardEffect{45.0f / 255.0f, 186.0f / 255.0f, 0.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kTrapColor{174.0f / 255.0f, 0.0f, 0.0f, 1.0f};

    void Initialize(std::shared_ptr<Info> choice, int number) override;
    // The press (pointer click, or the gamepad's submit).
    void Pressed();
    void OnClick() override { Pressed(); }

    // Set once the entry fade is over: presses count from then on.
    bool IsClickActive() const { return clickActive; }
    Brasswick::Engine::Image* GlyphImage() const;
    Brasswick::Engine::GameObject* Vfx() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void PlayClickSound() override;

private:
    void Reveal(Brasswick::Engine::Image& image);
    Brasswick::Engine::Routine RaiseLater();

    std::string glyphImage;
    std::string vfx;
    bool clickActive = false;
};

} // namespace Cindral::Dungeon::UI
