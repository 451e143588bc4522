#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Scene {

// One warning log of the warp: its text is the translation of its term, its sound plays when
// the entry shows. Scene fields: "fmodEvent" (event path), "warningMessage" (term).
class IntroTravelWarpLog : public Brasswick::Engine::Component {
public:
    std::string fmodEvent;
    std::string warningMessage;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
};

} // namespace Cindral::Scene
