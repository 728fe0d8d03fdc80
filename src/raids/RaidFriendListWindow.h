#pragma once
// The raid friend picker: the player's friends with a hero summary who were
// not used for a raid yet, each with name, clan, battle rating, party and a
// check box; at most three are chosen, in the order of choosing.  Its start
// button hands over to the raid window's "startraid".

#include <string>
#include <vector>

#include "social/FriendData.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace game {

class RaidFriendListSlot;

class RaidFriendListWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 7700;
    static constexpr int kStartButtonId = 7703;
    static constexpr int kCloseButtonId = 7704;
    static constexpr int kScrollViewId = 7705;
    static constexpr int kGridId = 7706;
    static constexpr int kRowTemplateId = 7799;
    static constexpr std::size_t kMaxSelectedFriends = 3;

    PooledRowList m_Rows;
    // The friends already used for raids, as the server last sent them.
    std::vector<std::string> m_RaidUsedFriendList;
    // The chosen friends, in the order of choosing.
    std::vector<FriendData> m_SelectedFriendList;
    // The friends are fetched from the server on the first opening only.
    bool m_CallOnce = true;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;

    void GetFriendList();
    engine::Task Req_Info();
    // A row's check box changed (its new state already shown).
    void ClickCheckbtn(RaidFriendListSlot* _Slot);
    void ClickStartRaidBtn();
    // Each chosen friend's id followed by ","; the empty text for none.
    std::string GetCurUsedFriendListString() const;
    // Items of one character are no ids and are dropped.
    void UpdateRaidUsedFriendList(const std::string& _List);
    bool isUsedFriendID(const std::string& _UserID) const;
    bool isSelectedFriend(const std::string& _UserID) const;

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickStartRaidBtn", &RaidFriendListWindow::ClickStartRaidBtn),
                engine::Method("Req_Info", &RaidFriendListWindow::Req_Info))

protected:
    void OnInitGUI() override;
};

}  // namespace game
