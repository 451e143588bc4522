#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Lifetime.h"

#include <cstddef>
#include <memory>

namespace Brasswick::Engine {

class FieldReader;
class Routine;
class GameObject;
class Transform;

// Base of every scene component (a behaviour: it has an enabled flag).
//
// Call order, as the engine guarantees it:
//  - Awake: once, the first time the object is active in the hierarchy: when the component is
//    added to an active object, when a loaded scene activates, when an instantiated template
//    lands under an active parent, or later when its object first becomes active. Awake runs
//    even when the component itself is disabled.
//  - OnEnable: right after Awake (same component) and every later time the component becomes
//    active-and-enabled (its enabled flag set, or its object or an ancestor activated).
//    Within one object, components are visited in the order they were added; a parent's
//    components come before its children's (depth first).
//  - Start: once, before the component's first Update: in the Start pass of the first frame in
//    which it is active-and-enabled. A component added or enabled during a frame's updates gets
//    its Start in the next frame. All pending Starts of a frame run before that frame's Updates.
//  - Update, then (after routines) LateUpdate: every frame while active-and-enabled and started,
//    in scene load order, then hierarchy order depth first.
//  - OnDisable: whenever it stops being active-and-enabled (its flag cleared, or its object or
//    an ancestor deactivated, or it is being destroyed); always paired with an earlier OnEnable.
//  - OnDestroy: when it is destroyed (after OnDisable if it was enabled), only if it had
//    awoken. Destroy() defers this to the frame's destroy point; from Destroy() on, the
//    component gets no more Update or LateUpdate calls.
//  - OnApplicationFocus: to every active-and-enabled component when the window gains (true)
//    or loses (false) focus, in the frame's event pump before the Start pass.
//  - OnApplicationQuit: to every live component when the application shuts down, before the
//    scenes are torn down.
// An exception thrown from a callback is logged and the frame goes on.
//
// Routines started on a component run on the application's routine runner (after the
// Update pass, see Application) and die with it: they stop when the component is destroyed
// and when its object stops being active in the hierarchy, as engines usually do. Clearing
// the component's own enabled flag leaves them running.
class Component {
public:
    Component();
    virtual ~Component();
    // Components come from the scene pool (see ScenePool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* GetGameObject() const { return owner; }
    Transform* GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destroy() has been called on it or its object; it dies at the frame's destroy point.
    bool IsDestroyPending() const;

    // Reads the fields a scene or template gives for this component. Throws ContentError
    // (through the reader) on a wrong value; missing fields keep their defaults.
    virtual void LoadFields(const FieldReader& fields);
    // Once the whole scene or template is built: checks that the objects its fields name by
    // path under its own object are there, and throws ContentError (through the reader,
    // naming the field) when one is not. The reader holds the same fields LoadFields had.
    virtual void CheckFieldPaths(const FieldReader& fields) const;
    // A template's later copies skip reading their fields again when their type answers true
    // here: CopyLoadedFields then gives them exactly the state LoadFields gave `loaded`, a
    // component of the same type built from the same fields.
    virtual bool CopiesLoadedFields() const { return false; }
    virtual void CopyLoadedFields(const Component& /*loaded*/) {}

    std::shared_ptr<const Lifetime> LifetimeToken() const { return lifetime.Token(); }

    // Runs the routine at once up to its first wait, then once per frame. Refused (an
    // invalid handle and a warning) when the object is inactive or there is no application.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty Update and LateUpdate mark a component whose class has none, so the frame loop
    // stops calling them: an override never calls these two.
    virtual void Update() { hasNoUpdate = true; }
    virtual void LateUpdate() { hasNoLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Application;
    friend class ObjectBuilder;

    using Callback = void (Component::*)();
    // Runs one callback and logs whatever it throws.
    void Invoke(Callback callback, const char* what);
    void DoAwake();
    void DoEnable();
    void DoDisable();
    void DoStart();

    GameObject* owner = nullptr;
    LifetimeSource lifetime;
    bool enabled = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool destroyPending = false;
    bool hasNoUpdate = false;
    bool hasNoLateUpdate = false;
    // Its OnDestroy has run or is running; guards re-entrant destroys.
    bool dying = false;
};

} // namespace Brasswick::Engine
