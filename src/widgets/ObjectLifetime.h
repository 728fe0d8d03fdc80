#pragma once
// A component that lets other code hold a weak reference to its object
// (see ObjectRef).  It is added on demand; the token it hands out expires when
// the object is destroyed.

#include <memory>

#include "engine/Component.h"

namespace widgets {

class ObjectLifetime : public engine::Component {
public:
    ObjectLifetime() : m_token(std::make_shared<char>(0)) {}
    ~ObjectLifetime() override { m_token.reset(); }

    void OnDestroy() override { m_token.reset(); }

    std::weak_ptr<void> token() const { return m_token; }

    // The lifetime component of the object, added when it has none yet.
    static ObjectLifetime& Of(engine::SceneObject& object);

private:
    std::shared_ptr<char> m_token;
};

}  // namespace widgets
