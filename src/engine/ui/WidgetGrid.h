#pragma once

#include "engine/ui/Widget.h"

namespace fw {

/// Lines up the switched-on children of its node, when it starts and whenever it is asked to.
class WidgetGrid : public Component {
public:
    /// Rows fill from left to right and follow each other downwards; columns fill downwards.
    enum class Arrangement { Rows, Columns };

    Arrangement Layout = Arrangement::Rows;
    Vector2 CellSize{100, 100};
    /// 0 keeps all in one line.
    int MaxPerLine = 0;
    /// Which of the cells' centres lies on the node.
    Side Pivot = Side::TopLeft;
    /// Otherwise they go in child order.
    bool SortByName = false;
    /// After the first time, children glide to their cells on a PositionSpring.
    bool AnimateSmoothly = false;

    void Reposition();

protected:
    void Start() override;

private:
    bool mHasStarted = false;
};

/// Draws its node towards a local position, in real time, and disables itself on arrival.
class PositionSpring : public Component {
public:
    static PositionSpring* Begin(SceneNode* node, const Vector3& target, float strength);

    Vector3 Target;
    float Strength = 10;

private:
    void Update() override;
};

/// Where a spring is one frame later. The distance left shrinks by the factor e in 1 / `strength` seconds,
/// and the last fraction of a unit is taken at once.
Vector3 SpringStep(const Vector3& from, const Vector3& to, float strength);

}  // namespace fw
