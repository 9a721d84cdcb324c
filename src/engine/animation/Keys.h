#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace fw {

/// A value that changes with time, given by keys in rising order. Before the first key and after the last
/// it stands still; two keys at one time make a jump.
///
///     Keys<float>{{0, 0}, {0.2f, 1, Ease::OutBack}, {1, 0}}
template <class T>
class Keys {
public:
    struct Key {
        float Time = 0;
        T Value = {};
        /// How the value comes here from the key before.
        Ease Approach = Ease::Linear;
    };

    Keys() = default;
    Keys(std::initializer_list<Key> keys) : mKeys(keys) {}
    explicit Keys(std::vector<Key> keys) : mKeys(std::move(keys)) {}

    const std::vector<Key>& All() const { return mKeys; }
    bool IsEmpty() const { return mKeys.empty(); }

    T operator()(float time) const {
        if (mKeys.empty()) return T{};
        if (time < mKeys.front().Time) return mKeys.front().Value;
        for (std::size_t i = 1; i < mKeys.size(); ++i) {
            const Key& from = mKeys[i - 1];
            const Key& to = mKeys[i];
            if (time < to.Time)
                return Mix(from.Value, to.Value,
                           Evaluate(to.Approach, InverseLerp(from.Time, to.Time, time)));
        }
        return mKeys.back().Value;
    }

private:
    std::vector<Key> mKeys;
};

}  // namespace fw
