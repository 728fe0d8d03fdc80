/*
 * Runs the window of one conquest site: it shows owner, prices, bonuses and registered entrants,
 * and handles registering, attacking and the messages of the running battle. One class serves
 * clan, union and player wars, with m_Config choosing widget ids, request commands, keys and row
 * types. Clicks start REQ_ tasks, and the RES_ methods take the answers, stopping at a result that
 * is not accepted. An accepted start leads through StartBattle to the stage, after which
 * BattleFrame sends the reports and polls that m_Battle calls due.
 */
#include "raids/ConquestSiteWindow.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "battle/BattleManager.h"
#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/SiteRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Random.h"
#include "raids/ConquestAnswer.h"
#include "raids/ConquestMapWindow.h"
#include "raids/ConquestPlayer.h"
#include "raids/ConquestRegListSlot.h"
#include "raids/ConquestRequest.h"
#include "raids/ConquestSiteValues.h"
#include "raids/ModeBattleLink.h"
#include "raids/PvPWindow.h"
#include "raids/RaidTypeRankingWindow.h"
#include "raids/RandomRaidBattleRegUserListSlot.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/RewardTextManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

// Ids of the clan azit site window; the other wars shift them (ConquestWarConfig::SiteId).
constexpr int kPanel = 6400, kClose = 6402, kPicture = 6403, kName = 6404, kOwner = 6410, kRubyRespawn = 6411,
              kRegCount = 6412, kOldOwner = 6413, kAttack = 6414, kAttackPrice = 6415, kRegister = 6416,
              kRegPrice = 6417, kState = 6418, kHP = 6419, kScrollView = 6420, kGrid = 6421, kRefresh = 6422,
              kFirstBonus = 6423, kTest = 6426, kRowTemplate = 6499;

// ReadRegistered reads player fields 0 to 11, so this count must grow with any field added there.
constexpr std::size_t kUserRecordFields = 12;
// Site index, state, start time and end time. The war's own site values follow, so this is also
// the position where ConquestSiteValues starts reading.
constexpr std::size_t kSiteHeadFields = 4;

// Build and OnInitGUI both take the list ids from here, so the list is bound by the same ids it
// was built with.
PooledListWindow::ListIds ListIdsOf(const ConquestWarConfig& config) {
    return {config.SiteId(kScrollView), config.SiteId(kGrid), config.SiteId(kRowTemplate)};
}

void SetLabel(widgets::Label* label, std::string value) {
    if (label) label->SetText(std::move(value));
}

}  // namespace

// Creates the widgets under ids shifted by the config. OnInitGUI later looks them up by the same
// ids, so a widget added here needs its lookup there as well.
engine::SceneObject* ConquestSiteWindow::Build(engine::SceneObject& windowObject, const ConquestWarConfig& config) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "SitePanel", config.SiteId(kPanel));
    for (int id : {kClose, kAttack, kRegister, kRefresh, kTest})
        WindowWidgets::Widget<widgets::Button>(*panel, text::Format("Btn{0}", id).c_str(), config.SiteId(id));
    WindowWidgets::Widget<widgets::Sprite>(*panel, "SiteSprite", config.SiteId(kPicture));
    for (int id : {kName, kOwner, kRubyRespawn, kRegCount, kOldOwner, kState, kHP, kFirstBonus, kFirstBonus + 1,
                   kFirstBonus + 2})
        WindowWidgets::Widget<widgets::Label>(*panel, text::Format("Label{0}", id).c_str(), config.SiteId(id));
    // UpdateWindow tests the same flag before it fills these two labels.
    if (config.showsPrices) {
        WindowWidgets::Widget<widgets::Label>(*panel, "AttackPriceLabel", config.SiteId(kAttackPrice));
        WindowWidgets::Widget<widgets::Label>(*panel, "RegPriceLabel", config.SiteId(kRegPrice));
    }
    const std::string prefab = std::string(config.siteCommand) + " row";
    // The row built here must suit the slot type UpdateList asks for:
    // RandomRaidBattleRegUserListSlot for players, ConquestRegListSlot for clans and unions.
    if (config.entrant == ConquestEntrant::Player)
        BuildList(*panel, ListIdsOf(config), prefab.c_str(),
                  [](engine::SceneObject& row) { RandomRaidBattleRegUserListSlot::BuildRow(row); });
    else
        BuildList(*panel, ListIdsOf(config), prefab.c_str(),
                  [](engine::SceneObject& row) { ConquestRegListSlot::BuildRow(row); });
    return panel;
}

void ConquestSiteWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    const ConquestWarConfig& c = m_Config;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(c.SiteId(kPanel));
    // Handlers are bound by their name as text, so renaming one of these methods means changing
    // its string too; the compiler does not notice a mismatch.
    ids->SetButtonEvent(c.SiteId(kClose), &gameObject(), "CloseWindow");
    ids->SetButtonEvent(c.SiteId(kAttack), &gameObject(), "ClickAttackBtn");
    ids->SetButtonEvent(c.SiteId(kRegister), &gameObject(), "ClickRegBtn");
    ids->SetButtonEvent(c.SiteId(kRefresh), &gameObject(), "ClickUpdateConquerState");
    ids->SetButtonEvent(c.SiteId(kTest), &gameObject(), "ClickTestAttackBtn");
    m_SiteSprite = ids->FindInID<widgets::Sprite>(c.SiteId(kPicture));
    m_SiteNameLabel = ids->FindInID<widgets::Label>(c.SiteId(kName));
    m_OwnerLabel = ids->FindInID<widgets::Label>(c.SiteId(kOwner));
    m_RubyRespawnTimeLabel = ids->FindInID<widgets::Label>(c.SiteId(kRubyRespawn));
    m_RegCntLabel = ids->FindInID<widgets::Label>(c.SiteId(kRegCount));
    m_OldOwnerLabel = ids->FindInID<widgets::Label>(c.SiteId(kOldOwner));
    m_AttackPriceLabel = ids->FindInID<widgets::Label>(c.SiteId(kAttackPrice));
    m_RegPriceLabel = ids->FindInID<widgets::Label>(c.SiteId(kRegPrice));
    m_StateLabel = ids->FindInID<widgets::Label>(c.SiteId(kState));
    m_HPLabel = ids->FindInID<widgets::Label>(c.SiteId(kHP));
    for (int i = 0; i < 3; ++i) m_BonusLabels[static_cast<std::size_t>(i)] = ids->FindInID<widgets::Label>(c.SiteId(kFirstBonus + i));
    BindList(*ids, ListIdsOf(c));
}

