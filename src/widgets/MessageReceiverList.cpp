#include "widgets/MessageReceiverList.h"

#include "engine/SceneObject.h"

namespace widgets {

void MessageReceiverList::Add(engine::SceneObject* target, std::string method) {
    m_receivers.push_back({target, std::move(method)});
}

void MessageReceiverList::Send(const engine::MessageArg& arg) const {
    // A receiver may add receivers; send to the ones present now.
    auto receivers = m_receivers;
    for (const auto& r : receivers)
        if (engine::SceneObject* target = r.target.get()) target->SendMessage(r.method, arg);
}

}  // namespace widgets
