#pragma once
// A texture widget: one whole picture, named, with the widget colour and alpha.

#include <string>

#include "widgets/Widget.h"

namespace widgets {

class Texture : public Widget {
public:
    const std::string& textureName() const { return m_textureName; }
    void SetTextureName(std::string name) { m_textureName = std::move(name); }

private:
    std::string m_textureName;
};

}  // namespace widgets
