#pragma once
// One friend row of the raid friend picker: the friend's party (up to four
// heroes), name, clan or union name, battle rating and the check box.

#include <array>

#include "engine/Component.h"
#include "social/FriendData.h"

namespace widgets {
class Label;
class Toggle;
}  // namespace widgets

namespace game {

class RaidFriendListSlot : public engine::Component {
public:
    bool m_isUse = false;
    std::array<engine::SceneObject*, 4> m_FriendMasterCharSlot{};
    widgets::Label* m_FriendNameLabel = nullptr;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_BattleRatingLabel = nullptr;
    widgets::Toggle* m_CheckBox = nullptr;
    FriendData m_pFriendData;

    // Draws the row; every hero card the friend's party does not fill is
    // emptied, so a reused row never keeps an earlier friend's heroes.  The box
    // shows whether the friend is chosen.
    void SetData(const FriendData& _Data, bool _Checked = false);
    // The check box changed: the picker takes or drops the friend.
    void ClickCheckBtn();
    // Sets the box without telling the picker.
    void SetChecked(bool _Checked);

    static void BuildRow(engine::SceneObject& row);

private:
    bool m_Drawing = false;
};

}  // namespace game
