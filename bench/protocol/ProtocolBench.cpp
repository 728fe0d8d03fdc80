// The cost of one request and one 4 KB answer through the client's protocol
// layer (dictionary, JSON, encryption, decryption, header check, analytics
// event, table lookup, handler) against the raw cipher work on the same
// bytes: OpenSSL EVP AES-256-CBC and Base64, set up afresh for each message
// (the client sets its cipher up once and keeps it).  The paired benchmarks
// (BM_Pair_...) run both on every iteration, so the machine's load weighs on
// both alike, and report the ratio beside its aim.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AES256.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/UserData.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/FriendListWindow.h"
#include "social/FriendManager.h"
#include "social/MailBoxWindow.h"
#include "social/OtherFriendListWindow.h"
#include "social/OtherFriendManager.h"
#include "raids/RaidFriendListWindow.h"
#include "support/PairedTimes.h"

namespace {

constexpr char kKey[] = "bench-key-text-of-thirty-two-by!";
constexpr std::size_t kAnswerBytes = 4096;

// A mail list answer of about 4 KB: 8-field records.  With result "2" the
// handler returns at once, so the run measures the protocol frame itself; with
// "1" it also reads every mail.
std::string MailAnswer(const char* result = "2") {
    std::string answer = std::string("getmaillist?") + result + "&";
    for (int i = 0; answer.size() < kAnswerBytes - 80; ++i) {
        answer += std::to_string(1000 + i) + "`friend-" + std::to_string(i) +
                  "`용사`2024-01-01 12:00:00`0`100`1`선물입니다&";
    }
    return answer;
}

// An other-player answer of about 4 KB: 25-field records.
std::string OtherUserAnswer() {
    std::string answer = "otheruserinfo?1&";
    for (int i = 0; answer.size() < kAnswerBytes - 160; ++i) {
        answer += "id-" + std::to_string(i) +
                  "`nick`2`clan`1.5`10`3`9000000000`4`1`2024-01-01`77`500`450`1,2,3,4`"
                  "1,101,0,1|2,102,0,1`3`0,1`hello`0`-1`0``1`2&";
    }
    return answer;
}

// One scene with the server client and the answer handlers registered.
struct Scene {
    Scene() : runtime(clock), analytics(nullptr) {
        game::Main::ResetRegistry();
        engine::SceneObject* root = runtime.CreateObject("marbletop");
        game::Main* hub = root->AddComponent<game::Main>();
        layer = root->CreateChild("PHPServerLayer")->AddComponent<game::PHPServerLayer>();
        layer->tempkey = kKey;
        user = root->CreateChild("UserData")->AddComponent<game::UserData>();
        user->m_UserInfo.m_ID = "user-42";
        user->iLoginKey = 917;
        hub->temp_PHPServerLayer = layer;
        hub->temp_UserData = user;
        hub->temp_MailBoxWindow = root->CreateChild("MailBoxWindow")->AddComponent<game::MailBoxWindow>();
        hub->temp_FriendManager = root->CreateChild("FriendManager")->AddComponent<game::FriendManager>();
        hub->temp_FriendListWindow = root->CreateChild("FriendListWindow")->AddComponent<game::FriendListWindow>();
        hub->temp_RaidFriendListWindow =
            root->CreateChild("RaidFriendListWindow")->AddComponent<game::RaidFriendListWindow>();
        hub->temp_Analytics = &analytics;
        hub->RegisterInstances();
    }
    ~Scene() { game::Main::ResetRegistry(); }

    engine::ManualClock clock;
    engine::Runtime runtime;
    platform::Analytics analytics;
    game::PHPServerLayer* layer = nullptr;
    game::UserData* user = nullptr;
};

game::RequestDictionary BuyGold() {
    game::RequestDictionary dictionary;
    dictionary.Add("select", "buygold");
    dictionary.Add("UserID", "user-42");
    dictionary.Add("productId", "gold_pack_01");
    return dictionary;
}

// The JSON the client sends for BuyGold, so the raw run encrypts the same bytes.
std::string BuyGoldJson(const game::UserData* user) {
    game::RequestDictionary dictionary = BuyGold();
    game::AES256::AppendLoginKeys(dictionary, user);
    return game::AES256::ToJson(dictionary);
}

// One request made and one answer taken through the protocol layer, on the
// server client's own cipher.
void ProtocolRound(Scene& scene, const std::string& encryptedAnswer) {
    std::optional<std::string> data =
        game::AES256::GetEncryptString(BuyGold(), scene.user, kKey, scene.layer->cipher());
    benchmark::DoNotOptimize(data);
    std::string result = scene.layer->DispatchAnswer(encryptedAnswer);
    benchmark::DoNotOptimize(result);
}

void RunProtocol(benchmark::State& state, const std::string& plainAnswer) {
    Scene scene;
    const std::string encryptedAnswer = *game::AES256::AESEncrypt256(plainAnswer, kKey);
    for (auto _ : state) ProtocolRound(scene, encryptedAnswer);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(plainAnswer.size()));
}

