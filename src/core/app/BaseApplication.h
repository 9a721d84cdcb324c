#pragma once

#include "engine/scene/Component.h"

namespace fw {

class EngineAdmob;

/// Sets the game up once, from the boot scene, and stays for the whole run. It makes the node
/// "_LibraryEngine_" with the services, and drives the watermark step of snapshots. Its own node is kept
/// across scenes too, so it should be a root with nothing below it.
class BaseApplication : public Component {
public:
    enum class MoreGameEvent { Show, Close, Selected };

    /// Null before the boot scene has run.
    static BaseApplication* AppInstance() { return s_instance; }

    EngineAdmob* Admob() const;
    /// Gives the sound player its listener, or takes it away.
    void SetSound2dEnabled(bool enable);
    static void InitPlatform();

    virtual void OnApplicationWillEnterForeground() {}
    virtual void OnApplicationDidEnterBackground() {}
    virtual void OnMoreGameEvent(MoreGameEvent /*e*/) {}

    /// Without it there is no sound player for the whole run.
    bool Sound2dEnabled = true;
    bool SoundListener = true;
    /// Made at start-up unless the scene sets one.
    Handle<EngineAdmob> mAdmob;

protected:
    virtual void SuperOnAwake();
    virtual void SuperOnStart() { OnApplicationStart(); }
    virtual void SuperLateUpdate() {}
    virtual void OnApplicationStart() {}

private:
    void Awake() final { SuperOnAwake(); }
    void Start() final { SuperOnStart(); }
    void LateUpdate() final;

    static inline Handle<BaseApplication> s_instance;
};

/// Passes the system's notices on to the application.
class NativeDelegate : public Component {
public:
    /// "ApplicationWillEnterForeground" and "ApplicationDidEnterBackground"; "Native_Callback" is ignored.
    void HandleMessage(const Message& message) override;
    void HandleApplicationPause(bool paused) override;
};

}  // namespace fw
