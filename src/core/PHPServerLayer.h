#pragma once
// The one client of the game server.  It holds the server addresses and the
// key text (configuration, set with the scene), the address in use, the
// request in flight, the loading panel and the single-request gate, and it
// owns the answer dispatcher.
//
// Every request of every feature runs the same frame (SendRequest): wait for
// the gate, build the dictionary (so the values are those of the moment the
// gate opens), encrypt, post, close the gate, wait for the answer, open the
// gate, dispatch.  The gate reopens whatever happens, also when the task is
// stopped while its request is in flight.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AnswerRecords.h"
#include "core/FriendType.h"
#include "core/RequestDictionary.h"
#include "core/RequestKind.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/AesCbcCipher.h"
#include "platform/HttpRequest.h"
#include "social/FriendDataBatch.h"
#include "widgets/ObjectRef.h"

namespace platform {
class HttpClient;
}

namespace game {

class AnswerRecord;
class FriendData;
class LoginRecord;
enum class GameMessageType : int;

class PHPServerLayer : public engine::Component {
public:
    static constexpr int kLoadingPanelId = 8900;

    // What a feature's request task asks of the frame.
    struct Request {
        std::string command;
        // Adds the command's own keys after "select" and "UserID"; called when
        // the gate has opened, so it reads the values of that moment.
        std::function<void(RequestDictionary&)> keys;
        RequestKind kind = RequestKind::Waiting;
        // False: the answer is dropped without running the dispatcher.
        bool dispatch = true;
        // Receives what the dispatcher returned ("0" when nothing could be sent).
        std::function<void(const std::string&)> onResult;
    };

    // Configuration, set with the scene.  Never logged.
    std::string Server1;
    std::string Server2;
    std::string Server3;
    std::string tempkey;
    // The HTTP client the requests go through, set with the scene.
    platform::HttpClient* m_HttpClient = nullptr;

    std::string url;               // Server1 when the component starts; the sign-in window may change it
    platform::HttpRequestPtr www;  // the request in flight, or the last one
    widgets::ObjectRef m_LoadingPanel;
    bool m_InitGUI = false;
    bool m_isSending = false;

    void Start() override;
    void InitGUI();

    // Builds the loading panel (8900, hidden) under the UI root.
    static engine::SceneObject* BuildLoadingPanel(engine::SceneObject& uiRoot);

    bool isSending() const { return m_isSending; }
    // Requests in the frame: waiting for the gate, posted, or being dispatched.
    int requestsUnderway() const { return *m_requestsUnderway; }
    // The gate closes and the loading panel shows.
    void SentPacket();
    // The gate opens and the loading panel hides.
    void ReceivePacket();

    // Decrypts and dispatches the answer held in www.
    std::string ParseDownloadData();
    // The dispatcher over one encrypted answer text.
    std::string DispatchAnswer(std::string_view encryptedAnswer);
    // The cipher every request and answer of this client runs on.
    platform::AesCbcCipher& cipher() { return m_Cipher; }

    // The request frame.  The task ends whatever the result.
    engine::Task SendRequest(Request request);

    // Requests of the server client.
    // The sign-in: sends the ids the sign-in window holds when the gate opens;
    // the game flow dispatches the answer itself.
    engine::Task REQ_Login();
    engine::Task REQ_OtherUserInfo(std::string _OtherUserIDArray, FriendType _FriendType);
    engine::Task REQ_BuyGold(std::string purchaseCode);
    engine::Task REQ_BuyPotion(std::string purchaseCode);
    engine::Task REQ_BuyTicket(std::string purchaseCode);
    engine::Task REQ_SummonStone(std::string purchaseCode);
    engine::Task REQ_buymitbox(std::string purchaseCode);
    engine::Task REQ_StageClear();
    // The keys of a stage run's report after "select" and "UserID" (the stage
    // clear and the day-of-week dungeon clear send the same ones).
    void AddStageClearKeys(RequestDictionary& dictionary);
    engine::Task REQ_ChangeLanguage();
    engine::Task co_REQ_ChangeLanguage();
    engine::Task REQ_CreateNickName(std::string _UserNickName, std::string _RecomCode);
    engine::Task REQ_Score();
    engine::Task REQ_ExChangeCoupon(int _ExchangeCnt);

    // Answer handlers of the server client.
    std::string RES_Login(const std::string& _Result, const std::string& _text);
    // Shown when a success answer to the login does not read.
    static constexpr char kLoginRefusedText[] = "로그인 정보를 읽지 못했습니다. 다시 시도해 주세요.";
    std::string RES_OtherUserInfo(const std::string& _Result, const std::string& _text);

    // The saved decks of the login answer: _pDest becomes MaxLength entries of
    // -1, then piece j of the ','-list _Source fills entry j (empty pieces and
    // pieces from MaxLength on leave it).  False when a piece it would store
    // is not an int (that entry stays -1).
    static bool LoadVer2Deck(std::vector<int>& _pDest, std::string_view _Source, int MaxLength);

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &PHPServerLayer::InitGUI))

private:
    class GateHold;
    class UnderwayCount;
    std::shared_ptr<int> m_requestsUnderway = std::make_shared<int>(0);
    // Set up once for all the messages of this client.
    platform::AesCbcCipher m_Cipher;
    // The reader of the other-player answers, which come again whenever a
    // friend or clan list is opened: its storage serves the next one.
    AnswerRecords m_OtherUserRecords;
    // The batches they are read into, one per list, by the list type's value:
    // each keeps what its list gave up for the last answer.
    std::array<FriendDataBatch, 4> m_OtherUserBatches;

    engine::Task PurchaseRequest(std::string command, std::string purchaseCode, RequestKind kind);
    std::string DispatchPlainAnswer(std::string plain);
    void QueueServerMessage(GameMessageType kind, std::string text);
    void SetLoadingPanelShown(bool shown);
    // Logs why a success answer to the login is refused, tells the player and returns "0".
    std::string RefuseLogin(const std::string& reason);
    // Writes one checked login record into its owners, in field order.
    void ApplyLoginRecord(const LoginRecord& record);
};

}  // namespace game
