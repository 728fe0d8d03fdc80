#pragma once
// Sends a message by method name to a target object on every tap of the button
// on its object (one sender per binding).  The message carries no argument.
// A target without that method, or a target that no longer exists, does nothing.

#include <string>

#include "engine/Component.h"
#include "widgets/ObjectRef.h"

namespace widgets {

class ClickMessageSender : public engine::Component {
public:
    ClickMessageSender() = default;
    ClickMessageSender(engine::SceneObject* target, std::string functionName)
        : m_target(target), m_functionName(std::move(functionName)) {}

    engine::SceneObject* target() const { return m_target.get(); }
    void SetTarget(engine::SceneObject* target) { m_target = target; }
    const std::string& functionName() const { return m_functionName; }
    void SetFunctionName(std::string name) { m_functionName = std::move(name); }

    GC_MESSAGES(engine::Component, engine::Method("OnClick", &ClickMessageSender::OnClick))

private:
    void OnClick();

    ObjectRef m_target;
    std::string m_functionName;
};

}  // namespace widgets
