/*
 * Paints an atlas picture as a grid of three by three cells, whose outer cells hold the picture's
 * border. Paint picks one scale for the margins, fetches the picture at the matching density, and
 * pairs the slice lines in the widget with those in the texture. A partial fill paints the same
 * grid once for each region, cut by that region's half planes.
 */
#include "engine/ui/Sprite.h"

#include "engine/scene/SceneNode.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/drawing/Pages.h"

namespace fw {
namespace {

/// A picture stretched further than this is a plain wash, which needs no more pixels.
constexpr float kMostStretch = 4;

/// The regions that a fill leaves showing, each as the cuts that bound it.
std::vector<std::vector<HalfPlane>> FilledRegions(const Rect& area, FillDirection direction, float amount) {
    const Vector2 size(area.width, area.height);
    // Each cut is a point and a direction towards the side that stays. For LeftToRight at 0.25 on
    // a width of 100, the point lies 25 from the left and the direction leads left.
    const Vector2 fromLow = area.Min() + size * amount;
    const Vector2 fromHigh = area.Max() - size * amount;
    switch (direction) {
        case FillDirection::LeftToRight: return {{{fromLow, {-1, 0}}}};
        case FillDirection::RightToLeft: return {{{fromHigh, {1, 0}}}};
        case FillDirection::BottomToTop: return {{{fromLow, {0, -1}}}};
        case FillDirection::TopToBottom: return {{{fromHigh, {0, 1}}}};
        case FillDirection::Clockwise:
        case FillDirection::CounterClockwise: break;
    }
    // The round fill starts at the top, with the right half when clockwise and the left half
    // otherwise.
    const float side = direction == FillDirection::Clockwise ? 1 : -1;
    const HalfPlane firstHalf{area.Center(), {side, 0}};
    const HalfPlane secondHalf{area.Center(), {-side, 0}};
    // The cut follows a hand turning from the top. Dividing by the size measures the angle as if
    // the area were square, so at 0.125 the hand meets the corner whatever the proportions.
    const HalfPlane behindHand{area.Center(),
                               Vector2(-side * std::cos(amount * kTau), std::sin(amount * kTau)) / size};
    // Cuts of one region only narrow each other, so a fill beyond a half needs two regions.
    // Clockwise at 0.75 gives the whole right half, then the lower part of the left one.
    if (amount <= 0.5f) return {{firstHalf, behindHand}};
    return {{firstHalf}, {secondHalf, behindHand}};
}

/// How much the margins are scaled, all alike so that corners stay round: with the picture where it is
/// sliced one way only, and down where they would not fit.
float MarginScale(const AtlasSprite& picture, const Vector2& size) {
    const Vector2 margins(picture.Border.Left + picture.Border.Right,
                          picture.Border.Top + picture.Border.Bottom);
    const Vector2 stretch = size / picture.Size;
    // Without margins the scale only sets the density asked of the picture, hence the cap.
    if (margins == Vector2(0)) return std::min({stretch.x, stretch.y, kMostStretch});
    // A 30 by 20 picture with side margins of 10, drawn 200 by 40, doubles them to 20 as its
    // height doubles. Drawn 30 by 40, it is held to 30 / 20 = 1.5, so the margins of 15 just meet.
    float scale = margins.y == 0 ? stretch.y : margins.x == 0 ? stretch.x : 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (margins[axis] > 0) scale = std::min(scale, size[axis] / margins[axis]);
    }
    return scale;
}

/// The four lines of the slices along one axis, in the widget and as fractions of the picture.
struct Slices {
    Slices(float from, float to, float lowMargin, float highMargin, float nativeSize, float scale,
           bool flip) {
        // Flipping swaps the margins and then mirrors the fractions. With margins 10 and 20 on a
        // picture 100 wide, the fractions become 1, 0.8, 0.1, 0, so the 20 wide end comes first
        // and is drawn backwards.
        if (flip) std::swap(lowMargin, highMargin);
        Places = {from, from + lowMargin * scale, to - highMargin * scale, to};
        Fractions = {0, lowMargin / nativeSize, 1 - highMargin / nativeSize, 1};
        if (flip) Fractions = 1.0f - Fractions;
    }

    Vector4 Places;
    Vector4 Fractions;
};

Rect Cell(const Vector4& xs, const Vector4& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

Sprite* Sprite::Create(SceneNode* parent, const std::string& spriteName, int depth, Ref<Atlas> atlas) {
    Sprite* sprite = SceneNode::Create(spriteName, parent)->Add<Sprite>();
    // The atlas goes first because setting a name looks it up at once, and the native size comes
    // last because it depends on the picture found.
    sprite->SetAtlas(std::move(atlas));
    sprite->SetSpriteName(spriteName);
    sprite->SetDepth(depth);
    sprite->UseNativeSize();
    return sprite;
}

const Ref<Atlas>& Sprite::GetAtlas() const {
    return mAtlas ? mAtlas : Atlas::Default();
}

void Sprite::SetAtlas(Ref<Atlas> atlas) {
    mAtlas = std::move(atlas);
    ReportIfMissing();
}

void Sprite::SetSpriteName(std::string name) {
    mSpriteName = std::move(name);
    ReportIfMissing();
}

Vector2 Sprite::NativeSize() const {
    const AtlasSprite* picture = Picture();
    return picture ? picture->Size : Size();
}

void Sprite::Paint(Canvas& canvas) const {
    const AtlasSprite* picture = Picture();
    if (!picture || mFillAmount <= 0 || Width() <= 0 || Height() <= 0) return;
    const float scale = MarginScale(*picture, Size());
    const TexturePart whole = Pages::SpritePicture(*picture, canvas.Current.Density * scale);
    if (!whole.Page) return;

    const Rect area = LocalRect();
    const SliceBorder& border = picture->Border;
    const Slices across(area.x, area.Max().x, border.Left, border.Right, picture->Size.x, scale, FlipX);
    const Slices up(area.y, area.Max().y, border.Bottom, border.Top, picture->Size.y, scale, FlipY);
    const Vector4 us = whole.Uv.x + across.Fractions * whole.Uv.width;
    const Vector4 vs = whole.Uv.y + up.Fractions * whole.Uv.height;
    const auto paintWithin = [&](std::span<const HalfPlane> cuts) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Without a border the outer cells have no width or no height, and the middle one
                // covers the whole area.
                canvas.Add(Cell(across.Places, up.Places, column, row),
                           {whole.Page, Cell(us, vs, column, row)}, OpaqueTint(), cuts);
            }
        }
    };
    if (mFillAmount >= 1) return paintWithin({});
    for (const std::vector<HalfPlane>& cuts : FilledRegions(area, Fill, mFillAmount)) paintWithin(cuts);
}

const AtlasSprite* Sprite::Picture() const {
    return GetAtlas()->Find(mSpriteName);
}

void Sprite::ReportIfMissing() const {
    if (!mSpriteName.empty() && !Picture()) Resources::ReportMissing("sprites/" + mSpriteName);
}

}  // namespace fw
