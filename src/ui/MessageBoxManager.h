#pragma once
// The client's one message box: a panel with a text and either one OK button
// or a Yes and a No button.  Features queue messages (Add_Message); the box
// shows them one at a time, oldest first, at most one new box per frame.
// A confirmation stores its context in a field of the manager before it
// queues its box; Yes (or OK) runs the action of the message's kind, which
// reads that field.

#include <deque>
#include <string>

#include "ui/WindowBase.h"
#include "widgets/ComponentRef.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class FarmSlot;
class RuneExplainSlot;
struct RaidBossTable;
struct RuneTable;
struct StageStateTable;

enum class GameMessageType : int {
    NorMessage = 0,
    ExitGame = 1,
    ExitApp = 2,
    UpdateApp = 3,
    LogBridgeAttackCntReset = 4,
    DeleteFriend = 5,
    DeleteMember = 6,
    EnterStage = 7,
    EnterRaid = 8,
    LeaveClan = 9,
    PvPAttackReset = 10,
    BanChat = 11,
    EnterInfinityDungeon = 12,
    EnterDayDungeon = 13,
    ExpandINN = 14,
    DeleteFarmSlot = 15,
    GoFaceBook = 16,
    SettingRune = 17,
    RemoveRune = 18,
    UnlockRuneSlot = 19,
    LeaveUnion = 20,
    EquipRebirth = 21,
};

// One queued message.
struct YesNoWindowElement {
    GameMessageType WindowType = GameMessageType::NorMessage;
    std::string exp;  // shown unchanged (colour tags and line breaks included)
};

class MessageBoxManager : public WindowBase {
public:
    static constexpr int kPanelId = 1300;
    static constexpr int kYesButtonId = 1301;
    static constexpr int kNoButtonId = 1302;
    static constexpr int kOKButtonId = 1303;
    static constexpr int kTextId = 1304;
    // Jewels a paid reset costs (the logbridge attacks, the PvP attack time).
    static constexpr int kResetJewelCost = 100;

    widgets::Button* m_YesBtn = nullptr;
    widgets::Button* m_NoBtn = nullptr;
    widgets::Button* m_OKBtn = nullptr;
    widgets::Label* m_Exp = nullptr;

    std::deque<YesNoWindowElement> m_YesNoWindows;
    YesNoWindowElement m_CurWindowInfo;
    bool isShow = false;

    // Contexts of the confirmations; the caller sets one before it queues its box.
    std::string m_DeleteFriendUserID;
    std::string m_OutMemberUserID;
    FarmSlot* m_DeleteFarmSlot = nullptr;
    StageStateTable* m_EnterSST = nullptr;
    RaidBossTable* m_EnterRBT = nullptr;
    std::string m_BanChatUserID;
    RuneTable* m_SettingRuneTable = nullptr;
    widgets::ComponentRef<RuneExplainSlot> m_pRemoveRuneExplainSlot;
    int m_RuneSlotUnlockIndex = 0;

    // Outside pages (configuration, set with the scene).
    std::string m_StorePageUrl;
    std::string m_SocialPageUrl;

    // Appends a message to the queue; shows nothing itself.
    void Add_Message(GameMessageType _WindowType, std::string _Exp);
    // Queues a plain (OK) box with the text on the scene's box manager; nothing
    // without one.  Every feature's plain box goes through here.
    static void QueuePlain(std::string text);
    // true: shows the current message; false: hides the box.
    void ShowMessage(bool _isShow);
    // Yes and OK: the action of the current message, then the box hides.
    void ClickYes();
    // No: the box hides without an action.
    void ClickNo();
    // The back key while a box shows.  An exit or update box cannot be
    // dismissed: the key runs its OK.  Any other box hides as with No.
    void BackKey();
    // Queues the quit confirmation.
    void MsgAddExitGame();
    void UpdateWindow() override;

    void Update() override;

    // Builds the box's widgets under the manager's object: the panel (1300,
    // hidden) with the Yes, No and OK buttons (1301 to 1303) and the text (1304).
    static void BuildWidgets(engine::SceneObject& managerObject);

    // The cost in jewels of taking a rune of that grade off.
    static int RuneRemoveCost(int runeGrade);
    // The kinds shown with the OK button alone.
    static bool IsOneButtonKind(GameMessageType kind);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickYes", &MessageBoxManager::ClickYes),
                engine::Method("ClickNo", &MessageBoxManager::ClickNo),
                engine::Method("MsgAddExitGame", &MessageBoxManager::MsgAddExitGame))

protected:
    void OnInitGUI() override;

private:
    void RunAction(const YesNoWindowElement& message);
    // Quits the application: the analytics session ends first.
    void QuitApplication();
    void QueueShortage(int messageNumber);
    void SetButtonShown(widgets::Button* button, bool shown);
};

}  // namespace game
