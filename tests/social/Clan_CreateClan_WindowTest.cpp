/*
 * Covers the popup that founds a clan: names refused before any request, the changes a created
 * clan brings and what a refusal leaves alone. The fixture opens the popup in its constructor, and
 * TypeAndCreate enters a name, taps the button and waits for the client to be idle. Success stores
 * the new clan index and gold, closes the popup and shows the clan info window.
 */
#include "social/Clan_CreateClan_Window.h"

#include <gtest/gtest.h>

#include "social/ClanScene.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "ui/CommonFuctions.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class Clan_CreateClan_WindowTest : public ::testing::Test {
protected:
    Clan_CreateClan_WindowTest() { window().OpenWindow(); }
    Clan_CreateClan_Window& window() { return *Main::m_Clan_CreateClan_Window; }
    void TypeAndCreate(const std::string& name) {
        window().m_ClanNameInput->SetValue(name);
        ASSERT_TRUE(scene.client.Tap(Clan_CreateClan_Window::kCreateButtonId));
        ASSERT_TRUE(scene.client.StepUntilIdle());
    }

    clantest::ClanScene scene;
};

TEST_F(Clan_CreateClan_WindowTest, RefusedNamesSendNothing) {
    // Calling front() on an empty vector is undefined, so the list is checked first.
    ASSERT_FALSE(CommonFuctions::BadmentList().empty());
    const std::string bad = CommonFuctions::BadmentList().front();
    struct Case {
        std::string name;
        bool box;
    };
    // An empty name is ignored without a box. The listed word is wrapped in x and y to show that
    // it is also found inside a longer name. The characters & and ` separate records and fields in
    // server bodies, so a name must not contain them.
    const Case cases[] = {{"", false}, {"x" + bad + "y", true}, {"A&B", true}, {"A`B", true}};
    for (const Case& c : cases) {
        scene.ClearQueue();
        TypeAndCreate(c.name);
        EXPECT_TRUE(scene.Sent("createclan").empty()) << c.name;
        EXPECT_EQ(scene.Queued(), c.box ? std::vector<std::string>{NumberedMessage::Text(129)}
                                        : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(Clan_CreateClan_WindowTest, ACreatedClanClosesThePopupAndFetchesTheClan) {
    scene.client.server().Handle("createclan", [](const devserver::ServerRequest&) {
        // The record holds the new clan's index and the player's gold. The gold is a total that
        // replaces the old value, not an amount to subtract.
        return devserver::Reply::Records("1", {{"321", "4000000"}});
    });
    TypeAndCreate("Wolves");
    ASSERT_EQ(scene.Sent("createclan").size(), 1u);
    const devserver::ServerRequest sent = scene.Sent("createclan")[0];
    EXPECT_EQ(sent.keys(), (std::vector<std::string>{"select", "UserID", "UserNickName", "ClanName", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent.Value("UserNickName"), "Hero");
    EXPECT_EQ(sent.Value("ClanName"), "Wolves");

    EXPECT_EQ(scene.myClan().m_ClanIndex, 321);
    EXPECT_EQ(scene.client.userData().m_GoldController->GetValue(), 4000000);
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_TRUE(Main::m_Clan_MyClanInfo_Window->m_isVisible);
    EXPECT_EQ(scene.Queued().front(), NumberedMessage::Text(154));
    // The opening of the tab and the extra refresh both ask for the new clan.
    ASSERT_TRUE(scene.client.StepUntil([&] { return scene.Sent("myclaninfo").size() == 2; }));
    const auto refreshes = scene.Sent("myclaninfo");
    ASSERT_EQ(refreshes.size(), 2u);
    // The last refresh already carries 321, so the new index must be stored before that request is
    // built.
    EXPECT_EQ(refreshes[1].Value("ClanIndex"), "321");
}

TEST_F(Clan_CreateClan_WindowTest, ARefusalKeepsThePopupAndTheName) {
    window().m_ClanNameInput->SetValue("Wolves");
    window().RES_createclan("4", "");
    EXPECT_TRUE(window().m_isVisible);
    EXPECT_EQ(window().m_ClanNameInput->value(), "Wolves");
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(153)});
    // The index abc does not parse, so the whole answer is refused: the player stays without a
    // clan, at index -1, and the popup remains open.
    EXPECT_EQ(window().RES_createclan("1", "abc`5&"), "0");
    EXPECT_EQ(scene.myClan().m_ClanIndex, -1);
    EXPECT_TRUE(window().m_isVisible);
}

}  // namespace
}  // namespace game
