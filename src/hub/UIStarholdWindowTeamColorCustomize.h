#pragma once

#include "framework/Triggers/IInitializable.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Routine;
class Slider;
}

namespace Cindral::Hub {

// The team screen's colour menu. Closed, it shows only its toggle; open, the four options (three
// colour presets and the custom entry) under a colour context layer; custom, also the two
// palettes with the custom context in that layer's first sub-slot. A preset, a palette colour
// or the intensity slider writes the hub save's team colours at once (each write publishes its
// shader value) and the previews follow.
// Scene fields (child paths): "factionRira", "factionVorhelm", "factionBrenlow", "factionCustom"
// (the options), "customPrimaryImage", "customSecondaryImage" (Image previews),
// "customPrimaryIntensitySlider" (Slider), "customPrimaryContainer", "customSecondaryContainer"
// (palettes: every Button below takes the colour of its first child Image),
// "firstCustomColor", "firstMenuOption" (gamepad focus).
class UIStarholdWindowTeamColorCustomize : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    bool opened = false;

    // Options and palettes hidden, and the palette buttons bound (a button without a child image
    // is skipped with a warning).
    void Initialize() override;

    void OnClickCustomize();
    void OnClickRira();
    void OnClickVorhelm();
    void OnClickBrenlow();
    void OnClickCustom();
    void OnSliderPrimaryIntensity(float value);

    void OpenColorWindow();
    void CloseColorWindow();
    void OpenCustomColorWindow();
    void CloseCustomColorWindow();
    void SetColorGraphics(bool show);
    void SetCustomColorGraphics(bool show);
    // Empties the custom sub-slot a frame later.
    void CloseCoroutine();
    Brasswick::Engine::Routine CrtCloseCoroutine();

    Brasswick::Engine::GameObject* Part(const char* field) const;
    Brasswick::Engine::Image* PrimaryPreview() const;
    Brasswick::Engine::Image* SecondaryPreview() const;
    Brasswick::Engine::Slider* IntensitySlider() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The scene fields, all child paths.
    static constexpr int kFieldCount = 11;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The previews set to the saved colours, and the slider to the saved intensity when asked.
    void ShowSavedColors(bool withSlider);
    void ApplyPreset(const Brasswick::Engine::Color& primary, float intensity, const Brasswick::Engine::Color& secondary);
    void BindPalette(const char* field, bool primary);
    void Focus(const char* field);

    std::string paths[kFieldCount];
};

} // namespace Cindral::Hub
