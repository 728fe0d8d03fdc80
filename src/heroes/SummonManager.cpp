/*
 * Runs the timed summon from start to collected hero, and sends and applies the summon requests. A
 * start answer or the sign-in data goes through InitServerData into the Summoning state; Update
 * then counts down against Main::m_ServerTime until the time is up, and RES_Summon delivers the
 * hero and resets everything through SummonEnd. SetState only marks a change, and the widgets
 * follow in EnterState on the next Update. Each REQ method takes a hold from m_SendGuard first, so
 * the same intent is not sent twice at once. The RES methods read the whole answer before they
 * change any game data.
 */
#include "heroes/SummonManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "activities/ActivityAnswer.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/CellParsers.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "heroes/CharCardWindow.h"
#include "heroes/SpecialSummonWindow.h"
#include "heroes/SummonStoneManager.h"
#include "heroes/SummonWindowManager.h"
#include "heroes/SummoningWindowManager.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tweens.h"

namespace game {

void SummonManager::InitGUI() {
    if (m_InitGUI) return;
    // Guards the whole setup: a second pass would put another bobbing tween on the stone and hide
    // the elements of a running summon.
    m_InitGUI = true;
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_SummonArriveBtnObj = ids->FindObjectInID(kArriveButtonId);
    m_LobbySummonArriveBtnObj = ids->FindObjectInID(kArriveMarkerId);
    m_LobbySummonStoneSprite = ids->FindInID<widgets::Sprite>(kStoneSpriteId);
    m_LobbySummonLeftTimeLabel = ids->FindInID<widgets::Label>(kLeftTimeLabelId);
    m_LobbyBitEffect = ids->FindInID<engine::ParticleSystem>(kSummoningEffectId);
    m_LobbySpawnEffect = ids->FindInID<engine::ParticleSystem>(kTimeUpEffectId);
    if (m_LobbySummonStoneSprite) BobStone(m_LobbySummonStoneSprite->gameObject(), kLobbyBobHeight);
    // No summon runs until the sign-in data says so: the lobby shows none of its elements.
    ShowArrive(false);
    if (m_LobbySummonStoneSprite) ShowObject(&m_LobbySummonStoneSprite->gameObject(), false);
    if (m_LobbySummonLeftTimeLabel) ShowObject(&m_LobbySummonLeftTimeLabel->gameObject(), false);
    if (m_LobbyBitEffect) m_LobbyBitEffect->Stop();
    if (m_LobbySpawnEffect) m_LobbySpawnEffect->Stop();
}

// The target is taken from the stone's position at the time of the call, so calling this on a
// stone already in motion would shift its range.
void SummonManager::BobStone(engine::SceneObject& stone, float height) {
    widgets::Tweens::MoveLocalY(stone, stone.transform().localPosition.y + height, kBobSeconds)
        .SetEase(widgets::Ease::Linear)
        .SetLoop(widgets::LoopType::PingPong);
}

void SummonManager::ShowObject(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SummonManager::ShowArrive(bool shown) {
    ShowObject(m_SummonArriveBtnObj, shown);
    ShowObject(m_LobbySummonArriveBtnObj, shown);
}

void SummonManager::InitServerData(int _iSummonStoneGrade, double _iSummonStartTime) {
    m_CurSummonStoneGrade = _iSummonStoneGrade;
    m_SummonStartTime = _iSummonStartTime;
    // With -1 the state, the row and the duration stay as they are; grade and start time are
    // already stored, and SummonEffectOn relies on the grade.
    if (_iSummonStoneGrade == -1) return;
    m_pCurSUT = Main::m_GameTableManager ? Main::m_GameTableManager->Find_SUT_Table(_iSummonStoneGrade) : nullptr;
    if (m_pCurSUT == nullptr) {
        // A stone without a row has no duration to count: the summon is treated as arrived.
        runtime().log().Warning("summon stone " + std::to_string(_iSummonStoneGrade) + " has no row");
        m_NeedSummonSecond = 0;
    } else {
        m_NeedSummonSecond = m_pCurSUT->m_SummonTimeSecond;
    }
    // Set after the row and the duration, which EnterState and the countdown read.
    SetState(SummonState::Summoning);
}

// The entry work waits for the next Update. If the state is set twice before then, just the last
// one is entered; setting the current state again repeats its entry work.
void SummonManager::SetState(SummonState state) {
    m_SummonState = state;
    m_StateActionOnce = true;
}

void SummonManager::Update() {
    if (m_StateActionOnce) {
        // Cleared before EnterState, so that a state set during the entry work would still get its
        // own entry on the next Update.
        m_StateActionOnce = false;
        EnterState();
    }
    if (m_SummonState != SummonState::Summoning) return;
    UpdateSummonLeftTime();
    // When the time has just run out this still writes "00 : 00 : 00"; the label is hidden on the
    // next Update, when the new state is entered.
    if (m_LobbySummonLeftTimeLabel) m_LobbySummonLeftTimeLabel->SetText(LobbyTimeText(m_LeftSummonTime));
}

// Brings the lobby, the summon window and the timer window in line with the state just entered.
// Each widget is checked on its own, because the windows may not exist yet. The None case just
// stops the effect, since SummonEnd has already hidden the rest.
void SummonManager::EnterState() {
    SummonWindowManager* window = Main::m_SummonWindowManager;
    SummoningWindowManager* timer = Main::m_SummoningWindowManager;
    switch (m_SummonState) {
        case SummonState::Summoning: {
            if (m_pCurSUT) {
                // Sprite names count from 1 and rows from 0: row index 0 shows item_feather_1.
                // Without a row the previous sprite stays.
                const std::string sprite = text::Format("item_feather_{0}", m_pCurSUT->m_iIndex + 1);
                if (m_LobbySummonStoneSprite) m_LobbySummonStoneSprite->SetSpriteName(sprite);
                if (timer && timer->m_SummonStoneSprite) timer->m_SummonStoneSprite->SetSpriteName(sprite);
            }
            if (timer) timer->ShowCountdown(true);
            if (m_LobbySummonStoneSprite) ShowObject(&m_LobbySummonStoneSprite->gameObject(), true);
            ShowArrive(false);
            if (window && window->m_StartSummonBtn) ShowObject(&window->m_StartSummonBtn->gameObject(), false);
            if (timer && timer->m_SkipSummonBtn) ShowObject(&timer->m_SkipSummonBtn->gameObject(), true);
            if (m_LobbySummonLeftTimeLabel) ShowObject(&m_LobbySummonLeftTimeLabel->gameObject(), true);
            if (m_LobbyBitEffect) m_LobbyBitEffect->Play();
            break;
        }
        // m_LobbyBitEffect is not stopped here, so it is left running until the hero is collected
        // and None is entered.
        case SummonState::SummonLeftTimeEnd:
            ShowArrive(true);
            if (timer && timer->m_SkipSummonBtn) ShowObject(&timer->m_SkipSummonBtn->gameObject(), false);
            if (timer && timer->m_LeftTimelabel) ShowObject(&timer->m_LeftTimelabel->gameObject(), false);
            if (m_LobbySummonLeftTimeLabel) ShowObject(&m_LobbySummonLeftTimeLabel->gameObject(), false);
            if (m_LobbySpawnEffect) m_LobbySpawnEffect->Play();
            break;
        case SummonState::None:
            if (m_LobbyBitEffect) m_LobbyBitEffect->Stop();
            break;
    }
}

// Counts whole elapsed seconds. With 3600 needed, a start of 1000 and now at 1090.7, 90 seconds
// have passed and 3510 are left; with now at 990 the elapsed time is raised to 0 and 3600 are
// left. The result stays between 0 and needSeconds, so the cast to int cannot overflow. A start or
// clock that is not finite gives 0, which ends the countdown.
int SummonManager::LeftSeconds(int needSeconds, double start, double now) {
    const double elapsed = now - start;
    if (!std::isfinite(elapsed)) return 0;
    // A clock behind the start leaves the whole duration, never more.
    const double whole = std::max(0.0, std::trunc(elapsed));
    const double left = static_cast<double>(needSeconds) - whole;
    return left <= 0 ? 0 : static_cast<int>(left);
}

// Besides Update, RES_StartSummon calls this directly, so m_LeftSummonTime, and with it the skip
// price, is current before the timer window refreshes.
void SummonManager::UpdateSummonLeftTime() {
    m_LeftSummonTime = LeftSeconds(m_NeedSummonSecond, m_SummonStartTime, Main::m_ServerTime);
    if (m_LeftSummonTime <= 0) {
        m_LeftSummonTime = 0;
        SetState(SummonState::SummonLeftTimeEnd);
    }
}

// For 3725 seconds, hours is 1, minutes are 62 - 60 = 2 and seconds 5, giving "01 : 02 : 05".
// Hours are not wrapped into days.
std::string SummonManager::LobbyTimeText(int left) {
    const int hours = left / 3600;
    return text::Format("{0:00} : {1:00} : {2:00}", hours, left / 60 - hours * 60, left % 60);
}

std::string SummonManager::WindowTimeText(int left) {
    const int hours = left / 3600;
    return text::Format("{0:00}:{1:00}:{2:00}", hours, left / 60 - hours * 60, left % 60);
}

// Integer division: 59 seconds left cost 30, and the price never drops below 1, even at 0 seconds.
int SummonManager::SkipPrice(int left) { return left / 2 + 1; }

// The same formula over the full duration: a stone of 3600 seconds costs 1801, as much as skipping
// it right after its start.
int SummonManager::InstantPrice(const SummonStoneTable& stone) { return stone.m_SummonTimeSecond / 2 + 1; }

void SummonManager::SummonEffectOn() {
    if (m_CurSummonStoneGrade != -1 && m_LobbyBitEffect) m_LobbyBitEffect->Play();
}

void SummonManager::ClickArriveBtn() { StartTask(REQ_Summon()); }

void SummonManager::OpenWindow() {
    if (Main::m_SummonWindowManager) Main::m_SummonWindowManager->OpenWindow();
}

// The grade goes back to -1 so that SummonEffectOn no longer plays the effect. RES_Summon adds the
// hero before calling this, so the lobby's hero count label is refreshed with the hero already in
// the inventory.
void SummonManager::SummonEnd() {
    m_CurSummonStoneGrade = -1;
    ShowArrive(false);
    SummonWindowManager* window = Main::m_SummonWindowManager;
    SummoningWindowManager* timer = Main::m_SummoningWindowManager;
    if (window && window->m_StartSummonBtn) ShowObject(&window->m_StartSummonBtn->gameObject(), true);
    if (m_LobbySummonStoneSprite) ShowObject(&m_LobbySummonStoneSprite->gameObject(), false);
    if (timer && timer->m_SummonStoneSprite) ShowObject(&timer->m_SummonStoneSprite->gameObject(), false);
    SetState(SummonState::None);
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateHeroCntLabel();
}

// ---- Requests ----

engine::Task SummonManager::Send(SendGuard::Hold hold, std::string command, std::function<void(RequestDictionary&)> keys,
                                 std::function<void(const std::string&)> onResult) {
    if (!hold || Main::m_PHPServerLayer == nullptr) {
        // The callback runs even when nothing is sent, so that a caller waiting on it, such as the
        // special summon with m_SummonStart, is not left locked.
        if (onResult) onResult("0");
        co_return;
    }
    PHPServerLayer::Request request;
    request.command = std::move(command);
    request.keys = std::move(keys);
    request.onResult = std::move(onResult);
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

engine::Task SummonManager::REQ_StartSummon(int stoneIndex) {
    // There is one summon timer: another stone's start tapped while one is
    // on its way sends nothing.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("startsummon"));
    std::function<void(RequestDictionary&)> keys = [stoneIndex](RequestDictionary& d) { d.Add("SummonGrade", stoneIndex); };
    return Send(std::move(hold), "startsummon", std::move(keys), {});
}

engine::Task SummonManager::REQ_SkipSummon() {
    return Send(m_SendGuard.TryHold(SendGuard::Intent("skipsummon")), "skipsummon", {}, {});
}

engine::Task SummonManager::REQ_Summon() { return Send(m_SendGuard.TryHold(SendGuard::Intent("summon")), "summon", {}, {}); }

// The stone index is part of the intent, so instant summons of different stones do not block each
// other, while two of the same stone do.
std::string SummonManager::InstantIntent(int stoneIndex) { return SendGuard::Intent("instantsummon", stoneIndex); }

// Not a coroutine itself: the hold is taken at the call, before the returned task is run.
engine::Task SummonManager::REQ_InstantSummon(int stoneIndex) {
    return SendInstant(m_SendGuard.TryHold(InstantIntent(stoneIndex)), stoneIndex);
}

// Uses two holds. With one summon in flight, a second call takes the "next" hold and polls; a
// third finds "next" taken and ends at once. There is no time limit: the wait lasts as long as the
// first summon keeps its hold.
engine::Task SummonManager::REQ_AutoInstantSummon(int stoneIndex) {
    // One automatic summon waits behind the one in flight; a repeat step
    // while it waits adds none.
    SendGuard::Hold waiting = m_SendGuard.TryHold(SendGuard::Intent("instantsummon", stoneIndex, "next"));
    if (!waiting) co_return;
    const std::string intent = InstantIntent(stoneIndex);
    SendGuard::Hold hold = m_SendGuard.TryHold(intent);
    // Tested in the 0.1 s steps of the request gate.
    while (!hold) {
        co_await engine::Wait(0.1f);
        hold = m_SendGuard.TryHold(intent);
    }
    // Given back before sending, so that the next repeat step can queue up behind this request
    // while it is in flight.
    waiting.Release();
    engine::Task send = SendInstant(std::move(hold), stoneIndex);
    co_await std::move(send);
}

engine::Task SummonManager::SendInstant(SendGuard::Hold hold, int stoneIndex) {
    // The stone counts are read when the keys are filled in, not when the summon was tapped; after
    // a wait in the auto repeat they are the gauges' values at that moment. Without the window,
    // seven zeros keep the expected number of parts.
    std::function<void(RequestDictionary&)> keys = [stoneIndex](RequestDictionary& d) {
        d.Add("SummonGrade", stoneIndex);
        d.Add("UseSummonOptionStone",
              Main::m_SpecialSummonWindow ? Main::m_SpecialSummonWindow->GetUseSummonOptionStoneString()
                                          : std::string("0,0,0,0,0,0,0"));
    };
    // Whatever becomes of the request, the special summon may start again.
    std::function<void(const std::string&)> onResult = [](const std::string&) {
        if (Main::m_SpecialSummonWindow) Main::m_SpecialSummonWindow->m_SummonStart = false;
    };
    return Send(std::move(hold), "instantsummon", std::move(keys), std::move(onResult));
}

// ---- Answers ----

namespace {

struct StartAnswer {
    double startTime = 0;
    int stoneIndex = 0;
    std::string stones;
};

// Shared by both hero answers. RES_Summon fills in just the hero; the balances and stone texts
// keep their defaults there and are not applied.
struct SummonedHero {
    std::shared_ptr<CharInvenData> hero;
    std::int64_t gold = 0;
    std::int64_t jewels = 0;
    std::string stones;
    std::string optionStones;
};

// Surplus values are dropped, and entries without a value keep what the hero already had. False
// means the field is not a readable list, which makes the caller refuse the record.
bool ReadOptionValues(AnswerRecord& record, std::size_t field, CharInvenData& hero) {
    std::vector<int> values;
    if (!CellParsers::DotSplit(values, record.Text(field))) return false;
    for (std::size_t i = 0; i < values.size() && i < hero.m_BuffValue.size(); ++i) hero.m_BuffValue[i] = values[i];
    return true;
}

// Fills the fields both answers hold at the same positions. A hero index without a table row fails
// the record; while the tables are not loaded, any index passes.
bool ReadHero(AnswerRecord& record, CharInvenData& hero) {
    hero.m_CharIndex = record.Int(1);
    hero.m_UniqueIndex = record.Int(2);
    hero.m_CurExp = 0;
    hero.m_CurGrade = record.IntInRange(3, 1, 7);
    return Main::m_GameTableManager == nullptr || Main::m_GameTableManager->Find_CHT_Table(hero.m_CharIndex) != nullptr;
}

}  // namespace

std::string SummonManager::RES_StartSummon(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    const std::optional<std::vector<StartAnswer>> answers =
        ActivityAnswer::ReadRecords<StartAnswer>(_text, [](AnswerRecord& record, StartAnswer& answer) {
            answer.startTime = record.Double(1);
            answer.stoneIndex = record.Int(2);
            answer.stones = record.Text(3);
            std::vector<int> counts;
            // The list is split here just to test it; LoadStatString gets the raw text later. A
            // negative index is refused, so an answer cannot pass the -1 that stands for no summon
            // to InitServerData.
            return std::isfinite(answer.startTime) && answer.stoneIndex >= 0 && CellParsers::DotSplit(counts, answer.stones);
        });
    if (!answers) {
        runtime().log().Warning("answer startsummon refused: a record does not read");
        return ActivityAnswer::Damaged();
    }
    for (const StartAnswer& answer : *answers) {
        InitServerData(answer.stoneIndex, answer.startTime);
        if (Main::m_UserData && Main::m_UserData->m_SummonStoneManager)
            Main::m_UserData->m_SummonStoneManager->LoadStatString(answer.stones);
        if (Main::m_SummonWindowManager) Main::m_SummonWindowManager->UpdateWindow();
        // Has to follow InitServerData, whose start time and duration it uses, and come before
        // RefreshNow, so the timer window does not show the previous summon's time.
        UpdateSummonLeftTime();
        if (Main::m_SummoningWindowManager) Main::m_SummoningWindowManager->RefreshNow();
    }
    return _Result;
}

std::string SummonManager::RES_SkipSummon(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    const std::optional<std::vector<std::int64_t>> golds =
        ActivityAnswer::ReadRecords<std::int64_t>(_text, [](AnswerRecord& record, std::int64_t& gold) {
            gold = record.Long(2);
            return true;
        });
    if (!golds) {
        runtime().log().Warning("answer skipsummon refused: a record does not read");
        return ActivityAnswer::Damaged();
    }
    for (std::int64_t gold : *golds) {
        // The answer carries the new gold total, so it replaces the shown value instead of being
        // subtracted from it.
        if (Main::m_UserData && Main::m_UserData->m_GoldController) Main::m_UserData->m_GoldController->SetValue(gold);
        // With a start of 0 the elapsed time equals the server clock itself, so once that exceeds
        // the duration the countdown ends on the next Update.
        m_SummonStartTime = 0;
        SummoningWindowManager* timer = Main::m_SummoningWindowManager;
        if (timer && timer->m_SkipSummonBtn) ShowObject(&timer->m_SkipSummonBtn->gameObject(), false);
        // Skipping just ends the wait; the hero comes with this second request. It has its own
        // intent, so a skip hold that is still taken does not block it.
        StartTask(REQ_Summon());
    }
    return _Result;
}

std::string SummonManager::RES_Summon(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    const std::optional<std::vector<SummonedHero>> answers =
        ActivityAnswer::ReadRecords<SummonedHero>(_text, [](AnswerRecord& record, SummonedHero& answer) {
            answer.hero = std::make_shared<CharInvenData>();
            const bool known = ReadHero(record, *answer.hero);
            const bool options = ReadOptionValues(record, 4, *answer.hero);
            // Read before the return so that the hero is complete once the record is accepted; the
            // skill index lies in another field here than in the instant answer.
            answer.hero->m_SkillIndexi = record.IntInRange(5, 0, 9);
            return known && options;
        });
    if (!answers) {
        runtime().log().Warning("answer summon refused: a record does not read");
        return ActivityAnswer::Damaged();
    }
    CharacterManager* heroes = Main::m_CharacterManager;
    for (const SummonedHero& answer : *answers) {
        // The inventory and the card window are handed the same shared hero object, not two
        // separate heroes.
        if (heroes) heroes->AddInvenChar(answer.hero);
        if (Main::m_CharCardWindow) Main::m_CharCardWindow->OpenWindow(answer.hero, true, false);
        SummonEnd();
        if (heroes) heroes->UpdateCharAlbum(answer.hero->m_CharIndex);
        SetState(SummonState::None);
    }
    return _Result;
}

// Differs from RES_Summon in that it never touches the timed summon: no SummonEnd and no state
// change, so a countdown running alongside goes on. The answer also brings the new gold and jewel
// totals and both stone lists.
std::string SummonManager::RES_InstantSummon(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    const std::optional<std::vector<SummonedHero>> answers =
        ActivityAnswer::ReadRecords<SummonedHero>(_text, [](AnswerRecord& record, SummonedHero& answer) {
            answer.hero = std::make_shared<CharInvenData>();
            const bool known = ReadHero(record, *answer.hero);
            answer.gold = record.Long(4);
            answer.stones = record.Text(5);
            answer.jewels = record.Long(6);
            const bool options = ReadOptionValues(record, 7, *answer.hero);
            answer.optionStones = record.Text(8);
            answer.hero->m_SkillIndexi = record.IntInRange(9, 0, 9);
            std::vector<int> counts;
            // All fields are read first and judged together. The counts list is a scratch target:
            // both texts are split again when they are applied below.
            return known && options && CellParsers::DotSplit(counts, answer.stones) &&
                   CellParsers::DotSplit(counts, answer.optionStones);
        });
    if (!answers) {
        runtime().log().Warning("answer instantsummon refused: a record does not read");
        return ActivityAnswer::Damaged();
    }
    CharacterManager* heroes = Main::m_CharacterManager;
    UserData* user = Main::m_UserData;
    SpecialSummonWindow* special = Main::m_SpecialSummonWindow;
    for (const SummonedHero& answer : *answers) {
        if (heroes) heroes->UpdateCharAlbum(answer.hero->m_CharIndex);
        if (user && user->m_SummonStoneManager) user->m_SummonStoneManager->LoadStatString(answer.stones);
        if (special) special->LoadNewSummonOptionStoneState(answer.optionStones);
        if (user && user->m_GoldController) user->m_GoldController->SetValue(answer.gold);
        if (user && user->m_JewelController) user->m_JewelController->SetValue(answer.jewels);
        if (heroes) heroes->AddInvenChar(answer.hero);
        if (Main::m_CharCardWindow) Main::m_CharCardWindow->OpenWindow(answer.hero, true, false);
        if (special) special->m_SummonStart = false;
    }
    // Refreshed once after the loop, when the material rows hold the counts from the last record;
    // doing it earlier would show old stone numbers.
    if (special) special->UpdateWindow();
    if (Main::m_SummonWindowManager && Main::m_SummonWindowManager->m_isVisible) Main::m_SummonWindowManager->UpdateWindow();
    return _Result;
}

}  // namespace game
