/*
 * Passes the clip name to the nearest root's hook, looked up per tap, unless disabled or unnamed.
 */
#include "widgets/ClickSound.h"

#include "engine/SceneObject.h"
#include "widgets/UIRoot.h"

namespace widgets {

void ClickSound::OnClick() {
    if (!enabled() || m_clipName.empty()) return;
    UIRoot* root = UIRoot::FindNearest(gameObject());
    if (root != nullptr && root->clickSoundHook()) root->clickSoundHook()(m_clipName);
}

}  // namespace widgets
