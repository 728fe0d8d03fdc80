#pragma once
// A pair of grid integers.

namespace game {

struct Point2D {
    Point2D(int _X, int _Y) : _mX(_X), _mY(_Y) {}
    int _mX;
    int _mY;
};

}  // namespace game
