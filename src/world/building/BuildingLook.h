#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace fw {

class Material;
class MeshRenderer;
struct Shader;

/// Changes the colour of a material, which is the tween's target. Earlier tweens of it are killed.
Tween TweenColor(Material* material, const Color& color, float seconds);

/// The shaders and colours of one building: standing, picked up or see-through. Buildings that share their
/// materials are drawn together, so it takes copies only for as long as it differs from the others.
class BuildingLook {
public:
    /// `shadow` may be null.
    void Init(SceneNode* model, SceneNode* shadow);

    void ShowPlaced();
    void ShowPickedUp();
    void FadeOut();
    void FadeIn();

private:
    /// A renderer, with the materials that its template gave it.
    struct Part {
        Handle<MeshRenderer> Renderer;
        std::vector<Ref<Material>> Materials;

        void Restore() const;
    };

    static Part PartOf(MeshRenderer* renderer);
    void FadeShadow(float alpha);

    /// The model's own renderer comes first.
    std::vector<Part> mModel;
    Part mShadow;
    Ref<Shader> mPickUpShader;
    Ref<Shader> mTransparShader;
};

}  // namespace fw
