/*
 * Provides a component that records its lifecycle callbacks as text, so a test can compare their
 * order across objects with a list of strings. The log is static and so shared by all probes in
 * the process, which means a test has to empty it before it relies on its content. The two hooks
 * run after their callback has been logged.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldReader.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace SceneTests {

// A component that writes "label:Callback" to a shared log, and can run a hook from Update.
class Probe : public Brasswick::Engine::Component {
public:
    static inline std::vector<std::string> log;
    // The log so far, leaving it empty.
    static std::vector<std::string> TakeLog()
    {
        std::vector<std::string> taken = std::move(log);
        // A moved-from vector may still hold something, so it is cleared explicitly.
        log.clear();
        return taken;
    }

    std::string label = "probe";
    float speed = 0.0f;
    int updates = 0;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;

    explicit Probe(std::string label = "probe") : label(std::move(label)) {}

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override
    {
        // The current values serve as defaults, so a field that is left out changes nothing.
        label = fields.GetString("label", label);
        speed = fields.GetFloat("speed", speed);
    }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override
    {
        ++updates;
        Write("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override
    {
        Write("OnDestroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }
    void OnApplicationQuit() override { Write("OnApplicationQuit"); }

private:
    void Write(const char* what) { log.push_back(label + ":" + what); }
};

} // namespace SceneTests