void BM_Protocol_RequestAnd4KBAnswer(benchmark::State& state) { RunProtocol(state, MailAnswer()); }
BENCHMARK(BM_Protocol_RequestAnd4KBAnswer);

// The same answer read by the mail box's own handler.
void BM_Protocol_RequestAnd4KBMailListRead(benchmark::State& state) { RunProtocol(state, MailAnswer("1")); }
BENCHMARK(BM_Protocol_RequestAnd4KBMailListRead);

// The same with a handler that reads and routes every record.
void BM_Protocol_RequestAnd4KBAnswerParsed(benchmark::State& state) { RunProtocol(state, OtherUserAnswer()); }
BENCHMARK(BM_Protocol_RequestAnd4KBAnswerParsed);

// Raw OpenSSL on the same bytes.

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::string RawCipher(bool encrypt, const std::string& input) {
    static const unsigned char iv[16] = {};
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(kKey), iv,
                      encrypt ? 1 : 0);
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                     reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last);
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::string RawBase64Encode(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string RawBase64Decode(const std::string& text) {
    std::string out(3 * (text.size() / 4), '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

// The raw cipher work of one request and one answer.
void RawRound(const std::string& json, const std::string& encryptedAnswer) {
    std::string data = RawBase64Encode(RawCipher(true, json));
    benchmark::DoNotOptimize(data);
    std::string plain = RawCipher(false, RawBase64Decode(encryptedAnswer));
    benchmark::DoNotOptimize(plain);
}

void RunRaw(benchmark::State& state, const std::string& plainAnswer) {
    Scene scene;
    const std::string json = BuyGoldJson(scene.user);
    const std::string encryptedAnswer = *game::AES256::AESEncrypt256(plainAnswer, kKey);
    for (auto _ : state) RawRound(json, encryptedAnswer);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(plainAnswer.size()));
}

void BM_RawOpenSSL_RequestAnd4KBAnswer(benchmark::State& state) { RunRaw(state, MailAnswer()); }
BENCHMARK(BM_RawOpenSSL_RequestAnd4KBAnswer);

void BM_RawOpenSSL_RequestAnd4KBAnswerParsed(benchmark::State& state) { RunRaw(state, OtherUserAnswer()); }
BENCHMARK(BM_RawOpenSSL_RequestAnd4KBAnswerParsed);

// The protocol round and the raw round in turn on every iteration; the ratio
// of their times against the aim.
void RunPair(benchmark::State& state, const std::string& plainAnswer, double aim) {
    Scene scene;
    const std::string json = BuyGoldJson(scene.user);
    const std::string encryptedAnswer = *game::AES256::AESEncrypt256(plainAnswer, kKey);
    benchsupport::PairedTimes times;
    for (auto _ : state)
        times.Run([&] { ProtocolRound(scene, encryptedAnswer); }, [&] { RawRound(json, encryptedAnswer); });
    times.Report(state, "protocol", "raw", aim);
}

void BM_Pair_RequestAnd4KBAnswer(benchmark::State& state) { RunPair(state, MailAnswer(), 1.3); }
BENCHMARK(BM_Pair_RequestAnd4KBAnswer);

// The other-player answer applied to the friend lists.
void BM_Pair_RequestAnd4KBAnswerParsed(benchmark::State& state) { RunPair(state, OtherUserAnswer(), 3); }
BENCHMARK(BM_Pair_RequestAnd4KBAnswerParsed);

// Reading a 4 KB answer record by record through the shared answer reader
// (every field as text, every number field as a number) against the raw
// decryption of the same bytes: the reader should cost no more than twice it.
void BM_AnswerRecords_Read4KBAnswer(benchmark::State& state) {
    const std::string answer = OtherUserAnswer();
    const std::string body = answer.substr(answer.find('&') + 1);
    for (auto _ : state) {
        game::AnswerRecords records = game::AnswerRecords::Parse(body);
        std::size_t length = 0;
        std::int64_t sum = 0;
        for (game::AnswerRecord& record : records) {
            for (std::size_t i = 0; i < record.size(); ++i) length += record.Text(i).size();
            sum += record.Int(2) + record.Int(5) + record.Long(7);
        }
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_AnswerRecords_Read4KBAnswer);

void BM_RawOpenSSL_Decrypt4KBAnswer(benchmark::State& state) {
    const std::string answer = OtherUserAnswer();
    const std::string encryptedAnswer = *game::AES256::AESEncrypt256(answer, kKey);
    for (auto _ : state) {
        std::string plain = RawCipher(false, RawBase64Decode(encryptedAnswer));
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(answer.size()));
}
BENCHMARK(BM_RawOpenSSL_Decrypt4KBAnswer);

}  // namespace

BENCHMARK_MAIN();
