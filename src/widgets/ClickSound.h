#pragma once
// The click sound of a button: on every tap of the button on its object it
// hands its clip name to the click-sound hook of the nearest UIRoot above it.
// Without a root or hook nothing plays.

#include <string>

#include "engine/Component.h"

namespace widgets {

class ClickSound : public engine::Component {
public:
    ClickSound() = default;
    explicit ClickSound(std::string clipName) : m_clipName(std::move(clipName)) {}

    const std::string& clipName() const { return m_clipName; }
    void SetClipName(std::string name) { m_clipName = std::move(name); }

    GC_MESSAGES(engine::Component, engine::Method("OnClick", &ClickSound::OnClick))

private:
    void OnClick();

    std::string m_clipName;
};

}  // namespace widgets
