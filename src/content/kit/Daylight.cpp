/*
 * Sets up a scene's sky, haze and main camera. The sky's colours go to a component, but the haze
 * goes to shader globals, so a later call replaces it for whatever reads them.
 */
#include "content/kit/Daylight.h"

#include "engine/render/ShaderValues.h"
#include "engine/render/Sky.h"
#include "engine/scene/SceneNode.h"

namespace fw::kit {

Daylight Daylight::Candy() {
    // Haze range and strength keep their defaults.
    return {.Zenith = Color::Hex(0x9CA8F8), .Middle = Color::Hex(0xE2BDF7), .Horizon = Color::Hex(0xFFE3EE)};
}

SceneNode* AddDaylight(SceneNode* parent, const Daylight& daylight) {
    // The alpha carries the haze's strength.
    ShaderGlobals::SetColor("_HazeColor", daylight.Horizon.WithAlpha(daylight.HazeStrength));
    ShaderGlobals::SetVector("_HazeRange", {daylight.HazeRange, 0, 0});
    SceneNode* node = SceneNode::Create("Sky", parent);
    Sky* sky = node->Add<Sky>();
    sky->Zenith = daylight.Zenith;
    sky->Middle = daylight.Middle;
    sky->Horizon = daylight.Horizon;
    return node;
}

Camera* AddWorldCamera(const Vector3& position, const Vector3& target, float fieldOfView) {
    SceneNode* node = SceneNode::Create("Main Camera");
    node->SetTag(std::string(kMainCameraTag));
    node->SetPosition(position);
    // After SetPosition, since the direction depends on where the node stands.
    node->LookAt(target);
    Camera* camera = node->Add<Camera>();
    camera->FieldOfView = fieldOfView;
    camera->Depth = -1;
    return camera;
}

}  // namespace fw::kit
