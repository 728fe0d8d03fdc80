/*
 * Fits the shared member chat board to union chat by supplying its widgets, commands, index key
 * and the player's union index.
 */
#include "social/UnionChatting_Window.h"

#include "core/Main.h"
#include "data/UserData.h"

namespace game {

engine::SceneObject* UnionChatting_Window::BuildWidgets(engine::SceneObject& windowObject) {
    return BuildBoard(windowObject, "UnionChattingPanel", Ids::Block(kBlockId));
}

const MemberChatBoard::Traits& UnionChatting_Window::BoardTraits() const {
    // Static because the caller receives a reference that must outlive this call.
    static constexpr Traits traits{"addunionchat", "getunionchat", "UnionIndex", kLineFormat,
                                   ChatRecordReader::Owner::UnionIndex};
    return traits;
}

std::int32_t UnionChatting_Window::GroupIndex() const {
    // Without user data the index is -1.
    return Main::m_UserData ? Main::m_UserData->m_MyUnionData.m_UnionIndex : -1;
}

}  // namespace game
