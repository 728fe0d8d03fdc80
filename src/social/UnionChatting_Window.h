#pragma once
// The union board, the third tab of the chat window: the chat of the union
// the player's clan belongs to (UserData::m_MyUnionData).  The twin of the
// clan board; the live ticker has no union poll, so it shares no time.

#include <string>

#include "social/MemberChatBoard.h"

namespace game {

class UnionChatting_Window : public MemberChatBoard {
public:
    static constexpr int kBlockId = 17000;
    static constexpr const char* kLineFormat = "[0076A3][연맹][-] [{0}] {1}";

    engine::Task REQ_addunionchat(std::string _Message) { return REQ_add(std::move(_Message)); }
    engine::Task REQ_getunionchat() { return REQ_get(); }
    std::string RES_addunionchat(const std::string& _Result, const std::string&) { return RES_add(_Result); }
    std::string RES_getunionchat(const std::string& _Result, const std::string& _text) { return RES_get(_Result, _text); }

    // Builds the board's widgets under the window object (block 17000).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

protected:
    Ids BoardIds() const override { return Ids::Block(kBlockId); }
    const Traits& BoardTraits() const override;
    std::int32_t GroupIndex() const override;
};

}  // namespace game
