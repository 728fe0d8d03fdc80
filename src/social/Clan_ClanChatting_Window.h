#pragma once
// The clan board, the second tab of the chat window: the chat of the
// player's clan (UserData::m_MyClanData).  It polls also without a clan
// ("ClanIndex" -1) but sends only for a member.

#include <string>

#include "social/MemberChatBoard.h"

namespace game {

class Clan_ClanChatting_Window : public MemberChatBoard {
public:
    static constexpr int kBlockId = 5800;
    static constexpr const char* kLineFormat = "[F06EAA][길드][-] [{0}] {1}";

    engine::Task REQ_addclanchat(std::string _Message) { return REQ_add(std::move(_Message)); }
    engine::Task REQ_getclanchat() { return REQ_get(); }
    std::string RES_addclanchat(const std::string& _Result, const std::string&) { return RES_add(_Result); }
    std::string RES_getclanchat(const std::string& _Result, const std::string& _text) { return RES_get(_Result, _text); }

    // Builds the board's widgets under the window object (block 5800).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

protected:
    Ids BoardIds() const override { return Ids::Block(kBlockId); }
    const Traits& BoardTraits() const override;
    std::int32_t GroupIndex() const override;
    std::int64_t* TickerNewest() const override;
};

}  // namespace game
