/*
 * Independent view effects, each working on its own node or on one it holds a handle to. Most of
 * them scale their step by the frame time, so their pace does not hang on the frame rate.
 */
#include "games/runner/view/Visuals.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace fw {

void ScrollingUv::LateUpdate() {
    // Counted before the checks, so the scroll goes on while the renderer is off and shows its
    // advanced place afterwards.
    uvOffset += uvAnimationRate * Time::Delta();
    auto* renderer = Node()->Get<MeshRenderer>();
    if (!renderer || !renderer->IsEnabled()) return;
    const std::vector<Material*> materials = renderer->OwnMaterials();
    if (materialIndex >= 0 && materialIndex < std::ssize(materials))
        materials[materialIndex]->SetTextureOffset(uvOffset);
}

void WheelsRotating::Update() {
    constexpr float kDegreesPerSecond = 500;
    Node()->TurnAboutSelf(kForward * kDegreesPerSecond * Time::Delta());
}

void camTargetMovement::Update() {
    Node()->SetLocalPosition(MoveTowards(Node()->LocalPosition(), targetPosition, speed * Time::Delta()));
    // The exact comparison works because MoveTowards lands on the target instead of passing it.
    if (Node()->LocalPosition() == targetPosition) SetEnabled(false);
}

void rotateCameraOnAcceleration::Update() {
    // At a tilt of 1 the goal is 5; a frame of 0.02 s covers 0.002 of the way, so the first step
    // is 0.01.
    target = Lerp(target, Input::Acceleration().x * 5, Time::Delta() * 0.1f);
    Node()->SetEuler({-target, target * 5, 0});
}

void CameraMove::Start() {
    mainCamera->SetLocalTransform(kZero, FromEuler(18, 180, 0), kOne);
}

void CameraMove::PhysicsUpdate() {
    Node()->MoveAlongSelf(kForward * moveSpeed * Time::Delta());
}

void CameraMove::Update() {
    const auto restart = [this](const Vector3& cameraPlace, const Vector3& cameraAngles) {
        Node()->SetPosition({0, 2, 10});
        mainCamera->SetLocalTransform(cameraPlace, FromEuler(cameraAngles), kOne);
    };
    if (Input::WasKeyPressed(LetterKey('A'))) restart({-8, 2, 0}, {14, 90, 0});
    if (Input::WasKeyPressed(LetterKey('S'))) {
        restart(kZero, {19, 180, 0});
        // The A view leaves the speed alone, so after S the dolly goes on backwards there too.
        moveSpeed = -20;
    }
}

void loadingText::Update() {
    if (TextArray.empty()) return;
    // Rounding gives the first and last texts half a turn: of three at speed 5, they show for
    // about 0.1, 0.2 and 0.1 s. The wrap below keeps the index in range.
    loading->SetText(TextArray[std::lround(index)]);
    index += speed * Time::Delta();
    if (index < 0 || index > static_cast<float>(TextArray.size() - 1)) index = 0;
}

}  // namespace fw
