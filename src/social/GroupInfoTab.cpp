/*
 * Lays out, binds and redraws the tab that the clan and union screens share, and applies the
 * answers to its donation and daily reward requests. Build numbers the widgets from a Config,
 * OnInitGUI finds them again by the same ids, and UpdateWindow fills them from what the derived
 * tab's ReadShown reports. Member requests pass one guard and note their group as they leave, so
 * that a handler can ask TakeAnswerForGroup whether the answer still concerns the player's current
 * group. HandleGibu and HandleReward read a whole answer before they change anything, then redraw.
 */
#include "social/GroupInfoTab.h"

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/PlayerCurrency.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/GroupInfoDrawing.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

// Names come from the pattern and config.group, ids from the first id and the offset: with group
// "Clan" and a first id of 1000, the name label is "ClanNameLabel" with id 1001 and the notice
// label has id 1050. OnInitGUI looks widgets up by the same offsets, so two tabs alive together
// need first ids more than 50 apart.
void GroupInfoTab::Build(engine::SceneObject& windowObject, const Config& config) {
    using W = WindowWidgets;
    const int id = config.firstId;
    const auto named = [&config](const char* pattern) { return text::Format(pattern, config.group); };
    engine::SceneObject* panel = W::PlainPanel(windowObject, named("My{0}InfoPanel").c_str(), id);
    engine::SceneObject* view = W::Element(*panel, named("{0}View").c_str(), id + kGroupView);
    engine::SceneObject* createView = W::Element(*panel, named("Create{0}View").c_str(), id + kCreateView);
    W::Widget<widgets::Label>(*view, named("{0}NameLabel").c_str(), id + kNameLabel);
    W::Widget<widgets::Label>(*view, named("{0}LevelLabel").c_str(), id + kLevelLabel);
    W::Widget<widgets::Label>(*view, named("{0}MasterNickNameLabel").c_str(), id + kMasterNickNameLabel);
    W::Widget<widgets::Label>(*view, named("{0}HaveAzitNameLabel").c_str(), id + kHaveAzitNameLabel);
    W::Widget<widgets::Label>(*view, named("{0}RankLabel").c_str(), id + kRankLabel);
    W::Widget<widgets::Label>(*view, named("{0}MemberLabel").c_str(), id + kMemberLabel);
    W::Widget<widgets::Button>(*view, named("Leave{0}Btn").c_str(), id + kLeaveButton);
    W::Widget<widgets::Button>(*view, named("Get{0}RewardBtn").c_str(), id + kRewardButton);
    W::Widget<widgets::Slider>(*view, named("{0}PointGauge").c_str(), id + kPointGauge);
    W::Widget<widgets::Label>(*view, named("{0}PointValueLabel").c_str(), id + kPointValueLabel);
    W::Widget<widgets::Label>(*view, "DayRewardLabel", id + kDayRewardLabel);
    W::Element(*view, named("ExistDay{0}RewardObj").c_str(), id + kRewardMarker);
    W::Widget<widgets::Button>(*view, named("{0}GibuBtn").c_str(), id + kGibuButton);
    W::Widget<widgets::Button>(*view, named("Edit{0}NoticeBtn").c_str(), id + kEditNoticeButton);
    W::Widget<widgets::Label>(*view, named("{0}NoticeLabel").c_str(), id + kNoticeLabel);
    W::Widget<widgets::Label>(*createView, named("{0}CreatePriceLabel").c_str(), id + kCreatePriceLabel);
    W::Widget<widgets::Button>(*createView, named("OpenCreate{0}Btn").c_str(), id + kOpenCreateButton);
    // The azit blocks are built on the panel, not inside the group view, because they are drawn
    // for a player without a group too, when that view is hidden.
    engine::SceneObject* azit = W::Element(*panel, "HaveAzitBlock", id + kAzitBlock);
    W::Element(*panel, "NoAzitBlock", id + kNoAzitBlock);
    W::Widget<widgets::Label>(*azit, "AzitNameLabel", id + kAzitNameLabel);
    W::Widget<widgets::Label>(*azit, "AzitLevel", id + kAzitLevelLabel);
    W::Widget<widgets::Label>(*azit, "AzitGetRewardGoldLabel", id + kAzitRewardGoldLabel);
}

