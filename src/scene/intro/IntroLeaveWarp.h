#pragma once

#include "scene/intro/SequenceClipIntroSequence.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Image;
}
namespace Cindral::Dungeon::UI {
class UIStarholdProgressiveTextMeshPro;
}

namespace Cindral::Scene {

// The arrival: three location lines typed in upper case 2 s apart, the arrival scene out of
// black, and the fade to black before the hub.
// Scene fields: "part2", "txtAnimated1", "txtAnimated2", "txtAnimated3" (typewriters), "bg",
// "fade" (images).
class IntroLeaveWarp : public SequenceClipIntroSequence {
public:
    IntroLeaveWarp();
    ~IntroLeaveWarp() override;

    Brasswick::Engine::GameObject* part2 = nullptr;
    Dungeon::UI::UIStarholdProgressiveTextMeshPro* txtAnimated[3] = {};
    std::vector<std::shared_ptr<Brasswick::Sound::FmodEventInstance>> toStop;
    Brasswick::Engine::Image* bg = nullptr;
    Brasswick::Engine::Image* fade = nullptr;

    // The translation of a term in upper case.
    static std::string UpperLine(const std::string& term);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnInitialize() override;
    Brasswick::Engine::Routine OnBegin() override;
    Brasswick::Engine::Routine OnEnd() override;
    void OnDestroyed() override;

private:
    void TypeLine(int index, const std::string& term);
    void StopAll();

    std::string paths[6];
};

} // namespace Cindral::Scene
