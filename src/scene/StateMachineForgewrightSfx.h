#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
class ForgewrightInfo;
}

namespace Cindral::Scene {

// The sounds of the commanders' animations, on entry ("triggerOnEnter", on by default) and on
// exit ("triggerOnExit"), each after "delay" seconds, attached to the animator's object:
//  - on a sect commander, nothing with "disableForKyrathi"; with "overrideKyrathiModel",
//    "kyrathi1Sfx" for the first sect and "kyrathi2Sfx" for any other, and nothing else;
//  - on a commander with "overrideForgewrightModel", the "sfx" of every "forgewrightSfx" entry
//    ({ "forgewright": identity GUID, "sfx": path }) naming the commander's identity, in list
//    order, and nothing else;
//  - otherwise, with "overrideAxe", "sfxAxe" while the float "HasAxe" is above 0, else
//    "sfxNoAxe"; then "sfx".
// An identity GUID that names nothing fails the load.
class StateMachineForgewrightSfx : public Brasswick::Engine::StateMachineBehaviour {
public:
    struct ForgewrightSfx {
        std::shared_ptr<Hub::ForgewrightInfo> forgewright;
        std::string sfx;
        const std::shared_ptr<Hub::ForgewrightInfo>& GetForgewright() const { return forgewright; }
        const std::string& GetSfx() const { return sfx; }
    };

    bool triggerOnEnter = true;
    bool triggerOnExit = false;
    float delay = 0.0f;
    bool disableForKyrathi = false;
    std::string sfx;
    bool overrideAxe = false;
    std::string sfxAxe;
    std::string sfxNoAxe;
    bool overrideForgewrightModel = false;
    std::vector<ForgewrightSfx> forgewrightSfx;
    bool overrideKyrathiModel = false;
    std::string kyrathi1Sfx;
    std::string kyrathi2Sfx;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void OnStateEnter(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;

    // The paths one trigger plays, in order (empty ones included; they play nothing).
    std::vector<std::string> Choose(const Brasswick::Engine::Animator& animator) const;

private:
    void PlayAll(Brasswick::Engine::Animator& animator) const;
};

} // namespace Cindral::Scene