void GroupInfoTab::OnInitGUI() {
    // Without the id manager nothing is bound and every widget pointer stays null.
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    const int id = m_Config.firstId;
    const auto label = [ids, id](int offset) { return ids->FindInID<widgets::Label>(id + offset); };
    m_MainPanelObject = ids->FindObjectInID(id);
    m_GroupNameLabel = label(kNameLabel);
    m_GroupLevelLabel = label(kLevelLabel);
    m_GroupMasterNickNameLabel = label(kMasterNickNameLabel);
    m_GroupHaveAzitNameLabel = label(kHaveAzitNameLabel);
    m_GroupRankLabel = label(kRankLabel);
    m_GroupMemberLabel = label(kMemberLabel);
    m_AzitNameLabel = label(kAzitNameLabel);
    m_AzitLevel = label(kAzitLevelLabel);
    m_AzitGetRewardGoldLabel = label(kAzitRewardGoldLabel);
    m_GroupShowHideObjs = {ids->FindObjectInID(id + kGroupView), ids->FindObjectInID(id + kCreateView)};
    m_AzitShowHideObjs = {ids->FindObjectInID(id + kAzitBlock), ids->FindObjectInID(id + kNoAzitBlock)};
    // Both halves of each pair start hidden; UpdateWindow later shows the one that applies, so the
    // two never appear together before the first draw.
    for (engine::SceneObject* object : m_GroupShowHideObjs) ClanRowParts::SetShown(object, false);
    for (engine::SceneObject* object : m_AzitShowHideObjs) ClanRowParts::SetShown(object, false);
    m_GroupCreatePriceLabel = label(kCreatePriceLabel);
    m_GroupPointGauge = ids->FindInID<widgets::Slider>(id + kPointGauge);
    m_GroupPointValueLabel = label(kPointValueLabel);
    m_DayRewardLabel = label(kDayRewardLabel);
    m_ExistDayGroupRewardObj = ids->FindObjectInID(id + kRewardMarker);
    m_GroupNoticeLabel = label(kNoticeLabel);
    // Same order as Config::handlers: create, leave, reward, donate, notice. The loop pairs them
    // by position and runs to the size of handlers, so a handler added there needs its button
    // added here at the same place.
    const int buttons[] = {kOpenCreateButton, kLeaveButton, kRewardButton, kGibuButton, kEditNoticeButton};
    for (std::size_t k = 0; k < m_Config.handlers.size(); ++k)
        ids->SetButtonEvent(id + buttons[k], &gameObject(), m_Config.handlers[k]);
}

void GroupInfoTab::OpenWindow() {
    // Binding comes first, since the drawing below writes through the widget pointers.
    InitGUI();
    // A second opening while the same group's record is on its way asks
    // nothing more; one for another group (the one just founded) is sent after it.
    StartTask(m_SendGuard.Guard(RefreshIntent(), RefreshRequest()));
    // Draws from the record the player already has; the answer to the refresh may arrive later.
    UpdateWindow();
    ClanRowParts::SetShown(m_MainPanelObject, true);
    m_isVisible = true;
}

void GroupInfoTab::CloseWindow() {
    ClanRowParts::SetShown(m_MainPanelObject, false);
    m_isVisible = false;
}

void GroupInfoTab::UpdateWindow() {
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->UpdateUserInfo();
    Shown shown;
    // False means the player has no group: the founding price is filled in and the creation view
    // takes the place of the group view.
    if (ReadShown(shown)) {
        DrawGroupView(shown);
    } else {
        widgets::Label::SetTextOf(m_GroupCreatePriceLabel, text::Format("{0:N0}", m_Config.createPrice));
        ClanRowParts::SetShown(m_GroupShowHideObjs[0], false);
        ClanRowParts::SetShown(m_GroupShowHideObjs[1], true);
    }
    // Takes the index from HeldAzitIndex rather than from shown, which holds only its defaults
    // when there is no group.
    GroupInfoDrawing::DrawAzitBlock({m_AzitNameLabel, m_AzitLevel, m_AzitGetRewardGoldLabel, m_AzitShowHideObjs},
                                    HeldAzitIndex());
    ClanRowParts::SetShown(m_ExistDayGroupRewardObj, RewardWaits());
    // Comes last, so an override finds the tab already redrawn.
    AfterUpdate();
}

// Fills the group view before showing it. The name goes in unescaped because it is markup already;
// escaping it would show its tags as text.
void GroupInfoTab::DrawGroupView(const Shown& shown) {
    widgets::Label::SetTextOf(m_GroupNameLabel, shown.name);
    widgets::Label::SetTextOf(m_GroupLevelLabel, text::Format("Lv.{0}", shown.level));
    // Nicknames and notices were typed by players: shown as text, never as markup.
    widgets::Label::SetTextOf(m_GroupMasterNickNameLabel, TypedText::EscapeMarkup(shown.masterNickName));
    const std::string myNickName = ClanWindowSupport::MyNickName();
    // Compares the nicknames as stored, not the escaped text on the label. An empty own nickname
    // never matches, so a master name that is empty as well is not highlighted as the player.
    if (m_GroupMasterNickNameLabel != nullptr)
        m_GroupMasterNickNameLabel->SetColor(
            ClanWindowSupport::HighlightColor(!myNickName.empty() && shown.masterNickName == myNickName));
    widgets::Label::SetTextOf(m_GroupRankLabel, text::Format("{0}위", shown.ranking));
    GroupInfoDrawing::DrawPointGauge(m_GroupPointGauge, m_GroupPointValueLabel, shown.point);
    // Widened before the multiplication: level 3 gives 30000, while a 32-bit product would
    // overflow from level 214749 on.
    widgets::Label::SetTextOf(m_DayRewardLabel,
                              text::Format("{0}", static_cast<long long>(shown.level) * kDayRewardPerLevel));
    GroupInfoDrawing::DrawHeldAzitName(m_GroupHaveAzitNameLabel, shown.haveAzitIndex);
    widgets::Label::SetTextOf(m_GroupMemberLabel, text::Format("{0} / {1}", shown.memberCnt, m_Config.maxMemberCnt));
    ClanRowParts::SetShown(m_GroupShowHideObjs[0], true);
    ClanRowParts::SetShown(m_GroupShowHideObjs[1], false);
    widgets::Label::SetTextOf(m_GroupNoticeLabel, TypedText::EscapeMarkup(shown.notice));
}

