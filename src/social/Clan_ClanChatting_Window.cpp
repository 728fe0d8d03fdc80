/*
 * Supplies the shared member chat board with what is particular to the clan: the widget block, the
 * two commands, the group key sent with them and the ticker's time mark. These overrides only
 * answer the base class, which runs the chat itself.
 */
#include "social/Clan_ClanChatting_Window.h"

#include "core/Main.h"
#include "data/UserData.h"
#include "social/RealtimeChatting_Window.h"

namespace game {

engine::SceneObject* Clan_ClanChatting_Window::BuildWidgets(engine::SceneObject& windowObject) {
    return BuildBoard(windowObject, "ClanChattingPanel", Ids::Block(kBlockId));
}

const MemberChatBoard::Traits& Clan_ClanChatting_Window::BoardTraits() const {
    static constexpr Traits traits{"addclanchat", "getclanchat", "ClanIndex", kLineFormat,
                                   ChatRecordReader::Owner::ClanIndex};
    return traits;
}

std::int32_t Clan_ClanChatting_Window::GroupIndex() const {
    return Main::m_UserData ? Main::m_UserData->m_MyClanData.m_ClanIndex : -1;
}

// Null while no ticker window exists, so test it before use.
std::int64_t* Clan_ClanChatting_Window::TickerNewest() const {
    RealtimeChatting_Window* ticker = Main::m_RealtimeChatting_Window;
    return ticker ? &ticker->m_LastClanMessageTime : nullptr;
}

}  // namespace game