// Opens the window with emptied lists and labels and lets the answer to REQ_SiteInfo fill them.
// InitGUI comes first because ClearWindow writes to the labels, and clearing comes before the
// request so that the previous site's entrants are not shown under the new one.
void ConquestSiteWindow::OpenSite(ConquestSite site) {
    InitGUI();
    m_Site = site;
    KeepSite(site);
    ClearWindow();
    if (m_Site) StartTask(REQ_SiteInfo(m_Site.row->m_Index));
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->ShowGoldPanel(true);
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

// Hides the panel but keeps m_Site and the lists, so a site answer that arrives after closing is
// still taken in by RES_SiteInfo.
void ConquestSiteWindow::CloseWindow() {
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->ShowGoldPanel(false);
    if (m_MainPanel) m_MainPanel->Dismiss();
    m_isVisible = false;
}

// The lists are emptied before UpdateList, which then removes their rows from the screen as well.
void ConquestSiteWindow::ClearWindow() {
    m_ClanList.clear();
    m_UnionList.clear();
    m_OtherUserList.clear();
    UpdateList();
    for (widgets::Label* label : {m_SiteNameLabel, m_OwnerLabel, m_RubyRespawnTimeLabel, m_RegCntLabel, m_OldOwnerLabel,
                                  m_AttackPriceLabel, m_RegPriceLabel, m_HPLabel})
        SetLabel(label, "");
}

// Used for both the present and the former owner, so the two are styled alike. A null name counts
// as empty.
std::string ConquestSiteWindow::OwnerText(const std::string* clanOrOwner, const std::string* ownerUnion) const {
    // The name helpers escape the players' names themselves; the plain style escapes here.
    const std::string owner = clanOrOwner ? *clanOrOwner : std::string();
    switch (m_Config.ownerStyle) {
        case ConquestOwnerStyle::UnionAndClan:
            return CommonFuctions::GetUnionClanName(ownerUnion ? *ownerUnion : std::string(), owner);
        case ConquestOwnerStyle::Union: return CommonFuctions::GetUnionName(owner);
        case ConquestOwnerStyle::Plain: break;
    }
    return TypedText::EscapeMarkup(owner);
}

// Redraws everything from m_Site and the map's schedule without sending a request. It also sets
// the prices that the click handlers check.
void ConquestSiteWindow::UpdateWindow() {
    ConquestMapWindow* map = MapWindow();
    if (!m_Site || map == nullptr) return;
    const ConquestSchedule& schedule = map->m_Schedule;
    const int level = m_Site.level ? *m_Site.level : 0;
    // State 0 comes before ownership: a site that still has an owner reads as registerable then.
    // In other states the owner decides between conquered and in battle.
    SetLabel(m_StateLabel, schedule.state == 0 ? kRegisterableText : m_Site.hasOwner() ? kConqueredText : kInBattleText);
    if (m_SiteSprite) {
        // The sprite number is one above the row index, so index 4 uses "ui_guildworld_5".
        m_SiteSprite->SetSpriteName(text::Format("ui_guildworld_{0}", m_Site.row->m_Index + 1));
        m_SiteSprite->MakePixelPerfect();
    }
    SetLabel(m_SiteNameLabel, text::Format("Lv.{0} {1}", level,
                                           InLanguage(m_Site.row->m_Name, CommonFuctions::SelectedLanguageIndex())));
    SetLabel(m_OwnerLabel, OwnerText(m_Site.ownerName, m_Site.ownerUnionName));
    SetLabel(m_OldOwnerLabel, OwnerText(m_Site.oldOwnerName, m_Site.oldOwnerUnionName));
    // Stays empty in a player war or when the level has no table row, which also clears an older
    // value. Otherwise it is three times the level's minimum experience, 1500 giving 4500; the 3LL
    // makes the product 64-bit, so it does not overflow an int.
    std::string respawn;
    if (m_Config.entrant != ConquestEntrant::Player && Main::m_GameTableManager) {
        if (const CharLevelTable* lvt = Main::m_GameTableManager->Find_LVT_Table(level))
            respawn = text::Format("{0:N0}", 3LL * lvt->m_iMinExp);
    }
    SetLabel(m_RubyRespawnTimeLabel, respawn);
    SetLabel(m_RegCntLabel, text::Format("{0}", m_Site.regCount ? *m_Site.regCount : 0));
    // Set even when the war shows no price labels, because ClickRegBtn and ClickAttackBtn check
    // the player's gold against these members.
    m_iRegPrice = ConquestWarConfig::kRegPrice;
    m_iAttackPrice = ConquestWarConfig::kAttackPrice;
    if (m_Config.showsPrices) {
        SetLabel(m_RegPriceLabel, text::Format("{0:N0}", m_iRegPrice));
        SetLabel(m_AttackPriceLabel, text::Format("{0:N0}", m_iAttackPrice));
    }
    SetLabel(m_HPLabel, text::Format("{0:N0}", m_Site.row->m_RewardRubyCnt));
    // The division is between integers, so the bonus rises in steps of 40 levels: level 39 gives
    // 10, level 40 gives 35 and level 100 gives 60.
    SetLabel(m_BonusLabels[0], m_Config.entrant == ConquestEntrant::Player
                                   ? text::Format("최대 {0:N0}", (level / 40) * 25 + 10)
                                   : text::Format("{0:N0}", m_Site.row->m_MITDropBonus));
    SetLabel(m_BonusLabels[1], text::Format("{0:N0}", m_Site.row->m_GoldDropBonus));
    SetLabel(m_BonusLabels[2], text::Format("{0:N0}", m_Site.row->m_ExpBonus));
    UpdateList();
}

// Gives a row a name whose number falls as the ratio rises: a ratio of 75 gives -7500 + 10000, so
// "02500", and 0 gives "10000". The zero padding makes text order agree with number order. The
// player's own entry gets the lowest name, "00000".
std::string ConquestSiteWindow::RowName(int index, std::int64_t leftHP, std::int64_t maxHP) const {
    const int own = m_Config.entrant == ConquestEntrant::Union ? ConquestPlayer::MyUnionIndex() : ConquestPlayer::MyClanIndex();
    // An own index of -1 is never a match, so a player without a membership does not get an entry
    // marked as their own.
    if (own != -1 && index == own) return "00000";
    return text::Format("{0:00000}", ConquestRegListSlot::ConquestRatio(leftHP, maxHP) * -100.0f + 10000.0f);
}

// Puts the highest remaining HP first. The comparison must stay strict, since std::stable_sort
// needs equal elements to compare false both ways.
bool ConquestSiteWindow::LeftHPSort(const ClanData& a, const ClanData& b) {
    return a.m_CurRegAttackAzitLeftHP > b.m_CurRegAttackAzitLeftHP;
}

bool ConquestSiteWindow::LeftHPSort(const UnionData& a, const UnionData& b) {
    return a.m_CurRegAttackUnionRaidLeftHP > b.m_CurRegAttackUnionRaidLeftHP;
}

// Rebuilds the rows for clans or unions. It sorts the window's own list in place, so the index
// passed to SetData is the entry's rank, counted from 0. The sort is stable, which leaves entries
// with equal HP in the order of the answer.
template <class Record>
void ConquestSiteWindow::ListRegistered(std::vector<Record>& list) {
    ClearList<ConquestRegListSlot>();
    std::stable_sort(list.begin(), list.end(), [](const Record& a, const Record& b) { return LeftHPSort(a, b); });
    for (std::size_t k = 0; k < list.size(); ++k) {
        ConquestRegListSlot* slot = GetEmptySlot<ConquestRegListSlot>();
        // Without a slot the remaining entries get no row; because of the sort, those are the ones
        // with the least HP left.
        if (slot == nullptr) break;
        const Record& entry = list[k];
        slot->SetData(entry, static_cast<int>(k));
        // The two record types name their fields differently, so the branch has to be chosen at
        // compile time; with a plain if, neither type would compile.
        if constexpr (std::is_same_v<Record, UnionData>)
            slot->gameObject().SetName(
                RowName(entry.m_UnionIndex, entry.m_CurRegAttackUnionRaidLeftHP, entry.m_CurRegAttackUnionRaidMaxHP));
        else
            slot->gameObject().SetName(
                RowName(entry.m_ClanIndex, entry.m_CurRegAttackAzitLeftHP, entry.m_CurRegAttackAzitMaxHP));
    }
}

// Replaces all rows by those of the list that fits the war. Players keep the order of the answer,
// while clans and unions are sorted. FinishRebuild runs after each case, also when the list is
// empty, as it is after ClearWindow.
void ConquestSiteWindow::UpdateList() {
    switch (m_Config.entrant) {
        case ConquestEntrant::Player:
            ClearList<RandomRaidBattleRegUserListSlot>();
            for (const FriendData& user : m_OtherUserList)
                if (auto* slot = GetEmptySlot<RandomRaidBattleRegUserListSlot>()) slot->SetData(user);
            break;
        case ConquestEntrant::Clan: ListRegistered(m_ClanList); break;
        case ConquestEntrant::Union: ListRegistered(m_UnionList); break;
    }
    FinishRebuild();
}

void ConquestSiteWindow::ClickUpdateConquerState() {
    if (m_Site) StartTask(REQ_SiteInfo(m_Site.row->m_Index));
}

// Turns down what can be judged locally before sending: the clan or union must be registered by
// its master, and the gold must cover the price. A player war has no master check. The server can
// still refuse, which RES_Register handles.
void ConquestSiteWindow::ClickRegBtn() {
    UserData* user = ConquestPlayer::User();
    if (!m_Site || user == nullptr) return;
    const std::string& me = ConquestPlayer::MyId();
    if (m_Config.entrant == ConquestEntrant::Clan && !user->m_MyClanData.isMaster(me)) {
        ConquestAnswer::ShowNumbered(kNotMasterMessage);
        return;
    }
    if (m_Config.entrant == ConquestEntrant::Union && user->m_MyUnionData.m_MasterUserID != me) {
        ConquestAnswer::ShowPlain(kUnionMasterOnlyText);
        return;
    }
    if (EnoughGold(*user, m_iRegPrice)) StartTask(REQ_Register(m_Site.row->m_Index));
}

// Unlike registering, attacking needs membership only, not the master's role. An index of -1
// stands for no clan or no union.
void ConquestSiteWindow::ClickAttackBtn() {
    UserData* user = ConquestPlayer::User();
    if (!m_Site || user == nullptr) return;
    if ((m_Config.entrant == ConquestEntrant::Clan && user->m_MyClanData.m_ClanIndex == -1) ||
        (m_Config.entrant == ConquestEntrant::Union && user->m_MyUnionData.m_UnionIndex == -1)) {
        ConquestAnswer::ShowNumbered(kNoMembershipMessage);
        return;
    }
    if (EnoughGold(*user, m_iAttackPrice)) StartTask(REQ_Start(m_Site.row->m_Index));
}

// Besides answering, it shows the message when the gold falls short, so callers add none. A
// missing gold controller counts as too little. No gold is taken here; the balance changes when an
// answer brings the new amount.
bool ConquestSiteWindow::EnoughGold(const UserData& user, std::int64_t price) {
    if (user.m_GoldController != nullptr && user.m_GoldController->isEnoughValue(price)) return true;
    ConquestAnswer::ShowNumbered(kNoGoldMessage);
    return false;
}

// Starts a battle from the config's stage type and boss HP alone, without a start request.
void ConquestSiteWindow::ClickTestAttackBtn() {
    if (!m_Config.hasTestBattle()) return;  // the random raid's button has no test battle behind it
    StartBattle(m_Config.testStageType, m_Config.testBossHP);
    if (Main::m_Stage) Main::m_Stage->m_StageType = m_Config.testStageType;
}

// Shared by the test battle and the accepted start. The start record and the group are set before
// OpenAzitStage, since the stage must find this battle's values when it opens.
void ConquestSiteWindow::StartBattle(StageType type, std::int64_t bossHP) {
    if (Main::m_Stage) Main::m_Stage->m_StageType = type;
    // The granted record goes through the battle manager, which resets the
    // counted record from it: the boss is built from that record's full HP.
    auto start = std::make_shared<ServerStageStartInfo>();
    start->m_StageIndex = 0;
    start->m_ItemDropCnt[0] = start->m_ItemDropCnt[1] = start->m_ItemDropCnt[2] = -1;
    start->m_DropCoinCnt = 0;
    start->m_ExpValue = 0;
    start->m_RaidBossMaxHP = bossHP;
    // The record is moved away here, so its fields must be complete by this point.
    ModeBattleLink::SetServerStageStartInfo(*this, std::move(start));
    if (ConquestMapWindow* map = MapWindow()) map->CloseWindow();
    CloseWindow();
    // The player alone in ally group 0: no group of an earlier arena or raid battle carries over.
    ModeBattleLink::ResetGroupInfo(*this);
    OpenAzitStage();
}

// Prepares the row, the battle and the field, then opens the stage. The row is a member because
// the stage is given its address and keeps it in m_CurStageTable; a local would be gone when this
// method returns.
void ConquestSiteWindow::OpenAzitStage() {
    m_BattleRow = StageStateTable{};
    m_BattleRow.m_UseMapIndex = runtime().gameRandom().Range(kFirstBattleMap, kLastBattleMap + 1);
    m_BattleRow.m_iMGT_Index = m_Config.monsterGroup;
    // Battle and field are reset before they are joined and before the stage opens, so the new
    // battle does not begin with state from the last one.
    m_Battle.ResetBattle();
    m_Field.Reset();
    m_Battle.SetField(&m_Field);
    if (Stage* stage = Main::m_Stage) {
        stage->m_CurStageTable = &m_BattleRow;
        stage->OpenStage(&m_BattleRow);
    }
    // The arena closes too.
    if (PvPWindow* pvp = Main::m_PvPWindow) pvp->CloseWindow();
}

// Asks m_Battle what is due in this frame. Both can be due at once, and then the report is started
// before the poll.
void ConquestSiteWindow::BattleFrame(float deltaTime, GAMEROOMSTATE roomState, StageType stageType) {
    const ConquestBattleSync::Due due = m_Battle.Frame(deltaTime, roomState, stageType);
    if (due.report) StartTask(REQ_Report());
    if (due.poll) StartTask(REQ_Poll());
}

// Requests.

engine::Task ConquestSiteWindow::REQ_SiteInfo(int site) {
    PHPServerLayer::Request request;
    request.command = m_Config.siteCommand;
    const char* key = m_Config.siteKey;
    request.keys = [this, key, site](RequestDictionary& keys) {
        // The next answer dispatched is this request's.
        m_PostedSite = site;
        keys.Add(key, site);
    };
    // The site is part of the intent, so a request for another site is not taken for a repeat of
    // this one.
    return ConquestRequest::Send(m_Guard, SendGuard::Intent(m_Config.siteCommand, site), std::move(request));
}

engine::Task ConquestSiteWindow::REQ_Register(int site) {
    PHPServerLayer::Request request;
    request.command = m_Config.regCommand;
    // The closure holds a pointer into this window, so the window must still exist when the keys
    // are built.
    const ConquestWarConfig* config = &m_Config;
    request.keys = [config, site](RequestDictionary& keys) {
        keys.Add(config->attackKey, site);
        ConquestPlayer::AddSecurityKeys(keys, *config);
    };
    return ConquestRequest::Send(m_Guard, SendGuard::Intent(m_Config.regCommand, site), std::move(request));
}

engine::Task ConquestSiteWindow::REQ_Start(int site) {
    // There is one battle: another site's attack tapped while a start is on
    // its way, or while its battle loads or runs, sends nothing.
    if (Stage::isBattleUnderway()) co_return;
    PHPServerLayer::Request request;
    request.command = m_Config.startCommand;
    const ConquestWarConfig* config = &m_Config;
    request.keys = [config, site](RequestDictionary& keys) {
        // The user is looked up when the keys are built, so the count sent is the current one, as
        // last stored by RES_Start.
        UserData* user = ConquestPlayer::User();
        keys.Add("StageStartCnt", user ? user->m_UserInfo.m_StageStartCnt : 0);
        keys.Add(config->attackKey, site);
        ConquestPlayer::AddEntrantKey(keys, *config);
    };
    // The intent leaves out the site, so starts for different sites count as the same action. The
    // early co_return makes this method a coroutine, which is why it awaits the send where the
    // other requests return its task.
    engine::Task send = ConquestRequest::Send(m_Guard, SendGuard::Intent(m_Config.startCommand), std::move(request));
    co_await std::move(send);
}

engine::Task ConquestSiteWindow::REQ_Report() {
    // While a report is out a due one is not sent: the next report carries its damage.
    auto report = std::make_shared<ConquestBattleSync::Report>();
    PHPServerLayer::Request request;
    request.command = m_Config.reportCommand;
    request.kind = RequestKind::Silent;
    const ConquestWarConfig* config = &m_Config;
    const ConquestBattleSync* battle = &m_Battle;
    const float now = static_cast<float>(runtime().time().time);
    request.keys = [config, battle, report, now](RequestDictionary& keys) {
        BattleManager* manager = Main::m_BattleManager;
        if (manager == nullptr) return;
        *report = battle->TakeReport(manager->m_ClientStageStartInfo, now);
        ConquestPlayer::AddEntrantKey(keys, *config);
        keys.Add("LastMessageTime", static_cast<long long>(battle->m_LastMessageTime));
        keys.Add("AttackPoint", static_cast<long long>(report->total));
        keys.Add("reportAttackPoint", static_cast<long long>(report->attack));
    };
    request.onResult = [report](const std::string& result) {
        // Only an accepted report takes its damage off the counter.
        if (result == "1" && Main::m_BattleManager)
            ConquestBattleSync::ReportAccepted(Main::m_BattleManager->m_ClientStageStartInfo, *report);
    };
    return ConquestRequest::Send(m_Guard, SendGuard::Intent(m_Config.reportCommand), std::move(request));
}

engine::Task ConquestSiteWindow::REQ_Poll() {
    PHPServerLayer::Request request;
    request.command = m_Config.pollCommand;
    request.kind = RequestKind::Silent;
    const ConquestWarConfig* config = &m_Config;
    const ConquestBattleSync* battle = &m_Battle;
    request.keys = [config, battle](RequestDictionary& keys) {
        // A player war sends the user's registered area under both keys, or 0 without a user. The
        // other wars identify the entrant through the shared helper.
        if (config->entrant == ConquestEntrant::Player) {
            UserData* user = ConquestPlayer::User();
            const int area = user ? user->m_CurRegAttackRandomRaidIndex : 0;
            keys.Add("AttackRandomRaidIndex", area);
            keys.Add("RandomRaidIndex", area);
        } else {
            ConquestPlayer::AddEntrantKey(keys, *config);
        }
        keys.Add("CurHPState", battle->MakeRaidHPState());
    };
    return ConquestRequest::Send(m_Guard, SendGuard::Intent(m_Config.pollCommand), std::move(request));
}

// Answers.

bool ConquestSiteWindow::ReadRegistered(AnswerRecords& records, Registered& registered) const {
    // Record 0 is the site head, so the entrants start at 1. They go into the caller's structure
    // and not into the window, and failures are asked for once at the end, so a single bad record
    // lets the caller drop them all.
    for (std::size_t i = 1; i < records.size(); ++i) {
        AnswerRecord& r = records[i];
        switch (m_Config.entrant) {
            case ConquestEntrant::Player: {
                r.Require(kUserRecordFields);
                FriendData& user = registered.users.emplace_back();
                user.m_UserID = r.Text(0);
                user.m_UserName = r.Text(1);
                user.m_ClanName = r.Text(2);
                user.m_UnionName = r.Text(3);
                user.m_Exp = r.Float(4);
                user.m_ExpCharTableIndex = r.Int(5);
                user.m_ExpCharCurGrade = r.Int(6);
                user.m_iLastConnectTime = r.Int(7);
                user.m_MaxBattleRating = r.Int(8);
                user.m_CurBattleRating = r.Int(9);
                user.m_CurSelectedChar = r.Text(10);
                user.m_strChar4Infos = r.Text(11);
                break;
            }
            case ConquestEntrant::Union: registered.unions.push_back(UnionData::FromUnionRaidSiteRecord(r)); break;
            case ConquestEntrant::Clan: registered.clans.push_back(ClanData::FromAzitSiteRecord(r)); break;
        }
    }
    return !records.anyFailed();
}

// Reads an answer into local copies first, then updates the schedule, the site and lastly the
// window. A damaged answer returns before any of these change.
std::string ConquestSiteWindow::RES_SiteInfo(const std::string& _Result, const std::string& _text) {
    if (!ConquestAnswer::Accepted(_Result)) return _Result;
    ConquestMapWindow* map = MapWindow();
    GameTableManager* tables = Main::m_GameTableManager;
    AnswerRecords records = AnswerRecords::Parse(_text);
    if (records.empty() || map == nullptr || tables == nullptr)
        return ConquestAnswer::Damaged(*this, m_Config.siteCommand, "no site record");
    AnswerRecord& head = records[0];
    head.Require(kSiteHeadFields);
    const int index = head.Int(0);
    // Works on a copy, so the map keeps its old schedule if a field of the head does not read.
    ConquestSchedule schedule = map->m_Schedule;
    schedule.state = head.Int(1);
    schedule.startTime = CommonFuctions::strToTime(head.Text(2));
    schedule.endTime = CommonFuctions::strToTime(head.Text(3));
    if (head.failed()) return ConquestAnswer::Damaged(*this, m_Config.siteCommand, head.error());

    ConquestSite site = m_Config.FindSite(*tables, index);
    if (!site) {
        // A site the table lacks: only the schedule is taken.
        map->m_Schedule = schedule;
        return _Result;
    }
    ConquestSiteValues values;
    values.Read(head, kSiteHeadFields, m_Config.siteRecordFields);
    Registered registered;
    // The check covers every record, the head included, so a site value that Read could not find
    // is caught here too, before Apply.
    if (!ReadRegistered(records, registered))
        return ConquestAnswer::Damaged(*this, m_Config.siteCommand, records.firstError());

    // Nothing below can fail. Schedule and site values are stored even when the window has moved
    // on to another site; the check that follows holds back just the entrant lists and the redraw.
    map->m_Schedule = schedule;
    values.Apply(site);
    // The registered are those of the site the request named: a window opened
    // on another site meanwhile waits for its own site's answer.
    if (!m_Site || m_Site.row->m_Index != m_PostedSite) return _Result;
    m_ClanList = std::move(registered.clans);
    m_UnionList = std::move(registered.unions);
    m_OtherUserList = std::move(registered.users);
    UpdateWindow();
    return _Result;
}

// Shows the message for a known refusal, then leaves unless the result is accepted. An accepted
// answer sets the new gold and asks for the site again, so the entrant list comes from the server
// and is not edited here.
std::string ConquestSiteWindow::RES_Register(const std::string& _Result, const std::string& _text) {
    if (_Result == "2") ConquestAnswer::ShowNumbered(175);
    else if (_Result == "3") ConquestAnswer::ShowNumbered(176);
    else if (_Result == "4") ConquestAnswer::ShowNumbered(kNoGoldMessage);
    else if (_Result == "5" && m_Config.refusesFullSite) ConquestAnswer::ShowPlain(kFullText);
    if (!ConquestAnswer::Accepted(_Result)) return _Result;

    // The amounts are collected first and set after the check, so a damaged record leaves the gold
    // as it was. With several records the last amount stands.
    std::vector<std::int64_t> golds;
    AnswerRecords records = AnswerRecords::Parse(_text);
    for (AnswerRecord& record : records) golds.push_back(record.Long(1));
    if (records.anyFailed()) return ConquestAnswer::Damaged(*this, m_Config.regCommand, records.firstError());
    UserData* user = ConquestPlayer::User();
    for (std::int64_t gold : golds)
        if (user && user->m_GoldController) user->m_GoldController->SetValue(gold);
    if (m_Site) StartTask(REQ_SiteInfo(m_Site.row->m_Index));
    ConquestAnswer::ShowNumbered(kRegisteredMessage);
    return _Result;
}

std::string ConquestSiteWindow::RES_Start(const std::string& _Result, const std::string& _text) {
    static constexpr int kRefusals[] = {170, 171, 172, 173, kNoGoldMessage, 174};  // results "2" .. "7"
    // The table starts at result 2, hence code - 2: "3" picks entry 1, message 171, and "6" picks
    // entry 4, the message for too little gold.
    for (int code = 2; code <= 7; ++code)
        if (_Result == text::Format("{0}", code)) ConquestAnswer::ShowNumbered(kRefusals[code - 2]);
    if (!ConquestAnswer::Accepted(_Result)) return _Result;

    struct Start {
        std::int32_t startCount;
        std::int64_t gold;
        std::int64_t bossHP;
    };
    std::vector<Start> starts;
    AnswerRecords records = AnswerRecords::Parse(_text);
    for (AnswerRecord& record : records) starts.push_back({record.Int(1), record.Long(2), record.Long(3)});
    // An answer without records counts as damaged as well, because starts.back() below needs at
    // least one entry.
    if (records.anyFailed() || starts.empty())
        return ConquestAnswer::Damaged(*this, m_Config.startCommand, records.anyFailed() ? records.firstError() : "no record");

    UserData* user = ConquestPlayer::User();
    // Records are applied in order, so the last one decides the start count and the gold, just as
    // it supplies the boss HP below.
    for (const Start& start : starts) {
        if (user) {
            user->m_UserInfo.m_StageStartCnt = start.startCount;
            if (user->m_GoldController) user->m_GoldController->SetValue(start.gold);
        }
    }
    if (Main::m_RaidTypeRankingWindow) Main::m_RaidTypeRankingWindow->ResetUserData();
    StartBattle(m_Config.stageType, starts.back().bossHP);
    return _Result;
}

// Passes the answer to m_Battle, which sets showNotice when the notice is to appear. The reported
// damage is not taken off here but in the result handler of REQ_Report.
std::string ConquestSiteWindow::RES_Report(const std::string& _Result, const std::string& _text) {
    if (!ConquestAnswer::Accepted(_Result)) return _Result;
    bool showNotice = false;
    if (!m_Battle.ApplyReportAnswer(_text, showNotice))
        return ConquestAnswer::Damaged(*this, m_Config.reportCommand, "a record does not read");
    if (showNotice && Main::m_RewardTextManager)
        Main::m_RewardTextManager->AddRewardText(NumberedMessage::Text(ConquestBattleSync::kNoticeMessage));
    return _Result;
}

std::string ConquestSiteWindow::RES_Poll(const std::string& _Result, const std::string& _text) {
    if (!ConquestAnswer::Accepted(_Result)) return _Result;
    UserData* user = ConquestPlayer::User();
    // Gathers what m_Battle needs to read the poll. Without a user the registered war is 0; the
    // ranking window and the tables are passed on as they are, which may be null.
    ConquestBattleSync::PollContext context;
    context.myUserId = ConquestPlayer::MyId();
    context.registeredWar = user ? *m_Config.Registration(*user).war : 0;
    context.ranking = Main::m_RaidTypeRankingWindow;
    context.tables = Main::m_GameTableManager;
    if (!m_Battle.ApplyPollAnswer(_text, context))
        return ConquestAnswer::Damaged(*this, m_Config.pollCommand, "a record does not read");
    return _Result;
}

}  // namespace game
