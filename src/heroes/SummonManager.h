#pragma once
// Timed summoning: the state machine of the one timed summon (counting down
// on the server clock, time up, collected), the lobby's summon widgets and the
// four summon requests ("startsummon", "skipsummon", "summon",
// "instantsummon").  The instant summon also serves the special summon.

#include <cstdint>
#include <string>

#include <functional>

#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "engine/Task.h"
#include "heroes/SummonState.h"
#include "engine/Component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct SummonStoneTable;

class SummonManager : public engine::Component {
public:
    static constexpr int kArriveButtonId = 6111;
    static constexpr int kArriveMarkerId = 6120;
    static constexpr int kStoneSpriteId = 6121;
    static constexpr int kLeftTimeLabelId = 6122;
    static constexpr int kSummoningEffectId = 6123;
    static constexpr int kTimeUpEffectId = 6124;
    static constexpr int kSpecialSummonGrade = 5;
    // The stone sprites bob up and down: the lobby's by 5, the timer window's by 10.
    static constexpr float kLobbyBobHeight = 5;
    static constexpr float kWindowBobHeight = 10;
    static constexpr float kBobSeconds = 1;

    SummonState m_SummonState = SummonState::None;
    SummonStoneTable* m_pCurSUT = nullptr;
    int m_CurSummonStoneGrade = -1;
    double m_SummonStartTime = 0;
    int m_NeedSummonSecond = 0;
    int m_LeftSummonTime = 0;
    bool m_InitGUI = false;
    engine::SceneObject* m_LobbySummonArriveBtnObj = nullptr;
    widgets::Sprite* m_LobbySummonStoneSprite = nullptr;
    widgets::Label* m_LobbySummonLeftTimeLabel = nullptr;
    engine::SceneObject* m_SummonArriveBtnObj = nullptr;
    engine::ParticleSystem* m_LobbyBitEffect = nullptr;
    engine::ParticleSystem* m_LobbySpawnEffect = nullptr;
    bool m_StateActionOnce = true;

    void InitGUI();
    void Update() override;
    // Moves the stone up by the height and back, over and over, a second each way.
    static void BobStone(engine::SceneObject& stone, float height);

    // The running summon of the sign-in data or a start answer; -1: none.
    void InitServerData(int _iSummonStoneGrade, double _iSummonStartTime);
    void SummonEffectOn();
    void ClickArriveBtn();
    void OpenWindow();
    void SummonEnd();
    void SetState(SummonState state);
    void UpdateSummonLeftTime();

    // Countdown texts of a number of seconds left: "{0:00} : {1:00} : {2:00}" (lobby)
    // and "{0:00}:{1:00}:{2:00}" (timer window).
    static std::string LobbyTimeText(int left);
    static std::string WindowTimeText(int left);
    // The gold a skip costs with that many seconds left: left / 2 + 1.
    static int SkipPrice(int left);
    // The gold an instant summon of a stone costs: its duration / 2 + 1.
    static int InstantPrice(const SummonStoneTable& stone);
    // Seconds left of a summon of that length started at start, at now (never below 0).
    static int LeftSeconds(int needSeconds, double start, double now);
    int GetNeedGoldCnt() const { return SkipPrice(m_LeftSummonTime); }

    engine::Task REQ_StartSummon(int stoneIndex);
    engine::Task REQ_SkipSummon();
    engine::Task REQ_Summon();
    engine::Task REQ_InstantSummon(int stoneIndex);
    // The instant summon of the auto repeat: while one of that stone is under
    // way it waits for it to end and is sent then.
    engine::Task REQ_AutoInstantSummon(int stoneIndex);
    std::string RES_StartSummon(const std::string& _Result, const std::string& _text);
    std::string RES_SkipSummon(const std::string& _Result, const std::string& _text);
    std::string RES_Summon(const std::string& _Result, const std::string& _text);
    std::string RES_InstantSummon(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &SummonManager::InitGUI))

private:
    void EnterState();
    void ShowArrive(bool shown);
    static void ShowObject(engine::SceneObject* object, bool shown);
    // Sends the request under its intent's hold; an empty hold (the intent is
    // under way) sends nothing.
    engine::Task Send(SendGuard::Hold hold, std::string command, std::function<void(RequestDictionary&)> keys,
                      std::function<void(const std::string&)> onResult);
    engine::Task SendInstant(SendGuard::Hold hold, int stoneIndex);
    static std::string InstantIntent(int stoneIndex);
    SendGuard m_SendGuard;
};

}  // namespace game
