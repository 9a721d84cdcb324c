#pragma once

#include "engine/scene/SceneNode.h"

namespace fw {

/// The part of EngineSingleton that does not depend on the component's class.
class EngineSingletonBase : public Component {
public:
    /// OnAwake clears this to report that the set-up failed.
    bool InitSucceed = false;

protected:
    /// The set-up, run once the component is registered.
    virtual void OnAwake() {}

    void FinishRegistration(const Component* registered);
};

/// Makes the component of class T that woke last reachable from anywhere.
template <class T>
class EngineSingleton : public EngineSingletonBase {
public:
    /// Null before the first one wakes and after it is destroyed; never makes one.
    static T* Instance() { return instance; }

protected:
    void Awake() override {
        instance = Node()->template Get<T>();
        FinishRegistration(Instance());
    }

private:
    static inline Handle<T> instance;
};

}  // namespace fw
