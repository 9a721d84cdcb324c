/*
 * Gives the world-piece tests a common scene: registered content, a tagged main camera that also
 * passes on touches, and helpers to place shapes. Points are turned into pixels through that same
 * camera, so taps land on what it shows.
 */
#pragma once

#include "content/Content.h"
#include "content/kit/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TouchDispatcher.h"
#include "tests/support/EngineTest.h"

namespace fw {

/// A main camera that delivers touches and looks at the origin from the front and above.
class WorldPiecesTest : public EngineTest {
protected:
    WorldPiecesTest() {
        content::RegisterAll();
        SceneNode* node = SceneNode::Create("Camera");
        node->SetTag(std::string(kMainCameraTag));
        // The position comes before LookAt, because the direction is worked out from where the
        // node stands.
        node->SetPosition({0, 5, -8});
        node->LookAt(kZero);
        mCamera = node->Add<Camera>();
        node->Add<TouchCamera>();
    }

    static SceneNode* Show(const kit::Shape& shape) {
        SceneNode* node = SceneNode::Create("Piece");
        auto* renderer = node->Add<MeshRenderer>();
        renderer->SetMesh(shape.ToMesh());
        // Each piece gets a new material, so a test can change it without touching other pieces.
        renderer->SetMaterial(MakeRef<Material>());
        return node;
    }

    static SceneNode* ShowSolid(const kit::Shape& shape) {
        SceneNode* node = Show(shape);
        // The collider uses the very mesh that is drawn, so hits match the visible shape.
        node->Add<MeshCollider>()->SetMesh(node->Get<MeshRenderer>()->SharedMesh());
        return node;
    }

    // Returns a reference into the node's current mesh, so fetch it again after a step that may
    // replace the mesh.
    static const MeshData& MeshOf(const SceneNode* node) {
        return node->Get<MeshRenderer>()->SharedMesh()->Data();
    }
    Vector2 PixelOf(const Vector3& point) const { return mCamera->WorldToScreen(point); }

    Camera* mCamera = nullptr;
};

}  // namespace fw
