#pragma once
// Base of the drawable widgets (label, sprite, texture): colour with its alpha,
// depth inside the panel, and size in pixels.  Nothing is drawn; the state is
// what the game reads and writes.

#include "engine/Component.h"
#include "engine/Math.h"

namespace widgets {

class Widget : public engine::Component {
public:
    const engine::Color& color() const { return m_color; }
    void SetColor(const engine::Color& color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    int depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    void SetWidth(int width) { m_width = width < 2 ? 2 : width; }
    void SetHeight(int height) { m_height = height < 2 ? 2 : height; }
    void SetDimensions(int width, int height) {
        SetWidth(width);
        SetHeight(height);
    }

private:
    engine::Color m_color = engine::Color::White();
    int m_depth = 0;
    int m_width = 100;
    int m_height = 100;
};

}  // namespace widgets
