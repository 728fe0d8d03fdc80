#pragma once
// The battle screen laid over every battle mode: the mode layouts, the
// group names, the play clock, the wave banner, the boss warning, the stage
// intro banner and the tutorial tips, and the buttons for pause, battle
// speed, automatic skills, chat, lobby mode and leaving a conquest battle.
// The room controller opens it and drives it through a battle.

#include <string>

#include "stage/StageModes.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Panel;
class Slider;
}  // namespace widgets

namespace game {

class Heron;
struct MaterialMixTable;

class StageWindowManager : public WindowBase {
public:
    static constexpr int kPanelId = 8500;
    static constexpr int kNorTotalDamageLabelId = 8503;
    static constexpr int kPauseButtonId = 8540;
    static constexpr int kSpeedButtonId = 8541;
    static constexpr int kRaidDamageLabelId = 8522;
    static constexpr int kAzitDamageLabelId = 8525;
    static constexpr int kPVPVsRootId = 8590;
    static constexpr int kRaidRootId = 8591;
    static constexpr int kNormalRootId = 8592;
    static constexpr int kAzitRootId = 8593;
    static constexpr int kStageIntroPanelId = 4900;
    static constexpr int kStageIntroTextLabelId = 4901;
    static constexpr int kWaveLabelId = 8532;
    static constexpr int kPlaySpeedLabelId = 8534;
    static constexpr int kCurStageNameLabelId = 8542;
    static constexpr int kCurBonusLabelId = 8543;
    static constexpr int kWarningRootId = 8547;
    static constexpr int kAutoButtonId = 8548;
    static constexpr int kAutoStateLabelId = 8549;
    static constexpr int kPrincessSkillRootId = 8550;
    static constexpr int kIntroBattleTipRootId = 8552;
    static constexpr int kIntroBattleTipLabelId = 8553;
    static constexpr int kChatButtonId = 8559;
    static constexpr int kLobbyModeButtonId = 8587;
    static constexpr int kLobbyModeRootId = 8588;
    static constexpr int kStagePlayTimeLabelId = 8589;
    static constexpr int kLeftResourceGaugeId = 8597;
    static constexpr int kAzitOutButtonId = 10244;
    static constexpr int kBattleOutBtnObjId = 10245;
    static constexpr int kOutBattleButtonId = 10246;
    static constexpr int kFirstAllyNameLabelId = 8680;
    static constexpr int kFirstEnemyNameLabelId = 8685;
    static constexpr int kFirstAllyRatingLabelId = 8690;
    static constexpr int kFirstEnemyRatingLabelId = 8695;
    static constexpr int kGroupSlots = 30;
    static constexpr int kEnemyGroupSlotOffset = 25;
    // The material whose timed buff makes the fast speed 3.
    static constexpr int kSpeedPotionMaterial = 124;
    static constexpr const char* kIntroTip0 =
        "용사들은 기본적으로 자동 공격 합니다.\n동그란건 공주의 스킬이고 네모난건 용사들의 스킬입니다.\n용사들의 스킬만 MP 를 소모합니다";
    static constexpr const char* kIntroTip1 =
        "보스가 스킬을 시전하엿습니다. Warning!! 이라고 뜰때\n용사들의 스킬로 캔슬 시킬수 있습니다.";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override {}

    // Layout of one mode (StageLayout::None keeps the previous one).
    void SetLayout(StageLayout _Layout);
    void SetNameUI();
    void SetNameUI_Raid(int _Slot, const std::string& _Name, int _Rating);
    void SettingStageBG();
    // The cards of the battle screen: unit (or none) for ally card 0..19 and enemy card 0..3.
    void LinkAlly(int _Card, Heron* _Unit);
    void LinkEnemy(int _Card, Heron* _Unit);
    void InitAllyPrincessSkill(MaterialMixTable* _Dress, int _Group);
    void InitEnemyPrincessSkill(MaterialMixTable* _Dress, int _Group);
    void UpdateRaidDamageLabel(long long _Total);
    void UpdateStagePlayTime(float _Seconds);
    // "{0:00} : {1:00}" of minutes within the hour and seconds.
    static std::string PlayTimeText(float _Seconds);
    void ShowStageIntro();
    void HideStageIntro();
    void ShowIntroTip(int _Index);
    void ClickIntroTip();
    void ShowWave(int _Wave);
    void Wavedisapear();
    void OpenBossWarning();
    void CloseBossWarning();
    void ShowBattleOutBtn();

