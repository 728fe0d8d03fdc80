// The sign-in of the server client: the "login" request, its answer handler
// and the saved-deck reader.
//
// The login answer is one record of 108 positional fields.  Every record of
// the answer is read and checked completely first; one bad record (short, a
// number field without a number, a field out of its range, a number list
// with a piece that is not a number) refuses the whole answer with "0" and
// changes nothing.  Only then are the records applied, in order, so the last
// one wins.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "activities/KriptoniteMiningManager.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PWChestPlayWindow.h"
#include "activities/TicketMiningManager.h"
#include "battle/AutoWindow.h"
#include "core/AnswerRecords.h"
#include "core/LobbyBGWindow.h"
#include "core/LobbyWindowManager.h"
#include "core/LoginRecord.h"
#include "core/LoginWindow.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/CharacterManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "items/MaterialItemManager.h"
#include "items/RefiningWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/UsePotionWindow.h"
#include "raids/AzitMapWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PvPWindow.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendManager.h"
#include "stage/StoryQuestLobbyWindow.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/MessageBoxManager.h"

namespace game {

namespace {

// A counter that is not set is skipped, so the other fields of the record still apply. The
// parameter is 64 bits wide, so the int fields and the long fields go through the same call.
void SetCounter(ValueController* counter, std::int64_t total) {
    if (counter != nullptr) counter->SetValue(total);
}

}  // namespace

// Only builds the request. The keys are filled in by SendRequest once the gate opens, and no
// onResult is set, because for the Login kind the game flow runs the dispatcher itself.
engine::Task PHPServerLayer::REQ_Login() {
    Request request;
    request.command = "login";
    request.kind = RequestKind::Login;
    request.keys = [](RequestDictionary& dictionary) {
        // The window is looked up here and not captured when the request is built, so a wait at
        // the gate cannot leave an old pointer or old ids in the request.
        const LoginWindow* window = Main::m_LoginWindow;
        // Without a window the three keys are still added, with empty texts, so the request has
        // the same keys in the same order either way.
        dictionary.Add("GoogleID", window ? window->m_GoogleID : std::string());
        dictionary.Add("GoogleUserNickName", window ? window->m_GoogleUserNickName : std::string());
        dictionary.Add("UserNickName", window ? window->m_NickName : std::string());
    };
    return SendRequest(std::move(request));
}

// A success answer the client cannot use is a failed sign-in: the game flow
// reopens the sign-in page, and the player is told why it reopened.
std::string PHPServerLayer::RefuseLogin(const std::string& reason) {
    // The reason goes to the log alone, while the player gets the fixed text. The line begins with
    // "answer ", one of the prefixes RoadLog::Write lets through, so rewording its start would
    // drop it from the road log.
    runtime().log().Warning("answer login refused: " + reason);
    QueueServerMessage(GameMessageType::NorMessage, kLoginRefusedText);
    return "0";
}

std::string PHPServerLayer::RES_Login(const std::string& _Result, const std::string& _text) {
    // Any result but "1" goes back unchanged and the body is not looked at, so the caller sees the
    // server's own code and not the "0" of a refused body.
    if (_Result != "1") return _Result;

    // A player record holds 108 fields, so the body can hold no more records
    // than it has field separators for: a longer list is refused before any
    // record is read (each read record costs a full player state).
    const std::size_t separators = static_cast<std::size_t>(std::count(_text.begin(), _text.end(), '`'));
    // A record of 108 fields has 107 separators between them, so 213 separators allow one record
    // and 214 allow two. The lower bound of 1 lets a body with too few separators through to the
    // parser, so it is refused as empty or by the record check with its own reason.
    const std::size_t mostRecords = std::max<std::size_t>(1, separators / (LoginRecord::kFieldCount - 1));
    AnswerRecords records = AnswerRecords::Parse(_text, mostRecords);
    if (records.tooMany()) return RefuseLogin("more records than the body can hold");
    // Success without a player record would sign in with no id at all.
    if (records.empty()) return RefuseLogin("no player record");
    // All records are read into this local list before the first is applied. Applying inside the
    // reading loop would leave the player half changed when a later record is bad. The index in
    // the refusal counts from 0.
    std::vector<LoginRecord> read(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!read[i].Read(records[i])) return RefuseLogin("record " + std::to_string(i) + ": " + read[i].error());
    for (const LoginRecord& record : read) ApplyLoginRecord(record);
    return "1";
}

// The position of a piece decides its entry, so an empty piece leaves a gap and does not move the
// later ones. With MaxLength 4, "5,,7" gives 5, -1, 7, -1 and true, while "5,x,7,8,y" gives 5, -1,
// 7, 8 and false because of the x. The y lies past the end and is never parsed.
bool PHPServerLayer::LoadVer2Deck(std::vector<int>& _pDest, std::string_view _Source, int MaxLength) {
    // The old content is replaced before anything is parsed, so no entry of an earlier deck
    // survives. A negative MaxLength becomes 0 first, since the cast to an unsigned size would
    // turn it into a huge length.
    _pDest.assign(static_cast<std::size_t>(MaxLength > 0 ? MaxLength : 0), -1);
    // An empty list is a valid deck with nothing in it, not an error.
    if (_Source.empty()) return true;
    bool allNumbers = true;
    const std::vector<std::string> pieces = text::Split(_Source, ',');
    for (std::size_t j = 0; j < pieces.size() && j < _pDest.size(); ++j) {
        if (pieces[j].empty()) continue;
        // Parsing goes into a local, and the entry is written only on success, so a bad piece
        // cannot disturb the -1. The loop then goes on, and later good pieces are still stored.
        int value = -1;
        if (text::TryParse(pieces[j], value)) {
            _pDest[j] = value;
        } else {
            allNumbers = false;
        }
    }
    return allNumbers;
}

// Each index is the position of a field in the server's record, so a field inserted or removed
// there shifts every index after it. The record has already passed its check, which is why no read
// here is tested. Windows and managers are optional: when one is not set, its fields are passed
// over and the rest still apply.
void PHPServerLayer::ApplyLoginRecord(const LoginRecord& r) {
    UserData* user = Main::m_UserData;
    // This test comes before the first write, so without a player state the windows and managers
    // are left alone too.
    if (user == nullptr) {
        runtime().log().Warning("answer login not applied: no player state");
        return;
    }
    UserInfo& info = user->m_UserInfo;
    ClanData& clan = user->m_MyClanData;
    // The clock is read once, and every m_LastCheckTime below gets this same value, so the timers
    // filled from one record start from one moment.
    const engine::LocalDateTime now = runtime().clock().LocalNow();

    // The nickname goes through a static setter of UserData, unlike the fields around it, which
    // are written straight into the structures.
    UserData::SetUserNickName(r.Text(0));
    info.m_ID = r.Text(1);
    clan.m_ClanIndex = r.Int(2);
    clan.m_ClanName = r.Text(3);
    clan.m_ClanJoinDay = r.Text(4);
    clan.m_AzitBattlePoint = r.Long(5);
    clan.m_LastEnterAzitBattleUniqueIndex = r.Int(6);
    clan.m_AzitBattleEnterCnt = r.Int(7);
    if (Main::m_Clan_MyClanInfo_Window) Main::m_Clan_MyClanInfo_Window->m_isExistClanReward = r.Int(8);
    info.m_SecurityCode = r.Text(9);
    // Only the number 1 sets the flag; any other number clears it.
    info.m_Admin = r.Int(10) == 1;
    info.m_Email = r.Text(11);
    user->m_SelectedLanguageIndex = r.Int(12);
    info.m_iMaxClearStageIndex = r.Int(13);
    SetCounter(user->m_JewelController, r.Int(14));
    SetCounter(user->m_GoldController, r.Long(15));
    user->iGetDayRewardArrayIndex = r.Int(16);
    user->iLoginKey = r.Int(17);
    if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->SetServerDropPercentString(r.Text(18));
    SetCounter(user->m_MedalController, r.Long(19));
    SetCounter(user->m_MPPotionItemController, r.Int(20));
    user->m_ItemStateServerData = r.Text(21);
    user->m_RuneStateServerData = r.Text(22);
    user->m_CharAlbumServerData = r.Text(23);
    user->m_ArchievementStateServerData = r.Text(24);
    user->m_ArchievementStarStateServerData = r.Text(25);
    user->m_EquipHaveStateServerData = r.Text(26);
    info.m_FriendMessage = r.Text(27);
    info.m_strChar4Infos = r.Text(28);
    user->m_SummonStoneStateServerData = r.Text(29);
    user->m_CurSelectedCharServerData = r.Text(30);
    user->m_FriendIDListServerData = r.Text(31);
    user->m_OtherFriendListServerData = r.Text(32);
    user->m_iSummonStartTimeServerData = r.Int(33);
    user->m_iSummonStoneGradeServerData = r.Int(34);
    // The server's time and the local time at which it was taken belong together. Updating one
    // without the other would shift whatever is worked out from the two.
    Main::m_ServerTime = r.Double(35);
    Main::m_LastCheckTime = now;
    info.m_Exp = r.Float(36);
    info.m_CurExpCharTableIndex = r.Int(37);
    info.m_CurExpCharCurGrade = r.Int(38);
    info.m_MaxBattleRating = r.Int(39);
    if (Main::m_CharacterManager) Main::m_CharacterManager->m_CurPrincessCostumIndex = r.Int(40);
    info.m_StageStartCnt = r.Int(41);
    SetCounter(user->m_KryptonController, r.Int(42));
    if (Main::m_RefiningWindow) Main::m_RefiningWindow->m_ServerRefinePrice = r.Int(43);
    if (Main::m_SellMaterialWindow) Main::m_SellMaterialWindow->m_ServerSellBasePrice = r.Int(44);
    if (Main::m_TicketMiningManager) Main::m_TicketMiningManager->SetServerRewardCntString(r.Text(45));
    if (Main::m_FriendManager) Main::m_FriendManager->m_ServerFriendMaxCnt = r.Int(46);
    SetCounter(user->m_RaidTicketController, r.Int(47));
    SetCounter(user->m_PasswordChestController, r.Int(48));
    // This call comes before the two chest texts of fields 56 and 57 are stored further down, so
    // init cannot count on finding this record's values in them.
    if (Main::m_PWChestPlayWindow) Main::m_PWChestPlayWindow->init(r.Int(49), r.Int(50), r.Text(51));
    if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->SetMaterialInvenLevel(r.Int(52));
    if (KriptoniteMiningManager* mining = Main::m_KriptoniteMiningManager) {
        mining->m_KriptoniteMiningLevel = r.Int(53);
        mining->m_MiningTime = r.Int(54);
        mining->m_LastCheckTime = now;
    }
    if (Main::m_AutoWindow) Main::m_AutoWindow->LoadServerSetting(r.Text(55));
    if (PWChestPlayWindow* chest = Main::m_PWChestPlayWindow) {
        chest->m_ServerTryString = r.Text(56);
        chest->m_ServerRewardRubyString = r.Text(57);
    }
    user->m_RuneValueServerData = r.Text(58);
    if (Main::m_KriptoniteMiningManager) Main::m_KriptoniteMiningManager->m_DefaultMiningTimeMin = r.Int(59);
    if (TicketMiningManager* mining = Main::m_TicketMiningManager) {
        mining->m_DefaultMiningTimeMin = r.Int(60);
        mining->m_TicketMiningLevel = r.Int(61);
        mining->m_MiningTime = r.Int(62);
        mining->m_LastCheckTime = now;
    }
    if (AzitMapWindow* azit = Main::m_AzitMapWindow) {
        azit->m_AzitBattleState = r.Int(63);
        azit->m_AzitBattleUniqueIndex = r.Int(64);
        azit->m_NextAzitBattleTime = r.Seconds(65);
        azit->m_NextAzitBattleEndTime = r.Seconds(66);
    }
    if (Main::m_LogbridgeWindow) Main::m_LogbridgeWindow->m_LastCheckTime = now;
    if (PvPWindow* pvp = Main::m_PvPWindow) {
        pvp->m_LastPvPElapsedTime = r.Int(67);
        pvp->m_LastCheckTime = now;
    }
    // This step uses no field: each applied record closes the lobby background window if there is
    // one.
    if (Main::m_LobbyBGWindow) Main::m_LobbyBGWindow->CloseWindow();
    if (Main::m_StoryQuestLobbyWindow) Main::m_StoryQuestLobbyWindow->SetServerLastGetSQTIndex(r.Int(68));
    // Fields 69 to 81 are the profit sums, read as 64-bit numbers. The total is the sixth of them,
    // not the last, and is taken as the server sent it, not added up here.
    info.FarmProfit = r.Long(69);
    info.LogBridgeProfit = r.Long(70);
    info.RaidProfit = r.Long(71);
    info.PvPProfit = r.Long(72);
    info.PasswordChestProfit = r.Long(73);
    info.TotalProfit = r.Long(74);
    info.AzitBattleProfit = r.Long(75);
    info.StageProfit = r.Long(76);
    info.AchieveProfit = r.Long(77);
    info.SellMITProfit = r.Long(78);
    info.OnlineRewardProfit = r.Long(79);
    info.ClanDayRewardProfit = r.Long(80);
    info.CashProfit = r.Long(81);
    user->m_CurDay = r.Int(82);
    user->m_CurDayValue = r.Float(83);
    user->m_CurDayDungeonDefaultAttackStrMulti = r.Float(84);
    user->m_CurAzitDefaultAttackStrMulti = r.Float(85);
    user->m_CurDayDungeonDefaultHPMulti = r.Float(86);
    if (Main::m_LevelBonusWindow) Main::m_LevelBonusWindow->GetLevelBonusStateString(r.Text(87));
    // The answered number is passed through UserData's own function and not stored raw, so the
    // rule for turning it into the slot value stays in one place.
    user->m_AddInnSlot = UserData::AnsweredAddInnSlot(r.Int(88));
    if (Main::m_UsePotionWindow) Main::m_UsePotionWindow->SetServerBuffTimeData(r.Text(89));
    MaintenanceStruct& maintenance = user->m_MaintenanceStruct;
    maintenance.ServerState = r.Int(90);
    maintenance.LimitEnterBundleVersion = r.Text(91);
    // The messages start at field 92, and field 95 is already the next value, so the array has
    // room for three languages: 92, 93 and 94. A fourth entry would take field 95 as its text, and
    // every index from there on would have to move.
    for (std::size_t language = 0; language < maintenance.MaintenanceMessage.size(); ++language)
        maintenance.MaintenanceMessage[language] = r.Text(92 + language);
    info.m_RecomCode = r.Int(95);
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->SetBoxGaugeValue(r.Int(96));
    // Field 97 is used twice: it is kept in the player state and also decides what the lobby does
    // with the button.
    user->m_FaceBookRubyEventState = r.Int(97);
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->ShowFaceBookRubyEventBtn(r.Int(97));
    if (CharacterManager* heroes = Main::m_CharacterManager) {
        heroes->m_CurSelectedDeckIndex = r.Int(98);
        // The decks come from the record as a finished list, so no index 99 appears here between
        // the deck index in 98 and the text in 100.
        heroes->m_CurDeckCharUniqueIndex12 = r.Decks();
    }
    user->m_MineAddLevelServerState = r.Text(100);
    user->m_MineStartTimeSeverState = r.Text(101);
    user->m_StageMineSeverState = r.Text(102);
    clan.m_UnionIndex = r.Int(103);
    clan.m_UnionName = r.Text(104);
    user->m_QuestStateServerData = r.Text(105);
    // The union is copied from the clan data set just above, so these lines must stay after fields
    // 103 and 104; placed earlier, they would copy the values from before this record.
    user->m_MyUnionData.m_UnionIndex = clan.m_UnionIndex;
    user->m_MyUnionData.m_UnionName = clan.m_UnionName;
    user->m_PrinceATKLevel = r.Int(106);
    user->m_PrinceHPLevel = r.Int(107);
}

}  // namespace game
