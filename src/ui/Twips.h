#pragma once

#include <QRect>

// Window layouts are designed in twips; 15 twips make one logical pixel.
namespace ui {

constexpr int twips(int t) {
    return t / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

} // namespace ui
