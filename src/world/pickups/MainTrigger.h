#pragma once

#include "engine/scene/SceneNode.h"

namespace fw {

class MainScene;
class ParticleSystem;
class RigidBody;
struct MainTriggerTemplate;

/// Something that the flying pony collects by touching it, once. Its node is named with its table key.
class MainTrigger : public Component {
public:
    /// Null when the table has no such key or the row's template is missing.
    template <class T>
    static T* Create(const std::string& key, SceneNode* parent, MainScene* main) {
        SceneNode* node = Instantiate(key, parent);
        T* pickup = node ? node->Add<T>() : nullptr;
        if (pickup) pickup->Main = main;
        return pickup;
    }
    /// Of the class that the key's row asks for.
    static MainTrigger* CreateByType(const std::string& key, SceneNode* parent, MainScene* main);

    /// Makes room for another pickup.
    static void LeaveMap();

    void HandleCollisionEnter(const Contact& contact) override;

    Handle<MainScene> Main;
    const MainTriggerTemplate* Template = nullptr;

protected:
    virtual void SuperStart();
    /// Shows the row's effect.
    virtual void OnTrigger() { ShowEffect(); }
    ParticleSystem* ShowEffect();
    /// Leaves the map, shrinks away after `delay` and is destroyed a little later.
    void Vanish(float delay = 0);

private:
    static SceneNode* Instantiate(const std::string& key, SceneNode* parent);
    void Awake() final;
    void Start() final { SuperStart(); }

    /// Empty once it has been touched.
    Handle<RigidBody> mBody;
};

/// Pays one gem.
class SugarTrigger : public MainTrigger {
public:
    /// Flies a little experience to the pony.
    void OnGetExp();

protected:
    void OnTrigger() override;
};

/// Pays three gems.
class GemTrigger : public MainTrigger {
protected:
    void OnTrigger() override;
};

/// Just vanishes.
class WhiteCloudTrigger : public MainTrigger {
protected:
    void OnTrigger() override;
};

/// Shows its effect for a while before it vanishes.
class DarkCloudTrigger : public MainTrigger {
protected:
    void SuperStart() override;
    void OnTrigger() override;

private:
    void OnShowed() const;
    void OnTriggerOver();

    Handle<ParticleSystem> mEffectPS;
};

}  // namespace fw
