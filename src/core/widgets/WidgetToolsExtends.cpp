/*
 * Builds sprites, buttons and touch blockers, applies fades, tints, depths and atlases to whole
 * subtrees, and moves scroll views. The builders create a child node and attach components to it,
 * with AddSprite serving both AddButton and CloneSprite. The fades walk the tree themselves and
 * stop at inactive nodes, while the other subtree functions collect their widgets in one query.
 * Both scroll motions start by resetting the view, so their distances count from the start of the
 * content.
 */
#include "core/widgets/WidgetToolsExtends.h"

#include "core/basics/GameConst.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace fw::WidgetToolsExtends {
namespace {

const Vector3 kBeyondTheScreen{9999, 9999, 0};
constexpr float kShortestDelay = 0.001f;

}  // namespace

UiRoot* GetActiveUIRoot() {
    const SceneNode* node = GetActiveUIRootSceneNode();
    return node ? node->Get<UiRoot>() : nullptr;
}

SceneNode* GetActiveUIRootSceneNode() {
    return SceneNode::Find(GameConst::UIRootName);
}

SceneNode* AddButton(SceneNode* parent, const Ref<Atlas>& atlas, const std::string& spriteName, int depth,
                     Component* clickTarget, const std::string& clickMethod) {
    const BuildScope whole;
    SceneNode* node = SceneNode::Create(spriteName, parent);
    auto* button = node->Add<Button>();
    const Sprite* sprite = AddSprite(node, atlas, spriteName, depth);
    button->FeedbackTarget = sprite->Node();
    // The collider sits on the button's own node and takes its size from the picture, so the touch
    // area matches the sprite's native size.
    node->Add<BoxCollider>()->SetSize({sprite->NativeSize(), 0});
    if (clickTarget) button->AddClickMessage(clickTarget, clickMethod);
    return node;
}

Sprite* AddSprite(SceneNode* node, const Ref<Atlas>& atlas, const std::string& spriteName, int depth) {
    return Sprite::Create(node, spriteName, depth, atlas);
}

Sprite* CloneSprite(const Sprite* source, SceneNode* parent, int depth) {
    Sprite* copy = AddSprite(parent, source->GetAtlas(), source->SpriteName(), depth);
    copy->Node()->SetName(source->Node()->Name() + "(Clone)");
    // AddSprite gives the picture's own size, so a source that was resized needs its size copied.
    copy->SetSize(source->Size());
    return copy;
}

Widget* AddTouchBlocker(SceneNode* parent, std::string name, int depth) {
    SceneNode* node = SceneNode::Create(std::move(name), parent);
    auto* widget = node->Add<Widget>();
    widget->SetDepth(depth);
    node->Add<BoxCollider>()->SetSize(kBeyondTheScreen);
    return widget;
}

void FadeOutChildren(SceneNode* node, float time, bool stop, bool deactivate, SceneNode* target) {
    if (!node->IsActiveSelf()) return;
    if (auto* widget = node->Get<Widget>()) {
        if (stop) Tweens::Kill(widget);
        const Tween fade = Tweens::Fade(widget, 0, time);
        // The first widget reached takes the request and clears it, so the target is switched off
        // by one fade and not by each of them.
        if (std::exchange(deactivate, false)) {
            // The target may be destroyed while the fade runs, so the callback holds a handle and
            // tests it.
            fade.OnComplete([target = Handle(target)] {
                if (target) target->SetActive(false);
            });
        }
    }
    for (SceneNode* child : node->Children()) {
        // The first child inherits a request that is still open, and its siblings get false. With
        // children A and B under a node without a widget, A gets true and B false.
        FadeOutChildren(child, time, stop, std::exchange(deactivate, false), target);
    }
}

void FadeOutChildren(SceneNode* node, float time, bool stop, bool deactivate) {
    FadeOutChildren(node, time, stop, deactivate, node);
}

void FadeInChildren(SceneNode* node, float time, bool stop, bool activate) {
    if (activate) node->SetActive(true);
    if (!node->IsActiveSelf()) return;
    if (auto* widget = node->Get<Widget>()) {
        if (stop) Tweens::Kill(widget);
        // The fade starts from 0 whatever the alpha was before, and ends at 1, so an earlier
        // partial alpha is not restored.
        widget->SetAlpha(0);
        Tweens::Fade(widget, 1, time);
    }
    for (SceneNode* child : node->Children()) FadeInChildren(child, time, stop, false);
}

void TintToChildren(SceneNode* node, const Color& color, float time) {
    for (Widget* widget : node->GetAllInChildren<Widget>(true)) {
        // Stops every tween of the widget, including a fade still under way, before the tint
        // starts.
        Tweens::Kill(widget);
        Tweens::Tint(widget, color, time);
    }
}

void SetChildrenZOrder(SceneNode* node, int offset) {
    // The offset is added to each depth, so the order within the subtree stays the same and
    // repeated calls add up.
    for (Widget* widget : node->GetAllInChildren<Widget>(true)) widget->SetDepth(widget->Depth() + offset);
}

void ChangeChildrenUISpriteAtlas(SceneNode* node, const Ref<Atlas>& atlas) {
    if (!node) return;
    for (Sprite* sprite : node->GetAllInChildren<Sprite>(true)) {
        // Sprites whose picture is not in the new atlas keep their old one. The atlas itself must
        // not be null.
        if (atlas->Find(sprite->SpriteName())) sprite->SetAtlas(atlas);
    }
}

void ScrollViewAutoScroll(ScrollView* view, float strength, float delay) {
    view->ResetPosition();
    if (view->Direction == ScrollView::Movement::Free) return;
    const Vector3 start = view->Node()->LocalPosition();
    const Vector3 content = view->ContentBounds().Size();
    const bool isHorizontal = view->Direction == ScrollView::Movement::Horizontal;
    // Moves by the full length of the content, which is further than the view can go; the next
    // call brings it back within the bounds, at the far end.
    view->MoveRelative(isHorizontal ? Vector3(-content.x, 0, 0) : Vector3(0, content.y, 0));
    view->RestrictWithinBounds(true);

    // Captures by value, because the timer may run this after the function has returned.
    const auto springBack = [=] { view->SpringTo(start, strength); };
    if (delay > kShortestDelay) {
        // Cancels the timer of an earlier call, which would otherwise spring the view back too
        // soon.
        Tweens::Kill(view->Node());
        Tweens::Timer(view->Node(), delay).SetOwner(view).OnComplete(springBack);
    } else {
        springBack();
    }
}

void MoveScrollView(ScrollView* view, float fraction, float strength) {
    view->ResetPosition();
    if (view->Direction == ScrollView::Movement::Free) return;
    const auto travel = [fraction](float content, float window) {
        // With content 1000 and window 400, a fraction of 0.5 gives 500, while 0.8 gives 800 and
        // is cut to 600, the end. Content that fits the window does not move.
        return content > window ? std::min(content - window, content * fraction) : 0;
    };
    const Vector3 content = view->ContentBounds().Size();
    Vector3 goal = view->Node()->LocalPosition();
    if (view->Direction == ScrollView::Movement::Vertical) {
        goal.y += travel(content.y, view->GetPanel()->Height());
    } else {
        // Later content is reached by moving the view left, hence the minus; in the vertical case
        // it moves up.
        goal.x -= travel(content.x, view->GetPanel()->Width());
    }
    view->SpringTo(goal, strength);
}

}  // namespace fw::WidgetToolsExtends
