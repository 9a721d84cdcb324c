/*
 * Gives the puzzle's sets their common tools: backdrops, turned frames, cameras, unseen touch
 * boxes, light, hints and glows. The light, the conditions and the guiding hands run through one
 * small component that calls a stored function late in the frame, as long as its node is active.
 * The hands keep their clocks inside those functions, so they halt while hidden and go on from
 * there.
 */
#include "content/castle_puzzle/Stagecraft.h"

#include "content/kit/Layout.h"
#include "core/pages/PBase.h"
#include "core/progress/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw::content::castle {
namespace {

class FrameStep : public Component {
public:
    std::function<void()> Step;

private:
    void LateUpdate() override { Step(); }
};

Sprite* AddHand(SceneNode* parent) {
    return AddPicture(parent, "Hand", "guide_hand", {}, Vector2(190));
}

}  // namespace

// The path has to be registered before this, as the mesh is loaded by it.
SceneNode* AddBackdrop(SceneNode* parent, const Backdrop& backdrop, std::string_view shader) {
    return AddMesh(parent, "Backdrop", Resources::Load<Mesh>(backdrop.Path), SharedLook(shader));
}

SceneNode* AddTurnedFrame(SceneNode* part, std::string name) {
    return AddNode(part, std::move(name), kZero, {0, 180, 0});
}

void Illuminate(SceneNode* frame, bool isIndoors) {
    // The light is global, so an active frame writes it anew each time, and of two frames active
    // at once the last to write wins. The direction is turned with the frame, so it keeps its side
    // as the set sees it.
    EachFrame(frame, [frame, isIndoors] {
        const Vector3 towardsLight =
            isIndoors ? Vector3(-0.38f, 0.62f, -0.68f) : Vector3(-0.42f, 0.75f, -0.51f);
        ShaderGlobals::SetVector("_LightDirection", {frame->Rotation() * towardsLight, 0});
        ShaderGlobals::SetColor("_LightColor",
                                isIndoors ? Color{1.05f, 1.01f, 0.96f} : Color{1.02f, 1.01f, 0.98f});
    });
}

SceneNode* AddViewpoint(SceneNode* parent, std::string name, const Vector3& from, const Vector3& at) {
    SceneNode* node = AddNode(parent, std::move(name), from);
    // The two points must differ, or there is no direction to look in.
    node->SetLocalRotation(LookRotation(at - from));
    return node;
}

Camera* AddSetCamera(SceneNode* parent, std::string name, const Vector3& from, const Vector3& at,
                     float fieldOfView) {
    SceneNode* node = AddViewpoint(parent, std::move(name), from, at);
    node->Add<TouchCamera>();
    auto* camera = node->Add<Camera>();
    camera->FieldOfView = fieldOfView;
    camera->Depth = -1;
    camera->Background = kLilac;
    return camera;
}

BoxCollider* AddBox(SceneNode* node, const Vector3& size, const Vector3& center) {
    auto* box = node->Add<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

SceneNode* AddSheet(SceneNode* parent, std::string name, const Vector3& position) {
    return AddBox(AddNode(parent, std::move(name), position), {40, 24, 0.01f})->Node();
}

void EachFrame(SceneNode* node, std::function<void()> step) {
    node->Add<FrameStep>()->Step = std::move(step);
}

void ShowWhile(SceneNode* node, std::function<bool()> condition) {
    node->SetActive(false);
    // The step hangs on the parent, because a node that is switched off gets no steps and could
    // never switch itself on again. The node must therefore have a parent, and must not be
    // destroyed before it.
    EachFrame(node->Parent(), [node, condition = std::move(condition)] { node->SetActive(condition()); });
}

void HintWhile(SceneNode* node, std::function<bool()> condition) {
    ShowWhile(node, [condition = std::move(condition)] {
        return condition() && GameManager::Instance().Pbase->IsSceneTouchEnabled();
    });
}

SceneNode* AddSignboard(SceneNode* parent, std::string name, const Vector3& position) {
    return Place(AddLayer(parent, std::move(name), 0), position, 0, 1.0f / 200);
}

void AddHoppingHand(SceneNode* parent, std::vector<Vector2> spots) {
    constexpr float kSecondsPerSpot = 1.2f;
    constexpr float kTapShare = 0.55f;
    SceneNode* hand = AddHand(parent)->Node();
    EachFrame(hand, [hand, spots = std::move(spots), time = 0.0f]() mutable {
        // The whole part of the time is the spot, the rest the share of its stay. With three
        // spots, time 1.775 means spot 1 and share 0.775, half way from 0.55 to 1: the hand is
        // midway to spot 2 and 24 units up. The list must not be empty, as its size is the divisor
        // below.
        time = Repeat(time + Time::Delta() / kSecondsPerSpot, static_cast<float>(spots.size()));
        const auto spot = static_cast<std::size_t>(time);
        const float share = time - static_cast<float>(spot);
        const float hop = SmoothStep(kTapShare, 1, share);
        const Vector2 place = Mix(spots[spot % spots.size()], spots[(spot + 1) % spots.size()], hop);
        hand->SetLocalPosition({place.x, place.y + 24 * std::sin(hop * kPi), 0});
        // The tap is deepest at share 0.275, where the scale is 0.82, and is over when the hop
        // begins at 0.55.
        hand->SetLocalScale(Vector3(1 - 0.18f * std::sin(InverseLerp(0, kTapShare, share) * kPi)));
    });
}

void AddSlidingHand(SceneNode* parent, std::function<Vector2()> findStart, const Vector2& to) {
    constexpr float kCycle = 3.2f;
    Sprite* hand = AddHand(parent);
    hand->SetAlpha(0);
    EachFrame(hand->Node(), [hand, findStart = std::move(findStart), from = std::optional<Vector2>(), to,
                             time = 0.0f]() mutable {
        // The answer is kept, so the path stays put if the thing moves later.
        if (!from) from = findStart();
        time = Repeat(time + Time::Delta() / kCycle, 1);
        hand->Node()->SetLocalPosition({Mix(*from, to, SmoothStep(0.25f, 0.65f, time)), 0});
        // The hand fades in before the slide begins at 0.25 and out after it ends at 0.65, so the
        // jump back to the start is not seen. The second step has its edges reversed: 1 up to
        // 0.72, 0 from 0.85 on.
        hand->SetAlpha(SmoothStep(0.1f, 0.2f, time) * SmoothStep(0.85f, 0.72f, time));
    });
}

void AddQuestion(SceneNode* parent, const Vector2& at, float phase) {
    SceneNode* mark = AddPicture(parent, "Question", CandySkin(Vector2(72), kGold), at)->Node();
    AddIcon(mark, "IconQuestion", {0, 2}, 46);
    Bob(mark, 6, 1.3f, phase);
}

SceneNode* AddHalo(SceneNode* parent, const Vector3& position, float radius, const Color& color) {
    const Shape glow =
        Lathe({{1, 0}, {0.55f, 0}, {0.25f, 0}, {0, 0}}, 16).TurnX(-90).Paint([color](const Vector3& at) {
            // Alpha falls with the square: full in the middle, 0.5625 of it at radius 0.25, 0.2025
            // at 0.55 and none at the rim.
            const float nearness = std::max(0.0f, 1 - glm::length(at));
            return color.WithAlpha(color.a * nearness * nearness);
        });
    return Pulse(Place(AddShape(parent, "Halo", glow, "Unlit/Transparent"), position, 0, radius), 0.06f, 1.7f,
                 position.x);
}

}  // namespace fw::content::castle
