/*
 * Keeps the player's mail list, draws it in pooled rows and on the lobby badge, and claims the
 * rewards. Opening the window asks for the list; RES_GetMailList replaces it and redraws. A claim,
 * for one mail or for all reward mails, first counts achievements, then sends the mail indexes,
 * and RES_GetMailBoxReward sets the counters and removes the claimed mails. Both answers are read
 * completely before anything is applied.
 */
#include "social/MailBoxWindow.h"

#include <algorithm>
#include <cstdint>

#include "activities/AchievementListWindow.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "social/MailBoxListSlot.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "ui/LobbyBadge.h"

namespace game {

namespace {

// One "getmailboxreward" record, read whole before anything is applied.
struct MailReward {
    // Jewels, medals, gold and raid tickets are new totals that replace the counters' values.
    std::int32_t jewels = 0;
    std::int32_t medals = 0;
    std::int64_t gold = 0;
    std::int64_t raidTickets = 0;
    // Indexes of the claimed mails, separated by commas, as RemoveMail takes them.
    std::string claimed;
    // Unlike the totals above, an amount added to the pieces already held.
    std::int32_t runePieces = 0;
};

void SetCounter(ValueController* counter, std::int64_t total) {
    if (counter != nullptr) counter->SetValue(total);
}

}  // namespace

void MailBoxWindow::BuildWidgets(engine::SceneObject& windowObject) {
    // Registered before the row list below is built with this prefab's name.
    MailBoxListSlot::RegisterPrefab(windowObject.runtime().resources());
    engine::SceneObject& panel = *WindowWidgets::AnimatedPanel(windowObject, "MailBoxPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "AllGetBtn", kAllGetButtonId);
    PooledRowList::BuildWidgets(panel, kScrollViewId, kGridId, kRowTemplateId, MailBoxListSlot::kRowPrefab);
    // The badge sits on the lobby screen, outside the window's panel.
    engine::SceneObject* badge = WindowWidgets::Element(windowObject, "LobbyMailBadge", kBadgeRootId);
    WindowWidgets::Widget<widgets::Label>(*badge, "Count", kBadgeLabelId);
    // Hidden until UpdateLobbyNoticeCnt has a count to show.
    badge->SetActive(false);
}

void MailBoxWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_List.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    m_LobbyNoticeCntLabel = ids->FindInID<widgets::Label>(kBadgeLabelId);
    m_LobbyNoticeCntLabelRoot = ids->FindObjectInID(kBadgeRootId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kAllGetButtonId, &gameObject(), "ClickAllGet");
}

// Does not redraw the rows itself: they change when the list's answer calls UpdateWindow.
void MailBoxWindow::OpenWindow() {
    InitGUI();
    StartTask("REQ_GetMailList");
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

void MailBoxWindow::UpdateWindow() {
    InitGUI();
    // Rows are reused between redraws: Begin starts a pass, Take gives one row per mail in list
    // order, and End closes the pass.
    m_List.Begin();
    for (const MailBoxDataPtr& mail : m_MailList)
        if (MailBoxListSlot* row = m_List.Take<MailBoxListSlot>()) row->SetData(mail);
    m_List.End();
    UpdateLobbyNoticeCnt();
}

void MailBoxWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

void MailBoxWindow::UpdateLobbyNoticeCnt() {
    InitGUI();
    // Counts the whole list, text mails included.
    LobbyBadge::Show(m_LobbyNoticeCntLabelRoot, m_LobbyNoticeCntLabel, static_cast<std::int64_t>(m_MailList.size()));
}

// Counts a mail toward its achievement once, however often it is claimed: tapping mail 42 and then
// claiming all adds 1, not 2.
void MailBoxWindow::RaiseAchievement(const MailBoxData& mail) {
    AchievementListWindow* achievements = Main::m_AchievementListWindow;
    if (achievements == nullptr) return;
    // Stands after the null check, so a mail is not marked as counted while there is no
    // achievement window to count it.
    if (!m_CountedMails.insert(mail.m_UniqueIndex).second) return;
    if (mail.m_MailType == "WinPvP") achievements->AddAchievementCnt(13, 1);
    else if (mail.m_MailType == "AzitReward") achievements->AddAchievementCnt(17, 1);
    else if (mail.m_MailType == "PasswordChestReward") achievements->AddAchievementCnt(19, 1);
}

void MailBoxWindow::ClickGetRewardBtn(const MailBoxData& _Mail) {
    // Has to precede the request, whose keys carry the achievement state; the other way round,
    // that state could lack this mail.
    RaiseAchievement(_Mail);
    StartTask(REQ_GetMailBoxReward(std::to_string(_Mail.m_UniqueIndex)));
}

void MailBoxWindow::ClickAllGet() {
    if (m_MailList.empty()) return;
    StartTask(REQ_GetMailBoxReward(GetMailUniqueIndexArrayString()));
}

// Does more than build text: each mail it lists is also counted for achievements. With reward
// mails 5 and 9 and text mail 7 the result is "5,9"; text mails are left out because they are
// read, not claimed.
std::string MailBoxWindow::GetMailUniqueIndexArrayString() {
    std::string list;
    for (const MailBoxDataPtr& mail : m_MailList) {
        if (mail->isTextMail()) continue;
        if (!list.empty()) list += ',';
        list += std::to_string(mail->m_UniqueIndex);
        RaiseAchievement(*mail);
    }
    return list;
}

// For "5,x,9" it removes mails 5 and 9 and passes over "x". An index that is not in the list
// changes nothing, so an answer applied after the list was refreshed does no harm.
void MailBoxWindow::RemoveMail(const std::string& _List) {
    for (const std::string_view piece : text::SplitViews(_List, ',')) {
        std::int32_t uniqueIndex = 0;
        if (!text::TryParse(piece, uniqueIndex)) continue;  // not an index: nothing to remove
        auto found = std::find_if(m_MailList.begin(), m_MailList.end(),
                                  [&](const MailBoxDataPtr& mail) { return mail->m_UniqueIndex == uniqueIndex; });
        if (found != m_MailList.end()) m_MailList.erase(found);
    }
}

engine::Task MailBoxWindow::REQ_GetMailList() {
    return m_SendGuard.Guard(SendGuard::Intent("getmaillist"), SocialRequest::Send("getmaillist"));
}

engine::Task MailBoxWindow::REQ_GetMailBoxReward(std::string _MailUniqueIndexArray) {
    // A claim acts on the mails it lists: claims of other mails are sent one
    // after the other, each with its own list.
    std::string intent = SendGuard::Intent("getmailboxreward", _MailUniqueIndexArray);
    // The list is part of the intent, so claiming "5" and claiming "5,9" are different requests,
    // while a repeated tap on the same mail is the same one.
    return m_SendGuard.Guard(std::move(intent), SocialRequest::Send("getmailboxreward", [_MailUniqueIndexArray](
                                                                                       RequestDictionary& keys) {
                                 keys.Add("MailUniqueIndexArray", _MailUniqueIndexArray);
                                 // Looked up when the keys are filled, so the state sent is that
                                 // of the moment of sending; without the window an empty text goes
                                 // out.
                                 AchievementListWindow* achievements = Main::m_AchievementListWindow;
                                 keys.Add("NewAchievementState", achievements != nullptr
                                                                     ? achievements->CreateAchievementString()
                                                                     : std::string());
                             }));
}

std::string MailBoxWindow::RES_GetMailList(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    // Gathered aside, so the current list stays untouched until each record has passed.
    std::vector<MailBoxDataPtr> mails;
    mails.reserve(records.size());
    for (AnswerRecord& record : records) {
        record.Require(8);
        auto mail = std::make_shared<MailBoxData>();
        mail->m_From = record.Text(0);
        mail->m_To = record.Text(1);
        mail->m_SendTime = record.Text(2);
        mail->m_MailType = record.Text(3);
        mail->m_TempValue = record.Int(4);
        mail->m_Value = record.Int(5);
        mail->m_UniqueIndex = record.Int(6);
        mail->m_Message = record.Text(7);
        // Tested once after all fields, since a failed read is remembered by the record. One bad
        // record refuses the whole answer, which then counts as "0".
        if (record.failed()) {
            runtime().log().Warning("answer getmaillist refused: " + record.error());
            SocialRequest::PlainBox("");
            return "0";
        }
        mails.push_back(std::move(mail));
    }
    // Rows still showing an old mail share its ownership, so replacing the list leaves their
    // pointers valid.
    m_MailList = std::move(mails);
    UpdateWindow();
    return _Result;
}

std::string MailBoxWindow::RES_GetMailBoxReward(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    // Collected first, so a damaged later record cannot leave the counters half updated; refusal
    // works as in RES_GetMailList.
    std::vector<MailReward> rewards;
    for (AnswerRecord& record : records) {
        record.Require(7);
        MailReward r;
        r.jewels = record.Int(1);
        r.medals = record.Int(2);
        r.gold = record.Long(3);
        r.raidTickets = record.Long(4);
        r.claimed = record.Text(5);
        r.runePieces = record.Int(6);
        if (record.failed()) {
            runtime().log().Warning("answer getmailboxreward refused: " + record.error());
            SocialRequest::PlainBox("");
            return "0";
        }
        rewards.push_back(std::move(r));
    }
    UserData* user = Main::m_UserData;
    for (const MailReward& r : rewards) {
        // Without user data the counters are skipped, but the claimed mails are still removed
        // below.
        if (user != nullptr) {
            SetCounter(user->m_JewelController, r.jewels);
            SetCounter(user->m_GoldController, r.gold);
            SetCounter(user->m_MedalController, r.medals);
            SetCounter(user->m_RaidTicketController, r.raidTickets);
        }
        // The sum is taken in 64 bits and capped: 2147483640 held plus 20 gives 2147483647 instead
        // of overflowing the int.
        if (r.runePieces >= 1 && Main::m_GameTableManager != nullptr)
            if (MaterialItemTable* pieces = Main::m_GameTableManager->Find_MIT_Table(kRunePieceMaterial))
                pieces->m_CurCnt = static_cast<int>(
                    std::min<std::int64_t>(std::int64_t{pieces->m_CurCnt} + r.runePieces, INT32_MAX));
        // Removes the claimed mails locally, so rows and badge are right without asking for the
        // list again.
        RemoveMail(r.claimed);
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
