// Small value types shared by the engine: a point and a rectangle of any
// number type (input devices, logical inputs, sprite frames).
// Header only; plain aggregates with no invariants.
#pragma once

namespace Orvex {

template <class T>
struct Point {
    T x{};
    T y{};
    Point() {}
    Point(T px, T py) : x(px), y(py) {}
};

template <class T>
struct Rectangle {
    T x{};
    T y{};
    T width{};
    T height{};
    Rectangle() {}
    Rectangle(T px, T py, T w, T h) : x(px), y(py), width(w), height(h) {}
};

}  // namespace Orvex
