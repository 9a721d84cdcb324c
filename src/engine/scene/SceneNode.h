#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace fw {

/// A named place in the scene graph, with a transform and components. The scene owns every node. The
/// memory of a destroyed node lasts until the end of the frame, so a call that is under way ends safely.
class SceneNode final : public Object {
public:
    /// A node at its parent's origin and on its layer; without a parent, a root of the scene.
    static SceneNode* Create(std::string name = "Node", SceneNode* parent = nullptr);

    /// The first active node of that name. In "A/B/C" the first name may be anywhere; the rest are direct
    /// children, active or not.
    static SceneNode* Find(std::string_view path);
    static std::vector<SceneNode*> FindAllWithTag(std::string_view tag);
    static const std::vector<SceneNode*>& Roots();
    /// How many nodes there are, active or not.
    static int Count();

    /// Every component of that type on the active nodes of the scene, in tree order.
    template <class T>
    static std::vector<T*> FindAllOfType() {
        std::vector<T*> found;
        for (const SceneNode* root : Roots()) root->Gather(found, false);
        return found;
    }

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }
    void SetLayerOfSubtree(int layer);

    /// The node's own switch.
    bool IsActiveSelf() const { return mActiveSelf; }
    /// Its own switch and those of all its ancestors.
    bool IsActive() const { return mActive; }
    void SetActive(bool active);

    /// Whether the node is or hangs under a UI root, and so is seen by interface cameras alone.
    bool IsInInterface() const { return mInInterface; }
    void MarkAsInterfaceRoot();

    // The tree.

    SceneNode* Parent() const { return mParent; }
    SceneNode* Root();
    /// Copy the list before a loop that re-parents or destroys at once.
    const std::vector<SceneNode*>& Children() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    /// Null when out of range.
    SceneNode* Child(int index) const;
    /// Follows "A/B" through direct children, active or not.
    SceneNode* FindChild(std::string_view path) const;
    /// Any node below, active or not. All children are compared before the search descends.
    SceneNode* FindDescendant(std::string_view name) const;
    /// True for the node itself as well.
    bool IsWithin(const SceneNode* ancestor) const;
    /// Becomes the last child of `parent` (or a root), keeping its world transform or else its local one.
    void SetParent(SceneNode* parent, bool keepWorldTransform = true);

    /// A copy of the subtree with the same names and local transform, woken once it is whole.
    SceneNode* Clone(SceneNode* parent = nullptr) const;
    /// Removes the subtree at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();
    /// The node's root, with all below it, stays when another scene is loaded.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return mKept; }

    // The transform. What is not called local is in world space; angles are degrees.

    const Vector3& LocalPosition() const { return mLocalPosition; }
    const Quaternion& LocalRotation() const { return mLocalRotation; }
    const Vector3& LocalScale() const { return mLocalScale; }
    Vector3 LocalEuler() const { return ToEuler(mLocalRotation); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEuler(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalTransform(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const;
    Vector3 Euler() const { return ToEuler(Rotation()); }
    /// The size along the node's own axes; exact unless a turned child hangs under an uneven scale.
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEuler(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    void MoveInWorld(const Vector3& offset) { SetPosition(Position() + offset); }
    /// Along the node's own axes, in world units.
    void MoveAlongSelf(const Vector3& offset) { MoveInWorld(Rotation() * offset); }
    void TurnInWorld(const Vector3& degrees) { SetRotation(FromEuler(degrees) * Rotation()); }
    void TurnAboutSelf(const Vector3& degrees);
    /// Turns +z towards the point; nothing when it is the node's own position.
    void LookAt(const Vector3& point, const Vector3& up = kUp);

    const Matrix4& WorldMatrix() const {
        if (mStale) RefreshWorld();
        return mWorldMatrix;
    }
    Vector3 ToWorld(const Vector3& localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// An axis of zero scale gives 0.
    Vector3 ToLocal(const Vector3& worldPoint) const;
    /// Changes whenever the world transform does, so that caches can tell when to follow.
    std::uint32_t TransformVersion() const {
        if (mStale) RefreshWorld();
        return mTransformVersion;
    }

    // Components.

    /// On an active node the component wakes inside this call, unless a recipe is being built.
    template <class T>
    T* Add() {
        T* component = new T();
        Attach(component, [](const Component& source) -> Component* {
            if constexpr (std::is_copy_constructible_v<T>) {
                return new T(static_cast<const T&>(source));
            } else {
                return new T();
            }
        });
        return component;
    }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (Component* component : mComponents) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAdd() {
        T* component = Get<T>();
        return component ? component : Add<T>();
    }

    /// On this node or below it, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActive) return nullptr;
        if (T* match = Get<T>()) return match;
        for (const SceneNode* child : mChildren) {
            if (T* match = child->GetInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Gather(found, includeInactive);
        return found;
    }

    /// On this node or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        for (const SceneNode* node = this; node; node = node->mParent) {
            if (T* match = node->Get<T>()) return match;
        }
        return nullptr;
    }

    const std::vector<Component*>& Components() const { return mComponents; }

    /// Calls `notice` with every woken component, enabled or not. An inactive node hears nothing.
    void Notify(const std::function<void(Component&)>& notice);
    /// Notifies HandleMessage. That nobody knows the name is no error.
    void Send(const Message& message);

private:
    friend class LifeCycle;

    SceneNode() = default;
    SceneNode(const SceneNode& source);

    template <class T>
    void Gather(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !mActive) return;
        for (Component* component : mComponents) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        for (const SceneNode* child : mChildren) child->Gather(found, includeInactive);
    }

    void Attach(Component* component, Component* (*copy)(const Component&));
    SceneNode* CopySubtree(SceneNode* parent) const;
    void Link(SceneNode* parent);
    void Unlink();
    void RefreshInheritedFlags();
    void MarkStale();
    void RefreshWorld() const;

    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale{1};
    mutable bool mStale = true;
    bool mActiveSelf = true;
    bool mActive = true;
    bool mInterfaceRoot = false;
    bool mInInterface = false;
    bool mKept = false;
    bool mDying = false;
    int mLayer = kDefaultLayer;
    mutable std::uint32_t mTransformVersion = 0;
    SceneNode* mParent = nullptr;
    std::vector<SceneNode*> mChildren;
    mutable Matrix4 mWorldMatrix;
    mutable Quaternion mWorldRotation;
    std::vector<Component*> mComponents;
    std::string mName;
    std::string mTag;
};

/// While one of these lives, new components wait. When the outermost ends they wake in tree order, so
/// that whatever was built in between is whole, with its values and references set.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace fw
