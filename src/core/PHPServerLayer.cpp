/*
 * Sends the game's requests to its server one at a time and routes the answers to their handlers.
 * A REQ_ method only describes a request; SendRequest waits for the gate m_isSending, builds and
 * encrypts the keys, posts them and closes the gate until the answer is there. The answer is then
 * decrypted, split into command, result and body, and passed to the handler that CommandTable
 * names for the command. Results travel back as text, where "0" stands for an answer that could
 * not be used. RES_OtherUserInfo is one such handler and fills the friend and clan lists.
 */
#include "core/PHPServerLayer.h"

#include <exception>
#include <utility>
#include <vector>

#include "activities/AchievementListWindow.h"
#include "battle/BattleManager.h"
#include "core/AES256.h"
#include "core/AnswerRecords.h"
#include "core/CommandTable.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "platform/HttpClient.h"
#include "raids/RaidFriendListWindow.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/FriendData.h"
#include "social/FriendListById.h"
#include "social/FriendRecordReader.h"
#include "social/FriendListWindow.h"
#include "social/FriendManager.h"
#include "social/OtherFriendListWindow.h"
#include "social/OtherFriendManager.h"
#include "stage/Stage.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/ObjectLifetime.h"

namespace game {

namespace {

// Answer texts come from outside: a name written to the log is cut short.
std::string ForLog(std::string_view untrusted) {
    // A name of 70 bytes is logged as its first 64 bytes and "...". Control characters become '?',
    // so that a name cannot break a log line; the cast to unsigned char keeps bytes above 127 from
    // counting as negative and being replaced too.
    constexpr std::size_t kMax = 64;
    std::string text(untrusted.substr(0, kMax));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    if (untrusted.size() > kMax) text += "...";
    return text;
}

}  // namespace

// Keeps the gate closed while a request is in flight, and opens it when the
// answer has arrived, or when the task that posted the request is stopped
// first (its owner disabled or destroyed): a stopped task never leaves the
// gate closed.
class PHPServerLayer::GateHold {
public:
    // The token is watched through a weak pointer because the hold lives in a task that may end
    // after the layer's object is gone.
    GateHold(PHPServerLayer& layer, bool silent)
        : m_layer(&layer), m_alive(widgets::ObjectLifetime::Of(layer.gameObject()).token()), m_silent(silent) {
        if (m_silent) {
            // A silent request closes the gate like any other but leaves the loading panel alone;
            // Release has to mirror this choice.
            m_layer->m_isSending = true;
        } else {
            m_layer->SentPacket();
        }
    }
    GateHold(const GateHold&) = delete;
    GateHold& operator=(const GateHold&) = delete;
    ~GateHold() { Release(); }