    // Speed: off 1 ("1x"); on 1.5 ("2x"), or 3 ("3x") with the speed potion active.
    void ClickGameSpeed();
    void SpeedReset();
    // Applies the current choice to the game clock.
    void ApplyBoostChoice();
    static bool SpeedPotionActive();

    void ClickAuto();
    void ClickPauseBtn();
    void ClickAzitOutBtn();
    void ClickOutBattle();
    void ClickStageChatBtn();
    void ClickLobbyMode();

    float m_MPRecoveryValue = 0;
    bool m_LobbyMode = false;
    bool m_PlaySpeedBoostOn = false;
    float m_CurBoostTimeScale = 1;
    float m_fDisplayGameSpeed = 1;
    bool m_AutoOn = false;

    widgets::Label* m_NorTotalDamageLabel = nullptr;
    widgets::Label* m_RaidDamageLabel = nullptr;
    widgets::Label* m_AzitDamageLabel = nullptr;
    engine::SceneObject* m_PVPVsRoot = nullptr;
    engine::SceneObject* m_RaidRoot = nullptr;
    engine::SceneObject* m_NormalRoot = nullptr;
    engine::SceneObject* m_AzitRoot = nullptr;
    engine::SceneObject* m_StageIntroPanel = nullptr;
    widgets::Label* m_StageIntroTextLabel = nullptr;
    widgets::Label* m_WaveLabel = nullptr;
    widgets::Label* m_PlaySpeedLabel = nullptr;
    widgets::Label* m_CurStageNameLabel = nullptr;
    widgets::Label* m_CurBonusLabel = nullptr;
    engine::SceneObject* m_WarningRoot = nullptr;
    widgets::Label* m_AutoStateLabel = nullptr;
    engine::SceneObject* m_PrincessSkillroot = nullptr;
    engine::SceneObject* m_IntroBattleTipRoot = nullptr;
    widgets::Label* m_IntroBattleTipLabel = nullptr;
    widgets::Panel* m_LobbyModeRoot = nullptr;
    widgets::Label* m_StagePlayTimeLabel = nullptr;
    widgets::Slider* m_LeftResourceGauge = nullptr;
    engine::SceneObject* m_GameSpeedBtnObj = nullptr;
    engine::SceneObject* m_BattleOutBtnObj = nullptr;
    widgets::Label* m_NameLabel[kGroupSlots] = {};
    widgets::Label* m_BattleRatingLabel[kGroupSlots] = {};

    GC_MESSAGES(WindowBase, engine::Method("ClickGameSpeed", &StageWindowManager::ClickGameSpeed),
                engine::Method("ClickAuto", &StageWindowManager::ClickAuto),
                engine::Method("ClickPauseBtn", &StageWindowManager::ClickPauseBtn),
                engine::Method("ClickAzitOutBtn", &StageWindowManager::ClickAzitOutBtn),
                engine::Method("ClickOutBattle", &StageWindowManager::ClickOutBattle),
                engine::Method("ClickStageChatBtn", &StageWindowManager::ClickStageChatBtn),
                engine::Method("ClickLobbyMode", &StageWindowManager::ClickLobbyMode),
                engine::Method("ClickIntroTip", &StageWindowManager::ClickIntroTip),
                engine::Method("Wavedisapear", &StageWindowManager::Wavedisapear),
                engine::Method("HideStageIntroBanner", &StageWindowManager::HideStageIntroBanner))

protected:
    void OnInitGUI() override;

private:
    void SetNormalLayoutDetails();
    void HideStageIntroBanner();
    void SetTimeScale(float scale);
};

}  // namespace game
