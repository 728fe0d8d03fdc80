// The message boxes that quote another player's name, a clan's name or a chat
// line show it as the player typed it: markup in a name reads as text in the
// box and cannot recolour it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "social/ChatData.h"
#include "social/ClanChatLine.h"
#include "social/ClanMemberListSlot.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendListSlot.h"
#include "social/FriendManager.h"
#include "social/SocialFixture.h"
#include "text/Format.h"
#include "union/Union_UnionList_Window.h"
#include "widgets/Label.h"

namespace game {
namespace {

class MessageBoxManager_QuotedNameTest : public SocialFixture {
protected:
    // Puts the component on a new child of the scene root, so a slot's button can be pressed
    // without opening the window that normally lists it.
    template <class Slot>
    Slot& NewSlot() {
        return *client.runtime().sceneRoot().CreateChild("Slot")->AddComponent<Slot>();
    }
};

TEST_F(MessageBoxManager_QuotedNameTest, BoxesQuotingAPlayerShowTheNameAsTyped) {
    // The name holds a colour tag, a closing tag and a bold tag that is never closed. Quoted as
    // raw markup, these would be taken out by StripTags and the comparison below would fail.
    const std::string name = "[ff0000]Eve[-][b]";
    struct Case {
        const char* box;
        std::function<void()> show;  // queues the box quoting `name`
        std::string shown;           // the box text as its label shows it
    };
    // The expected texts are formatted while this array is built, but the boxes are queued only
    // when show runs in the loop. The lambdas capture the name by reference, so it has to outlive
    // the array.
    const Case cases[] = {
        {"106 ban a chat line",
         [&] {
             auto chat = std::make_shared<ChatData>();
             chat->m_UserID = "eve";
             // This line mixes real markup with typed brackets. The colour tags around the channel
             // word are expected to vanish, while the tags inside the player's name have to stay
             // readable.
             chat->m_Message = "[00BFF3][일반][-] [" + name + "] hi";
             auto& line = NewSlot<ClanChatLine>();
             line.SetData(chat);
             line.ClickBanBtn();
         },
         text::Format(Message(ClanChatLine::kBanChatNumber), "[일반] [" + name + "] hi")},
        {"107 expel a clan member",
         [&] {
             auto& slot = NewSlot<ClanMemberListSlot>();
             slot.m_pFriendData.m_UserID = "eve";
             slot.m_pFriendData.m_UserName = name;
             slot.ClickOutMemberBtn();
         },
         text::Format(Message(107), name)},
        {"110 remove a friend",
         [&] {
             auto& slot = NewSlot<FriendListSlot>();
             slot.m_pFriendData.m_UserID = "eve";
             slot.m_pFriendData.m_UserName = name;
             slot.ClickAbandonBtn();
         },
         text::Format(Message(110), name)},
        {"121 friend request sent",
         [&] { Main::m_FriendManager->RES_RequestFriend("1", "eve`" + name + "&"); },
         text::Format(Message(121), name)},
        {"122 friend accepted",
         [&] { Main::m_FriendManager->RES_AddFriend("1", devserver::Reply::JoinRecords({FriendRecord("eve", name)})); },
         text::Format(Message(122), name)},
        {"202 joined a clan",
         [&] {
             // With -1 the player is in no clan, so the record for clan 77 below counts as joining
             // and queues the box.
             user().m_MyClanData.m_ClanIndex = -1;
             // The clan's index comes first and its name second. The name is the field under test,
             // and the rest fill out the record.
             const Fields clan = {"77", name, "4242", "2026-01-02", "3", "250", "4", "master-id", "Boss", "11", "2",
                                  "900", "6", "12", "3", "800", "7", "-1", "Notice", "-1", "0", ""};
             Main::m_Clan_MyClanInfo_Window->RES_myclaninfo("1", devserver::Reply::JoinRecords({clan}));
         },
         text::Format(Message(202), name)},
        {"clan join requested",
         [&] { Main::m_Clan_ClanList_Window->RES_addwantclanmember("1", name + "&"); },
         text::Format("{0} 길드에 가입을 요청하였습니다.", name)},
        {"209 union join requested",
         [&] { Main::m_Union_UnionList_Window->RES_addwantunionmember("1", name + "&"); },
         text::Format(Message(209), name)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Each case starts from an empty queue, so the single box found afterwards can only come
        // from this case's show.
        ClearQueued();
        c.show();
        ASSERT_EQ(Queued().size(), 1u);
        // StripTags yields the text as a label displays it, so the check is on what the player
        // reads and not on how the name was escaped.
        EXPECT_EQ(widgets::Label::StripTags(Queued().front()), c.shown);
    }
}

}  // namespace
}  // namespace game