    void Release() {
        // Release runs twice on the normal path, once from SendRequest and once from the
        // destructor. Clearing m_layer makes the second call do nothing, so it cannot open a gate
        // that another request has closed in the meantime.
        if (!m_layer) return;
        PHPServerLayer* layer = std::exchange(m_layer, nullptr);
        // With the token expired the layer must not be touched, not even to open its gate.
        if (m_alive.expired()) return;
        if (m_silent) {
            layer->m_isSending = false;
        } else {
            layer->ReceivePacket();
        }
    }

private:
    PHPServerLayer* m_layer;
    std::weak_ptr<void> m_alive;
    bool m_silent;
};

// Server1 has to be filled in before Start runs; requests are posted to url, not to Server1.
void PHPServerLayer::Start() { url = Server1; }

// The panel starts hidden and carries kLoadingPanelId, the id by which InitGUI finds it again.
engine::SceneObject* PHPServerLayer::BuildLoadingPanel(engine::SceneObject& uiRoot) {
    engine::SceneObject* panel = uiRoot.CreateChild("LoadingPanel");
    panel->AddComponent<Vesk_ID>(kLoadingPanelId);
    panel->SetActive(false);
    return panel;
}

// The lookup is made on the first call only, so the id manager must be registered and the panel
// built before it. After a first call without them, later calls return at once and do not look
// again.
void PHPServerLayer::InitGUI() {
    if (m_InitGUI) return;
    m_InitGUI = true;
    if (Main::m_Vesk_IDManager == nullptr) return;
    if (auto* id = Main::m_Vesk_IDManager->FindInID<Vesk_ID>(kLoadingPanelId)) m_LoadingPanel = &id->gameObject();
}

void PHPServerLayer::SetLoadingPanelShown(bool shown) {
    // Without a panel this does nothing, so requests also work where no loading panel was built.
    if (engine::SceneObject* panel = m_LoadingPanel.get()) panel->SetActive(shown);
}

void PHPServerLayer::SentPacket() {
    m_isSending = true;
    SetLoadingPanelShown(true);
}

void PHPServerLayer::ReceivePacket() {
    m_isSending = false;
    SetLoadingPanelShown(false);
}

// Counts a request from the moment its task enters the frame to its end
// (answered, failed, or stopped with its owner); the counter is shared, so
// a task that outlives the layer leaves nothing dangling.
class PHPServerLayer::UnderwayCount {
public:
    explicit UnderwayCount(std::shared_ptr<int> count) : m_count(std::move(count)) { ++*m_count; }
    UnderwayCount(const UnderwayCount&) = delete;
    UnderwayCount& operator=(const UnderwayCount&) = delete;
    ~UnderwayCount() { --*m_count; }

private:
    std::shared_ptr<int> m_count;
};

// Carries one request from the gate to its handler. Steps that end early differ in what the caller
// hears: a dropped NoWait request reports nothing, while a failed encryption or a missing HTTP
// client reports "0" through onResult.
engine::Task PHPServerLayer::SendRequest(Request request) {
    UnderwayCount underway(m_requestsUnderway);
    // A NoWait request is given up when another one is in flight. The other kinds look at the gate
    // again every 0.1 seconds, so among several waiting requests the first to wake after it opens
    // goes next, not necessarily the oldest.
    if (request.kind == RequestKind::NoWait) {
        if (isSending()) co_return;
    } else {
        while (isSending()) co_await engine::Wait(0.1f);
    }

    // From here to the post nothing waits, so no other task can slip in
    // between the open gate and its closing.
    RequestDictionary dictionary;
    dictionary.Add("select", request.command);
    // A Login request carries no UserID key at all. The other kinds always carry it, with an empty
    // optional when no user id is known yet.
    if (request.kind != RequestKind::Login) {
        std::optional<std::string> id;
        if (Main::m_UserData && !Main::m_UserData->m_UserInfo.m_ID.empty()) id = Main::m_UserData->m_UserInfo.m_ID;
        dictionary.Add("UserID", std::move(id));
    }
    // The keys are filled in here, after the wait, so they hold the values at the time of sending
    // and not those at the time the REQ_ method was called. Side effects in a key function, as in
    // AddStageClearKeys, therefore happen only for a request that gets this far.
    if (request.keys) request.keys(dictionary);

    // Encryption comes before the gate is closed, so the failure exit below has nothing to reopen.
    std::optional<std::string> data =
        AES256::GetEncryptString(std::move(dictionary), Main::m_UserData, tempkey, m_Cipher);
    if (!data || m_HttpClient == nullptr) {
        runtime().log().Error(!data ? "request " + request.command + " not sent: it could not be encrypted"
                                    : "request " + request.command + " not sent: no HTTP client");
        if (request.onResult) request.onResult("0");
        co_return;
    }
    runtime().log().WriteJoined(engine::LogLevel::Debug, {"request ", request.command});
    platform::HttpRequestPtr posted = m_HttpClient->Post(url, platform::HttpForm("data", std::move(*data)));
    // www holds the latest posted request, which ParseDownloadData reads. The gate keeps a second
    // post from replacing it while this one is awaited.
    www = posted;
    GateHold gate(*this, request.kind == RequestKind::Silent);

    co_await *posted;

    // The gate opens before the answer is dispatched, so a handler that sends a request of its own
    // is not held up, or dropped as NoWait, by the one it answers. Nothing waits between here and
    // ParseDownloadData, so www is still this request.
    gate.Release();
    // Here the answer stays in www undecoded, no handler runs and onResult is not called.
    if (request.kind == RequestKind::Login || !request.dispatch) co_return;
    std::string result = ParseDownloadData();
    if (request.onResult) request.onResult(result);
}

std::string PHPServerLayer::ParseDownloadData() {
    if (!www || !www->IsDone()) return "0";
    // A failed request is only logged here; whatever text it has still goes through the decoding
    // below, which decides the result.
    if (!www->succeeded()) runtime().log().Warning("answer failed: " + www->error());
    return DispatchAnswer(www->text());
}

std::string PHPServerLayer::DispatchAnswer(std::string_view encryptedAnswer) {
    // The plain text is a string of its own. From here on the answer no longer depends on www,
    // which a handler may replace by sending another request.
    std::optional<std::string> plain = AES256::Decrypt256(encryptedAnswer, tempkey, m_Cipher);
    if (!plain) {
        runtime().log().Warning("answer could not be decrypted");
        return "0";
    }
    return DispatchPlainAnswer(std::move(*plain));
}

// Only the first '&' ends the header; later ones belong to the body. For example "score?1&a&b"
// gives the command "score", the result "1" and the body "a&b". A header that does not split into
// exactly two parts at '?' is refused with "0".
std::string PHPServerLayer::DispatchPlainAnswer(std::string plain) {
    const std::size_t headerEnd = plain.find('&');
    if (headerEnd == std::string::npos) {
        runtime().log().Warning("answer without a header");
        return "0";
    }
    std::vector<std::string> header = text::Split(std::string_view(plain).substr(0, headerEnd), '?');
    if (header.size() != 2) {
        runtime().log().Warning("answer with a malformed header");
        return "0";
    }
    // These refer to the strings in header, not to plain, so they stay valid when plain is moved
    // into body below.
    const std::string& command = header[0];
    const std::string& result = header[1];
    std::string body = std::move(plain);
    body.erase(0, headerEnd + 1);

    if (Main::m_Analytics) Main::m_Analytics->LogEvent("Packet", command, "", 0);
    if (runtime().log().Takes(engine::LogLevel::Debug))
        runtime().log().WriteJoined(engine::LogLevel::Debug, {"answer ", ForLog(command), "?", ForLog(result)});

    // The three commands from here on are messages for the player and never reach the command
    // table. They return the empty text, which a caller can tell from the "0" of an unusable
    // answer.
    if (command == "error") {
        QueueServerMessage(GameMessageType::NorMessage, std::move(body));
        return {};
    }
    if (command == "banuser") {
        QueueServerMessage(GameMessageType::ExitApp, "ban user  ." + body);
        return {};
    }
    if (command == "keyerror") {
        QueueServerMessage(GameMessageType::ExitApp, NumberedMessage::Text(118));
        return {};
    }

    const CommandRoute* route = CommandTable::Find(command);
    if (route == nullptr) {
        runtime().log().Debug("unknown answer command: " + ForLog(command));
        return "0";
    }
    // A handler that throws, for instance on a malformed body, costs only its own answer: the
    // error is logged with the handler's name and the result is "0", instead of the exception
    // ending up in the SendRequest task.
    try {
        // An empty optional means that the route found no object to call; a handler's own result,
        // even an empty text, comes back as a value.
        std::optional<std::string> handled = route->call(result, body);
        if (!handled) {
            runtime().log().Warning("answer " + command + " not handled: no " + std::string(route->className) +
                                    " is registered");
            return "0";
        }
        return std::move(*handled);
    } catch (const std::exception& error) {
        runtime().log().Error("answer " + command + " failed in " + std::string(route->className) + "::" +
                              std::string(route->handlerName) + ": " + error.what());
        return "0";
    }
}

void PHPServerLayer::QueueServerMessage(GameMessageType kind, std::string text) {
    if (Main::m_MessageBoxManager == nullptr) {
        runtime().log().Warning("server message dropped: no message box");
        return;
    }
    Main::m_MessageBoxManager->Add_Message(kind, std::move(text));
}

// Requests of the server client.

engine::Task PHPServerLayer::REQ_OtherUserInfo(std::string _OtherUserIDArray, FriendType _FriendType) {
    Request request;
    request.command = "otheruserinfo";
    // The ids are moved into the key function because it runs later, when this method has already
    // returned. The clan index is read at that later time, with -1 when there is no user data.
    request.keys = [ids = std::move(_OtherUserIDArray), _FriendType](RequestDictionary& dictionary) {
        dictionary.Add("OtherUserIDArray", ids);
        dictionary.Add("ClanIndex", Main::m_UserData ? Main::m_UserData->m_MyClanData.m_ClanIndex : -1);
        dictionary.Add("FriendType", static_cast<int>(_FriendType));
    };
    return SendRequest(std::move(request));
}

// Shared by the purchases, which differ in command and kind. Gold, potions and tickets queue for
// the gate; the summon stone and mitbox requests pass NoWait, so a tap during another request
// sends nothing.
engine::Task PHPServerLayer::PurchaseRequest(std::string command, std::string purchaseCode, RequestKind kind) {
    Request request;
    request.command = std::move(command);
    request.kind = kind;
    request.keys = [code = std::move(purchaseCode)](RequestDictionary& dictionary) {
        dictionary.Add("productId", code);
    };
    return SendRequest(std::move(request));
}

engine::Task PHPServerLayer::REQ_BuyGold(std::string purchaseCode) {
    return PurchaseRequest("buygold", std::move(purchaseCode), RequestKind::Waiting);
}

engine::Task PHPServerLayer::REQ_BuyPotion(std::string purchaseCode) {
    return PurchaseRequest("buypotion", std::move(purchaseCode), RequestKind::Waiting);
}

engine::Task PHPServerLayer::REQ_BuyTicket(std::string purchaseCode) {
    return PurchaseRequest("buyticket", std::move(purchaseCode), RequestKind::Waiting);
}

engine::Task PHPServerLayer::REQ_SummonStone(std::string purchaseCode) {
    return PurchaseRequest("buysummonstone", std::move(purchaseCode), RequestKind::NoWait);
}

engine::Task PHPServerLayer::REQ_buymitbox(std::string purchaseCode) {
    return PurchaseRequest("buymitbox", std::move(purchaseCode), RequestKind::NoWait);
}

// Fills in the report of a finished run. It also advances the achievement counts, so it must run
// once per run reported; calling it just to look at the keys would count the run again.
void PHPServerLayer::AddStageClearKeys(RequestDictionary& dictionary) {
    const UserInfo* info = Main::m_UserData ? &Main::m_UserData->m_UserInfo : nullptr;
    const int monsterLevel = Stage::GetCurStageTable().m_iMonsterLevel;
    dictionary.Add("MonsterLevel", monsterLevel);
    dictionary.Add("StageStartCnt", info ? info->m_StageStartCnt : 0);
    dictionary.Add("CurBattleRating", info ? info->m_BattleRating : 0);

    // Static because play refers to it when there is no battle manager.
    static const ServerStageStartInfo kNoRun;
    const ServerStageStartInfo& play =
        Main::m_BattleManager ? Main::m_BattleManager->GetClientStageStartInfo() : kNoRun;
    dictionary.Add("ItemDropCnt", play.CreateItemDropCntStr());
    // A won run reports what the server granted at its start; without a
    // granted record (no start answer this session) the counted values go.
    const ServerStageStartInfo* granted =
        Main::m_BattleManager ? Main::m_BattleManager->m_ServerStageStartInfo.get() : nullptr;
    // Only coins and experience can come from the granted record. If the client counted 120 coins
    // and the server granted 100, a won run sends 100 and a lost one 120. The drop counts, isClear
    // and StageIndex are taken from play in both cases.
    const ServerStageStartInfo& chosen = (play.m_isClear == 1 && granted) ? *granted : play;
    dictionary.Add("DropCoinCnt", chosen.m_DropCoinCnt);
    dictionary.Add("ExpValue", chosen.m_ExpValue);
    dictionary.Add("isClear", play.m_isClear);
    dictionary.Add("StageIndex", play.m_StageIndex);

    std::string achievements;
    if (AchievementListWindow* window = Main::m_AchievementListWindow) {
        // Entry 0 goes up for each reported run, entry 1 for a cleared one and entry 2 for one
        // that was not. The string is made after the counting, so it includes this run. Without
        // the window the key is still sent, with an empty text.
        window->AddAchievementCnt(0, 1);
        window->AddAchievementCnt(play.m_isClear == 1 ? 1 : 2, 1);
        achievements = window->CreateAchievementString();
    }
    dictionary.Add("NewAchievementState", std::move(achievements));
}

engine::Task PHPServerLayer::REQ_StageClear() {
    Request request;
    request.command = "stageclear";
    request.keys = [this](RequestDictionary& dictionary) { AddStageClearKeys(dictionary); };
    return SendRequest(std::move(request));
}

engine::Task PHPServerLayer::REQ_ChangeLanguage() {
    Request request;
    request.command = "changelanguage";
    request.keys = [](RequestDictionary& dictionary) {
        dictionary.Add("SelectedLanguageIndex", CommonFuctions::SelectedLanguageIndex());
    };
    return SendRequest(std::move(request));
}

// Starts the request as a task of this layer and ends when that task has ended, so a caller can
// wait for the whole exchange.
engine::Task PHPServerLayer::co_REQ_ChangeLanguage() {
    engine::TaskHandle sending = StartTask(REQ_ChangeLanguage());
    co_await sending;
}

engine::Task PHPServerLayer::REQ_CreateNickName(std::string _UserNickName, std::string _RecomCode) {
    Request request;
    request.command = "createnickname";
    request.keys = [name = std::move(_UserNickName), code = std::move(_RecomCode)](RequestDictionary& dictionary) {
        dictionary.Add("NickName", name);
        dictionary.Add("RecomCode", code);
    };
    return SendRequest(std::move(request));
}

engine::Task PHPServerLayer::REQ_Score() {
    Request request;
    request.command = "score";
    return SendRequest(std::move(request));
}

engine::Task PHPServerLayer::REQ_ExChangeCoupon(int _ExchangeCnt) {
    Request request;
    request.command = "exchangecoupon";
    // With dispatch off, SendRequest stops once the answer has arrived and no handler is called
    // for it.
    request.dispatch = false;
    request.keys = [_ExchangeCnt](RequestDictionary& dictionary) { dictionary.Add("ChangeCnt", _ExchangeCnt); };
    return SendRequest(std::move(request));
}

// Answer handlers.

std::string PHPServerLayer::RES_OtherUserInfo(const std::string& _Result, const std::string& _text) {
    // Any result but "1" goes back to the caller as it is, with the lists and windows untouched.
    if (_Result != "1") return _Result;

    // Every record is read before any list changes.  A damaged record (a name
    // cut by a separator it carried) drops that player only; an answer of
    // which no record reads is refused.  Each record is read straight into the
    // batch of the list it names, so no record is moved until its list takes it.
    m_OtherUserRecords.Reread(_text);
    AnswerRecords& records = m_OtherUserRecords;
    // The batches are indexed by the number of the FriendType, so a type added here needs a slot
    // in m_OtherUserBatches, a case in batchOf and one in the window switch below.
    FriendDataBatch& friends = m_OtherUserBatches[static_cast<int>(FriendType::Friend)];
    FriendDataBatch& requests = m_OtherUserBatches[static_cast<int>(FriendType::RequestFriend)];
    FriendDataBatch& members = m_OtherUserBatches[static_cast<int>(FriendType::ClanMember)];
    FriendDataBatch& wantJoin = m_OtherUserBatches[static_cast<int>(FriendType::ClanWantJoinUser)];
    // Each batch is begun with the full record count, since all records may name the same list.
    for (FriendDataBatch& batch : m_OtherUserBatches) batch.Begin(records.size());
    FriendData unlisted;  // a record of a list the client does not know: read, then dropped
    const auto batchOf = [&](int listType) -> FriendDataBatch* {
        switch (static_cast<FriendType>(listType)) {
            case FriendType::Friend: return &friends;
            case FriendType::RequestFriend: return &requests;
            case FriendType::ClanMember: return &members;
            case FriendType::ClanWantJoinUser: return &wantJoin;
            default: return nullptr;
        }
    };
    std::size_t readCount = 0;
    // Friend stands when there are no records at all; such an answer is not refused, but refreshes
    // the friend windows and returns "1".
    int lastListType = static_cast<int>(FriendType::Friend);
    for (AnswerRecord& record : records) {
        // The list type is looked up before the record is read, because it decides which batch the
        // record is read into.
        FriendDataBatch* batch = batchOf(FriendRecordReader::ListTypeOf(record));
        // The assignment of a fresh FriendData clears what an earlier unlisted record left behind.
        FriendData& data = batch ? batch->Next() : (unlisted = FriendData{});
        int listType = 0;
        if (!FriendRecordReader::ReadOtherUser(record, data, listType)) {
            // Takes back the slot that Next gave out, so a half-read record does not reach a list.
            if (batch) batch->DropLast();
            continue;
        }
        ++readCount;
        lastListType = listType;
    }
    // With 2 of 5 records damaged, the warning says "2 of 5" and the other 3 are used. With all 5
    // damaged the method returns "0" before any list has changed.
    if (readCount < records.size()) {
        runtime().log().Warning("answer otheruserinfo: " + std::to_string(records.size() - readCount) + " of " +
                                std::to_string(records.size()) + " records dropped, the first " + records.firstError());
        if (readCount == 0) return "0";
    }

    // Each list takes its records together, in answer order.
    if (Main::m_FriendManager) FriendListById::ReplaceAllFrom(Main::m_FriendManager->m_FriendList, friends.Records());
    if (Main::m_OtherFriendManager)
        FriendListById::ReplaceAllFrom(Main::m_OtherFriendManager->m_OtherFriendList, requests.Records());
    if (Main::m_Clan_Member_Window)
        FriendListById::ReplaceAllFrom(Main::m_Clan_Member_Window->m_MemberList, members.Records());
    if (Main::m_Clan_ClanMaster_Window)
        FriendListById::ReplaceAllFrom(Main::m_Clan_ClanMaster_Window->m_WantJoinUserList, wantJoin.Records());

    // The last readable record picks the windows to refresh. After four friends and then one clan
    // member, only the member window is updated, although the friend list took records too. A type
    // the client does not know refreshes none.
    switch (static_cast<FriendType>(lastListType)) {
        case FriendType::Friend:
            if (Main::m_FriendListWindow) Main::m_FriendListWindow->UpdateWindow();
            if (Main::m_RaidFriendListWindow) Main::m_RaidFriendListWindow->UpdateWindow();
            break;
        case FriendType::RequestFriend:
            if (Main::m_OtherFriendListWindow) Main::m_OtherFriendListWindow->UpdateWindow();
            break;
        case FriendType::ClanMember:
            if (Main::m_Clan_Member_Window) Main::m_Clan_Member_Window->UpdateWindow();
            break;
        case FriendType::ClanWantJoinUser:
            if (Main::m_Clan_ClanMaster_Window) Main::m_Clan_ClanMaster_Window->UpdateWindow();
            break;
        default:
            break;
    }
    return "1";
}

}  // namespace game
