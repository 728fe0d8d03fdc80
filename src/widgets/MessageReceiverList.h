#pragma once
// An ordered list of (target object, method name) pairs that a widget notifies
// by message: Send delivers the message with its argument to every target that
// still exists, in the order added.  A target without the method does nothing.

#include <string>
#include <vector>

#include "engine/Message.h"
#include "widgets/ObjectRef.h"

namespace widgets {

class MessageReceiverList {
public:
    void Add(engine::SceneObject* target, std::string method);
    void Clear() { m_receivers.clear(); }
    std::size_t size() const { return m_receivers.size(); }
    void Send(const engine::MessageArg& arg) const;

private:
    struct Receiver {
        ObjectRef target;
        std::string method;
    };
    std::vector<Receiver> m_receivers;
};

}  // namespace widgets
