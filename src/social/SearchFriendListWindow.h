#pragma once
// The friend search window (Main::m_SearchFriendListWindow): recommended
// players on opening, players by nickname from its search button, both shown
// as friend cards whose request button asks them to become friends.

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "social/FriendData.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace widgets {
class TextInput;
}

namespace game {

class SearchFriendListWindow : public WindowBase {
public:
    static constexpr int kPanelId = 2400;
    static constexpr int kNameInputId = 2402;
    static constexpr int kCloseButtonId = 2403;
    static constexpr int kSearchButtonId = 2404;
    static constexpr int kScrollViewId = 2405;
    static constexpr int kGridId = 2406;
    static constexpr int kRowTemplateId = 2499;
    // The bad-word message: a search text with an answer separator is refused with it.
    static constexpr int kUnsendableTextNumber = 129;

    static void BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void ClickSearchFriendBtn();
    void RemoveList(const std::string& _UserID);

    engine::Task REQ_SearchFriend(std::string _FriendName);
    SendGuard m_SendGuard;  // the intents under way: a search (with its text) and the recommendations
    engine::Task REQ_getrecommandfriendlist();
    std::string RES_getrecommandfriendlist(const std::string& _Result, const std::string& _text);
    std::string RES_SearchFriend(const std::string& _Result, const std::string& _text);

    widgets::TextInput* m_SearchFriendNameInput = nullptr;
    std::vector<FriendData> m_SearchedFriendList;
    PooledRowList m_List;

    GC_MESSAGES(WindowBase, engine::Method("ClickSearchFriendBtn", &SearchFriendListWindow::ClickSearchFriendBtn))

protected:
    void OnInitGUI() override;

private:
    // Both answers: "-2" empties the results, "1" replaces them.
    std::string ApplyResults(const char* command, const std::string& _Result, const std::string& _text);
};

}  // namespace game
