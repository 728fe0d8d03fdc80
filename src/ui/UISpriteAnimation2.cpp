/*
 * Steps a sprite through a sorted list of atlas names at a fixed rate. Update gathers elapsed time
 * and moves the index, and ShowFrame puts the name at that index on the sprite. The list is a copy
 * made at start and on a prefix change, so a changed atlas needs another RebuildSpriteList.
 */
#include "ui/UISpriteAnimation2.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Split.h"
#include "widgets/Atlas.h"
#include "widgets/Sprite.h"

namespace game {

void UISpriteAnimation2::setNamePrefix(const std::string& prefix) {
    if (mPrefix == prefix) return;
    mPrefix = prefix;
    RebuildSpriteList();
}

void UISpriteAnimation2::RebuildSpriteList() {
    if (mSprite == nullptr) mSprite = gameObject().GetComponent<widgets::Sprite>();
    mSpriteNames.clear();
    if (mSprite == nullptr || mSprite->atlas() == nullptr) return;
    for (const widgets::AtlasSprite& sprite : mSprite->atlas()->sprites())
        if (mPrefix.empty() || text::StartsWith(sprite.name, mPrefix)) mSpriteNames.push_back(sprite.name);
    // Names sort as text: "run10" comes before "run2", so frame numbers need leading zeros to play
    // in order.
    std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

void UISpriteAnimation2::Reset() {
    mActive = true;
    mIndex = 0;
    m_LeftLoopDelayime = 0;
    ShowFrame();
}

void UISpriteAnimation2::Start() { RebuildSpriteList(); }

void UISpriteAnimation2::OnEnable() {
    if (m_OnEnableActive) Reset();
}

void UISpriteAnimation2::Update() {
    const float delta = runtime().time().deltaTime;
    if (m_LoopDelay != 0) {
        m_LeftLoopDelayime -= delta;
        if (m_LeftLoopDelayime > 0) return;
    }
    if (!mActive || frames() < 2 || mFPS <= 0) return;
    mDelta += delta;
    const float frameSeconds = 1.0f / static_cast<float>(mFPS);
    // At most one frame per update. At 30 fps a 0.1 s update advances one frame and carries about
    // 0.067 s over.
    if (!(mDelta > frameSeconds)) return;
    mDelta -= frameSeconds;
    if (++mIndex >= frames()) {
        mIndex = 0;
        // Without looping this turns false and skips the ShowFrame below, so the last frame stays
        // visible although the index is 0.
        mActive = mLoop;
        m_LeftLoopDelayime = m_LoopDelay;
        if (m_AnimationEndDisable) gameObject().SetActive(false);
    }
    if (mActive) ShowFrame();
}

void UISpriteAnimation2::ShowFrame() {
    if (mSprite == nullptr || mIndex < 0 || mIndex >= frames()) return;
    mSprite->SetSpriteName(mSpriteNames[static_cast<std::size_t>(mIndex)]);
}

}  // namespace game