// The note is written inside the callback that fills the keys, not when this method is called. A
// request still waiting its turn therefore cannot overwrite the group of the one whose answer is
// read next. The callback holds a pointer to the tab, which must live until it has run.
engine::Task GroupInfoTab::SendForGroup(const char* command, std::int32_t group, SocialRequest::Keys keys) {
    return SocialRequest::Send(command, [this, group, keys = std::move(keys)](RequestDictionary& dictionary) {
        m_SentGroupIndex = group;
        if (keys) keys(dictionary);
    });
}

// The group is part of the intent, so donating to group 7 and donating to group 9 count as
// different requests, while a repeat for the same group counts as the same one.
engine::Task GroupInfoTab::SendMemberRequest(const char* command, std::int32_t group, SocialRequest::Keys keys) {
    return m_SendGuard.Guard(SendGuard::Intent(command, group), SendForGroup(command, group, std::move(keys)));
}

// Compares the noted group with the current one: a request sent for group 7 and answered when the
// player is in group 9 gives false. The note is cleared either way, so a second call for the same
// answer would find none and return true; a handler has to keep the first result.
bool GroupInfoTab::TakeAnswerForGroup(std::int32_t current) {
    const bool own = !m_SentGroupIndex || *m_SentGroupIndex == current;
    m_SentGroupIndex.reset();
    return own;
}

// Missing user data or a missing gold counter counts as too little gold and shows the same
// message. Nothing is deducted here; the new total arrives with the answer.
bool GroupInfoTab::CanAffordGibu() {
    const ValueController* gold = Main::m_UserData != nullptr ? Main::m_UserData->m_GoldController : nullptr;
    if (gold != nullptr && gold->isEnoughValue(kGibuPrice)) return true;
    ClanWindowSupport::ShowNumbered(125);
    return false;
}

// Codes other than "0", "1" and "5" show and change nothing here, and are returned as they came.
std::string GroupInfoTab::HandleGibu(const std::string& result, const std::string& body, const char* command,
                                     StoreDonation store) {
    if (result == "0") {
        SocialRequest::PlainBox("");
    } else if (result == "5") {
        ClanWindowSupport::ShowNumbered(162);
    } else if (result == "1") {
        // One record's values, held back until all records have been read.
        struct Donated {
            std::int64_t gold;
            std::int32_t point;
            std::int32_t level;
        };
        AnswerRecords records = AnswerRecords::Parse(body);
        std::vector<Donated> donated;
        // Field 0 is not read; gold, point and level are fields 1 to 3.
        for (AnswerRecord& record : records)
            if (record.Require(4)) donated.push_back({record.Long(1), record.Int(2), record.Int(3)});
        // Stands between reading and applying: if the second of two records is damaged, the first
        // one's gold is not set either.
        if (records.anyFailed() || Main::m_UserData == nullptr)
            return SocialRequest::Damaged(*this, command, records.firstError());
        // The values are new totals, not amounts to add, so after several records the last one
        // stands. Gold is set whichever `store` was passed, including the one that keeps nothing.
        for (const Donated& step : donated) {
            PlayerCurrency::SetGold(step.gold);
            store(step.point, step.level);
        }
        UpdateWindow();
    }
    return result;
}

// Follows the same two steps as HandleGibu: collect the gold totals, and set them only if no
// record failed.
std::string GroupInfoTab::HandleReward(const std::string& result, const std::string& body, const char* command,
                                       int& rewardWaits) {
    if (result == "0") {
        SocialRequest::PlainBox("");
    } else if (result == "4") {
        ClanWindowSupport::ShowNumbered(115);
    } else if (result == "1") {
        AnswerRecords records = AnswerRecords::Parse(body);
        std::vector<std::int64_t> totals;
        for (AnswerRecord& record : records)
            if (record.Require(2)) totals.push_back(record.Long(1));
        if (records.anyFailed()) return SocialRequest::Damaged(*this, command, records.firstError());
        for (std::int64_t total : totals) PlayerCurrency::SetGold(total);
        // Cleared before the redraw, since UpdateWindow asks RewardWaits whether to show the
        // marker.
        rewardWaits = 0;
        UpdateWindow();
    }
    return result;
}

}  // namespace game
