#pragma once
// A frame-by-frame sprite animation over the sprites of an atlas whose names
// start with a prefix (all of them for an empty prefix), in sorted order, with
// a pause after each pass.  A pass that ends wraps to the first frame; without
// looping the animation then stops on its last frame.  Optionally the object
// switches itself off at the end of a pass, or restarts whenever it is shown.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace widgets {
class Sprite;
}

namespace game {

class UISpriteAnimation2 : public engine::Component {
public:
    int mFPS = 30;
    std::string mPrefix;
    bool mLoop = true;
    float m_LoopDelay = 0;
    float m_LeftLoopDelayime = 0;
    bool m_AnimationEndDisable = false;
    bool m_OnEnableActive = false;
    widgets::Sprite* mSprite = nullptr;
    float mDelta = 0;
    int mIndex = 0;
    bool mActive = true;
    std::vector<std::string> mSpriteNames;
    bool m_MakeFixelPerfect = true;  // not used

    int frames() const { return static_cast<int>(mSpriteNames.size()); }
    int framesPerSecond() const { return mFPS; }
    void setFramesPerSecond(int fps) { mFPS = fps; }
    const std::string& namePrefix() const { return mPrefix; }
    // A different prefix rebuilds the frame list.
    void setNamePrefix(const std::string& prefix);
    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    bool isPlaying() const { return mActive; }

    // Takes the sprite of the object when none is set and refills the frame
    // list from its atlas.
    void RebuildSpriteList();
    // Plays again from the first frame, without a pause.
    void Reset();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowFrame();
};

}  // namespace game
