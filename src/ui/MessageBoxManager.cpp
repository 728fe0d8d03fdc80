/*
 * Builds the message box's widgets, shows queued messages one by one and runs the action behind
 * the player's answer. Add_Message only appends to the queue; Update takes the oldest entry into
 * m_CurWindowInfo once isShow is false, and ShowMessage fills the panel from it. A button click or
 * the back key ends the box, and clearing isShow lets the next Update go on. RunAction reads the
 * context fields at the moment of the click, not when the message was queued, so they must still
 * hold the right values then. BuildWidgets has to run before OnInitGUI, which finds the widgets by
 * their ids.
 */
#include "ui/MessageBoxManager.h"

#include <utility>

#include "activities/FarmWindow.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/ItemRows.h"
#include "data/SiteRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "heroes/INNWindowManager.h"
#include "items/EquipWindow.h"
#include "items/RuneExplainSlot.h"
#include "items/RuneSettingWindow.h"
#include "platform/Analytics.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PvPWindow.h"
#include "social/ChatWindow.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendManager.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/StageListWindow.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace game {

namespace {

// Keys for NumberedMessage::Text, which supplies the wording; QueueShortage takes one of them.
constexpr int kNotEnoughJewels = 123;
constexpr int kNotEnoughRaidTickets = 128;
// The quit question, in the player's language.
constexpr int kExitGameMessage = 101;

// Missing user data or a missing controller counts as too few jewels, so the paid action is
// refused with a shortage box. This only checks the balance and deducts nothing.
bool HasJewels(std::int64_t amount) {
    const UserData* user = Main::m_UserData;
    return user && user->m_JewelController && user->m_JewelController->isEnoughValue(amount);
}

// Same rule as HasJewels, for raid tickets: without user data the answer is false.
bool HasRaidTickets(std::int64_t amount) {
    const UserData* user = Main::m_UserData;
    return user && user->m_RaidTicketController && user->m_RaidTicketController->isEnoughValue(amount);
}

}  // namespace

// Static, so it stores no pointers: the ids put on the objects are the only link to OnInitGUI, and
// both must use the same constants.
void MessageBoxManager::BuildWidgets(engine::SceneObject& managerObject) {
    engine::SceneObject* panel = managerObject.CreateChild("MessageBox");
    panel->AddComponent<Vesk_ID>(kPanelId);
    panel->AddComponent<widgets::Panel>();
    panel->AddComponent<Vesk_MyPanelManager>();
    const struct {
        const char* name;
        int id;
    } buttons[] = {{"YesBtn", kYesButtonId}, {"NoBtn", kNoButtonId}, {"OKBtn", kOKButtonId}};
    for (const auto& button : buttons) {
        engine::SceneObject* object = panel->CreateChild(button.name);
        object->AddComponent<Vesk_ID>(button.id);
        object->AddComponent<widgets::Button>();
    }
    engine::SceneObject* text = panel->CreateChild("Text");
    text->AddComponent<Vesk_ID>(kTextId);
    text->AddComponent<widgets::Label>();
    // Starts hidden to agree with isShow, which is false until the first message is taken from the
    // queue.
    panel->SetActive(false);
}

void MessageBoxManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the widget pointers stay null, which is why the methods below test
    // each one before use.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_YesBtn = ids->FindInID<widgets::Button>(kYesButtonId);
    m_NoBtn = ids->FindInID<widgets::Button>(kNoButtonId);
    m_OKBtn = ids->FindInID<widgets::Button>(kOKButtonId);
    m_Exp = ids->FindInID<widgets::Label>(kTextId);
    // Handlers are given by name, so these strings must match the names in the header's
    // GC_MESSAGES list. OK shares ClickYes with Yes: for a plain message RunAction does nothing,
    // and for an exit or update message OK has to run the action.
    ids->SetButtonEvent(kYesButtonId, &gameObject(), "ClickYes");
    ids->SetButtonEvent(kNoButtonId, &gameObject(), "ClickNo");
    ids->SetButtonEvent(kOKButtonId, &gameObject(), "ClickYes");
}

void MessageBoxManager::Add_Message(GameMessageType _WindowType, std::string _Exp) {
    m_YesNoWindows.push_back(YesNoWindowElement{_WindowType, std::move(_Exp)});
}

void MessageBoxManager::Update() {
    // While a box is open the queue only grows; a message added meanwhile waits until the box is
    // answered.
    if (isShow || m_YesNoWindows.empty()) return;
    // The text is moved out before pop_front, which destroys the element.
    m_CurWindowInfo = std::move(m_YesNoWindows.front());
    m_YesNoWindows.pop_front();
    ShowMessage(true);
}

