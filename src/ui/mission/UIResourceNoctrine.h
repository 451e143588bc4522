#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <glm/vec3.hpp>

#include <string>

namespace Brasswick::Engine {
class Canvas;
class GameObject;
class RectTransform;
class Routine;
class UIParticleAttractor;
} // namespace Brasswick::Engine
namespace Cindral::Hub {
class UIStarholdCostHandler;
}

namespace Cindral::Dungeon::UI {

// The meta bar's currency counter: the amount gathered in the mission, shown through the hub's
// counting number. A gain at a place of the screen sends the emitter there, its particles
// pulled to the scene's particle receiver; a second later the number counts up, and three
// seconds after that the emitter goes back under the counter, switched off (the first gain's
// return switches it off for every gain still flying).
// Content fields (child paths): "costHandler" (a UIStarholdCostHandler; unset: the counter's own
// object), "fxAttractor" (the emitter), "particleAttractor" (a UIParticleAttractor; unset: the
// emitter's own).
class UIResourceNoctrine : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSoundGain = "event:/SFX/M_FX_Gain_de_DATA_on_Screen";
    static constexpr const char* kSoundIteration = "event:/UI/M_UI_Iteration";
    static constexpr float kCountDelay = 1.0f;
    static constexpr float kReturnDelay = 3.0f;

    // A gain shown at a place of the screen.
    struct Gain {
        glm::vec3 viewportPosition{0.0f};
        int number = 0;
        bool showVfx = false;
    };

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Takes the canvas above the counter and switches the emitter off.
    void Initialize() override;
    // The amount the counter starts from, shown without counting or colouring.
    void Initialize(int number);
    void Hide() override {}
    // Adds the number, gained at the viewport position of the main camera (0..1 on x and y).
    void Add(glm::vec3 viewportPosition, int number, bool showVfx);

    int Quantity() const { return quantity; }
    const Gain& LastGain() const { return lastGain; }
    Hub::UIStarholdCostHandler* CostHandler() const;
    Brasswick::Engine::GameObject* FxAttractor() const { return fxAttractor.Get(); }
    Brasswick::Engine::UIParticleAttractor* ParticleAttractor() const { return particleAttractor.Get(); }

private:
    void FindParts();
    // Runs on the time manager, not on the counter: gains go on counting while the meta bar is
    // hidden.
    static Brasswick::Engine::Routine Count(Brasswick::Engine::ObjectRef<UIResourceNoctrine> self, int number);
    void CountUp(int number);
    void ReturnEmitter();
    void ShowQuantity();

    std::string costHandlerPath;
    std::string fxAttractorPath;
    std::string particleAttractorPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Canvas> canvas;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::RectTransform> canvasRectTransform;
    // Held once found: the emitter leaves the counter's children while a gain flies.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> fxAttractor;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::UIParticleAttractor> particleAttractor;
    int quantity = 0;
    Gain lastGain;
    bool warnedNoCounter = false;
    bool warnedNoEmitter = false;
};

} // namespace Cindral::Dungeon::UI
