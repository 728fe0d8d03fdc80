/*
 * Forwards a tap, unless disabled or unnamed; the target is looked up at each tap.
 */
#include "widgets/ClickMessageSender.h"

#include "engine/SceneObject.h"

namespace widgets {

void ClickMessageSender::OnClick() {
    if (!enabled() || m_functionName.empty()) return;
    if (engine::SceneObject* target = m_target.get()) target->SendMessage(m_functionName);
}

}  // namespace widgets