// Decides the buttons in ShowMessage. ExitGame is not in the list: it asks a question and so gets
// Yes and No, while ExitApp leaves no choice but OK.
bool MessageBoxManager::IsOneButtonKind(GameMessageType kind) {
    return kind == GameMessageType::NorMessage || kind == GameMessageType::ExitApp ||
           kind == GameMessageType::UpdateApp;
}

void MessageBoxManager::SetButtonShown(widgets::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

void MessageBoxManager::ShowMessage(bool _isShow) {
    // Hiding leaves m_CurWindowInfo as it was; it is replaced when Update takes the next message.
    if (!_isShow) {
        isShow = false;
        if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
        return;
    }
    isShow = true;
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    UpdateWindow();
    const bool oneButton = IsOneButtonKind(m_CurWindowInfo.WindowType);
    // All three buttons are set each time because the previous box may have used the other layout.
    SetButtonShown(m_YesBtn, !oneButton);
    SetButtonShown(m_NoBtn, !oneButton);
    SetButtonShown(m_OKBtn, oneButton);
}

void MessageBoxManager::UpdateWindow() {
    if (m_Exp != nullptr) m_Exp->SetText(m_CurWindowInfo.exp);
}

void MessageBoxManager::ClickYes() {
    // The action runs first, while the box still counts as shown. A shortage message it queues
    // therefore isn't closed by the next line; it waits in the queue and a later Update shows it.
    RunAction(m_CurWindowInfo);
    ShowMessage(false);
}

void MessageBoxManager::ClickNo() { ShowMessage(false); }

void MessageBoxManager::BackKey() {
    if (!isShow) return;
    const GameMessageType kind = m_CurWindowInfo.WindowType;
    // ExitGame is left out on purpose of the rule: its box has a No button, so the back key may
    // dismiss it. A plain message only needs hiding, as its action is empty.
    if (kind == GameMessageType::ExitApp || kind == GameMessageType::UpdateApp) {
        ClickYes();
    } else {
        ShowMessage(false);
    }
}

// The kind ExitGame is what gives this box its No button; ExitApp would show OK alone and make the
// back key quit.
void MessageBoxManager::MsgAddExitGame() { Add_Message(GameMessageType::ExitGame, NumberedMessage::Text(kExitGameMessage)); }

// A grade outside 1 to 3 costs 0. RunAction passes 0 when the slot has no rune table.
int MessageBoxManager::RuneRemoveCost(int runeGrade) {
    switch (runeGrade) {
        case 1: return 50;
        case 2: return 500;
        case 3: return 1500;
        default: return 0;
    }
}

void MessageBoxManager::QuitApplication() {
    if (Main::m_Analytics) Main::m_Analytics->StopSession();
    runtime().application().Quit();
    runtime().log().Info("application end");
}

// Static, so features can call it without holding the manager; it goes through the instance in
// Main.
void MessageBoxManager::QueuePlain(std::string text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, std::move(text));
}

// Queues on this instance. RunAction calls it while a box is open, so the notice follows once that
// box hides.
void MessageBoxManager::QueueShortage(int messageNumber) {
    Add_Message(GameMessageType::NorMessage, NumberedMessage::Text(messageNumber));
}

