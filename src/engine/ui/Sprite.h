#pragma once

#include "engine/ui/Widget.h"

namespace fw {

class Atlas;
struct AtlasSprite;

/// Which part of a sprite its fill amount leaves showing.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Shows one picture of an atlas, stretched to the widget's size; sliced when the picture has a border.
class Sprite : public Widget {
public:
    /// A new child of `parent`, named like the picture and of its size. Null stands for the default atlas.
    static Sprite* Create(SceneNode* parent, const std::string& spriteName, int depth = 0,
                          Ref<Atlas> atlas = nullptr);

    /// The default atlas unless another was set. Set it before the name.
    const Ref<Atlas>& GetAtlas() const;
    void SetAtlas(Ref<Atlas> atlas);

    /// An empty name shows nothing; an unknown one is reported as missing. The size stays as it is.
    const std::string& SpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name);

    /// In [0, 1]. The round directions start at the top.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { mFillAmount = Clamp01(amount); }
    FillDirection Fill = FillDirection::LeftToRight;

    bool FlipX = false;
    bool FlipY = false;

    Vector2 NativeSize() const override;
    void Paint(Canvas& canvas) const override;

private:
    const AtlasSprite* Picture() const;
    void ReportIfMissing() const;

    Ref<Atlas> mAtlas;
    std::string mSpriteName;
    float mFillAmount = 1;
};

}  // namespace fw
