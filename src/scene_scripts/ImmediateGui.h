#pragma once
// An immediate-mode debug panel, drawn anew every frame: each call draws one
// element and answers the user's input on it (a button's click this frame, a
// selection grid's chosen index, a slider's value, a toggle's state).
// Rectangles are in pixels from the top left corner of the current group.
// The program supplies a drawing implementation; tests script the answers.

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;

    virtual void BeginGroup(const GuiRect& rect) = 0;
    virtual void EndGroup() = 0;
    virtual void Box(const GuiRect& rect, std::string_view text) = 0;
    virtual bool Button(const GuiRect& rect, std::string_view text) = 0;
    virtual void Label(const GuiRect& rect, std::string_view text) = 0;
    virtual int SelectionGrid(const GuiRect& rect, int selected, const std::vector<std::string>& texts,
                              int columns) = 0;
    virtual float HorizontalSlider(const GuiRect& rect, float value, float min, float max) = 0;
    virtual bool Toggle(const GuiRect& rect, bool value, std::string_view text) = 0;
};

}  // namespace game