// Carries out a confirmed message. If the target window is missing, the action is skipped and
// ClickYes still hides the box. REQ_ calls return tasks that have to be handed to StartTask,
// whereas the Click calls are made directly. Queueing a message in here is fine for the reference
// parameter, since Add_Message changes the queue and not m_CurWindowInfo.
void MessageBoxManager::RunAction(const YesNoWindowElement& message) {
    // There is no default case: a new kind needs its own case here, and an entry in
    // IsOneButtonKind if it should show OK alone.
    switch (message.WindowType) {
        case GameMessageType::NorMessage:
        case GameMessageType::EnterDayDungeon:
            break;
        case GameMessageType::ExitGame:
        case GameMessageType::ExitApp:
            QuitApplication();
            break;
        case GameMessageType::UpdateApp:
            // The store page is opened before quitting; with no address configured the application
            // just quits.
            if (!m_StorePageUrl.empty()) runtime().application().OpenURL(m_StorePageUrl);
            QuitApplication();
            break;
        case GameMessageType::LogBridgeAttackCntReset:
            // With kResetJewelCost at 100, a player with 99 jewels gets the shortage box and no
            // request is started.
            if (!HasJewels(kResetJewelCost)) {
                QueueShortage(kNotEnoughJewels);
            } else if (Main::m_LogbridgeWindow) {
                StartTask(Main::m_LogbridgeWindow->REQ_resetlogbridgeattackcnt());
            }
            break;
        case GameMessageType::DeleteFriend:
            if (Main::m_FriendManager) StartTask(Main::m_FriendManager->REQ_RemoveFriend(m_DeleteFriendUserID));
            break;
        case GameMessageType::DeleteMember:
            if (Main::m_Clan_Member_Window)
                StartTask(Main::m_Clan_Member_Window->REQ_removeclanmember(m_OutMemberUserID));
            break;
        case GameMessageType::EnterStage:
            if (Main::m_StageListWindow) Main::m_StageListWindow->ClickEnterStage(m_EnterSST);
            break;
        case GameMessageType::EnterRaid:
            // Checked before the ticket test, which reads the price from this row.
            if (m_EnterRBT == nullptr) break;
            if (!HasRaidTickets(m_EnterRBT->m_NeedCouponCnt)) {
                QueueShortage(kNotEnoughRaidTickets);
            } else if (Main::m_DefenseTownWindow) {
                Main::m_DefenseTownWindow->ClickOpenFriendListWindow(m_EnterRBT);
            }
            break;
        case GameMessageType::LeaveClan:
            if (Main::m_Clan_MyClanInfo_Window) StartTask(Main::m_Clan_MyClanInfo_Window->REQ_leaveclan());
            break;
        case GameMessageType::PvPAttackReset:
            // Same price and same shortage message as the logbridge reset above.
            if (!HasJewels(kResetJewelCost)) {
                QueueShortage(kNotEnoughJewels);
            } else if (Main::m_PvPWindow) {
                StartTask(Main::m_PvPWindow->REQ_resetpvpattacktime());
            }
            break;
        case GameMessageType::BanChat:
            if (Main::m_ChatWindow) StartTask(Main::m_ChatWindow->REQ_banchat(m_BanChatUserID));
            break;
        case GameMessageType::EnterInfinityDungeon:
            if (Main::m_InfinityDungeonWindow) StartTask(Main::m_InfinityDungeonWindow->REQ_StartInfinityDungeon());
            break;
        case GameMessageType::ExpandINN:
            if (Main::m_INNWindowManager) StartTask(Main::m_INNWindowManager->REQ_ExpandInn());
            break;
        case GameMessageType::DeleteFarmSlot:
            if (Main::m_FarmWindow) Main::m_FarmWindow->ClickCancelPlantBtn(m_DeleteFarmSlot);
            break;
        case GameMessageType::GoFaceBook:
            if (!m_SocialPageUrl.empty()) runtime().application().OpenURL(m_SocialPageUrl);
            break;
        case GameMessageType::SettingRune:
            if (Main::m_RuneSettingWindow) Main::m_RuneSettingWindow->ClickRuneSettingBtn(m_SettingRuneTable);
            break;
        case GameMessageType::RemoveRune: {
            // The reference can yield null; then there is nothing to remove and Yes only closes
            // the box.
            RuneExplainSlot* slot = m_pRemoveRuneExplainSlot.get();
            if (slot == nullptr) break;
            // The price follows the rune's grade: a grade 2 rune needs 500 jewels, and a player
            // with fewer gets the shortage box instead of the removal.
            const int grade = slot->m_pRuneTable ? slot->m_pRuneTable->RuneGrade : 0;
            if (!HasJewels(RuneRemoveCost(grade))) {
                QueueShortage(kNotEnoughJewels);
            } else if (Main::m_RuneSettingWindow) {
                Main::m_RuneSettingWindow->ClickRuneRemoveBtn(slot->m_pRuneTable, slot->m_iSlotIndex);
            }
            break;
        }
        case GameMessageType::UnlockRuneSlot:
            if (Main::m_RuneSettingWindow) Main::m_RuneSettingWindow->ClickRuneSlotUnLockBtn(m_RuneSlotUnlockIndex);
            break;
        case GameMessageType::LeaveUnion:
            if (Main::m_Union_MyUnionInfo_Window) StartTask(Main::m_Union_MyUnionInfo_Window->REQ_leaveunion());
            break;
        case GameMessageType::EquipRebirth:
            if (Main::m_EquipWindow) StartTask(Main::m_EquipWindow->REQ_EquipRebirth());
            break;
    }
}

}  // namespace game
