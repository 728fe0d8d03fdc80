#pragma once
// The battle screen laid over every battle mode: the mode layouts, the
// group names, the play clock, the wave banner, the boss warning, the stage
// intro banner and the tutorial tips, and the buttons for pause, battle
// speed, automatic skills, chat, lobby mode and leaving a conquest battle.
// The room controller opens it and drives it through a battle.

#include <array>
#include <cstdint>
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
class Sprite;
class Toggle;
}  // namespace widgets

namespace game {

class Heron;
class InGameCharStat;
class IngameSkillSlot;
class ItemSlot;
class PrincessSkillSlot;
class SummonStoneSlot;
class Vesk_MyPanelManager;
struct MaterialItemTable;
struct MaterialMixTable;
struct StageStateTable;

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
    static constexpr int kFirstMPBarId = 8600;
    static constexpr int kFirstMPLabelId = 8610;
    static constexpr int kMPGauges = 6;
    static constexpr int kFirstAllySkillSlotId = 8620;
    static constexpr int kFirstAllyCharStatId = 8640;
    static constexpr int kFirstEnemySkillSlotId = 8555;
    static constexpr int kFirstEnemyCharStatId = 8581;
    static constexpr int kFirstSkillAutoToggleId = 8560;
    static constexpr int kAutoToggleRootId = 8570;
    static constexpr int kFirstAllyPrincessSkillId = 8660;
    static constexpr int kFirstEnemyPrincessSkillId = 8574;
    static constexpr int kResultObtainItemSlotId = 8535;
    static constexpr int kGoldBgId = 8536;
    static constexpr int kSummonStoneSlotId = 8537;
    static constexpr int kFirstBuffInfoLabelId = 8538;
    static constexpr int kWarningTextureId = 8544;
    static constexpr int kFirstBossWarningPanelId = 8545;
    static constexpr int kPrincessMPRecoveryEffectId = 8554;
    static constexpr int kMPRecoveryId = 8598;
    static constexpr int kHPBarRootId = 10240;
    static constexpr int kHPBarId = 10241;
    static constexpr int kHPBarWhiteLerpId = 10242;
    static constexpr int kHPLabelId = 10243;
    static constexpr int kAllyCards = 20;
    static constexpr int kEnemyCards = 4;
    static constexpr int kSkillAutoToggles = 4;
    static constexpr int kAllyPrincessButtons = 20;
    static constexpr int kEnemyPrincessButtons = 4;
    static constexpr int kPrincessSkillsPerGroup = 4;
    static constexpr int kGroupSlots = 30;
    static constexpr int kEnemyGroupSlotOffset = 25;
    // The width of the MP gauge the recovery effect moves along.
    static constexpr float kMPGaugeWidth = 340;
    static constexpr float kLowHealthCheckSeconds = 1.0f;
    // The low-health flash: the picture's alpha rises to 0.5 over 0.5 s, three times.
    static constexpr float kWarningAlpha = 0.5f;
    static constexpr float kWarningFlashSeconds = 0.5f;
    static constexpr int kWarningFlashRepeats = 3;
    static constexpr const char* kHeronHPGUIRootName = "HeronHPGUIRoot";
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
    void LinkAllySkillBtn(Heron* _Unit, int _Card);
    void LinkAllyStateWindow(Heron* _Unit, int _Card);
    void LinkEnemySkillBtn(Heron* _Unit, int _Card);
    void LinkEnemyStateWindow(Heron* _Unit, int _Card);
    void InitAllyPrincessSkill(MaterialMixTable* _Dress, int _Group);
    void InitEnemyPrincessSkill(MaterialMixTable* _Dress, int _Group);
    void ShowPrincessMPRecoveryEffect();
    // The obtained-item slot shows an item the battle dropped (none: empty).
    void ShowObtainItem(MaterialItemTable* _pMIT);
    // The player's MP gauge: fill and text.
    void SetMPGauge(float _Value, const std::string& _Text);
    // The buff text of a side (nothing in the game calls it): one line that
    // grows in; from the next frame on it opens to 30 lines for 5 s and then
    // switches off.
    void ShowBuffEffectString(bool _isAlly);
    void buffeffectstringdisapear(std::string _Slot);
    void ResetMPRecoverySkill() { m_MPRecoveryValue = 0; }
    // Every frame, open or not: the once-a-second low-health check and the
    // health bar of the princess's last target.
    void Update() override;
    void ShowWarningTexture();
    void UpdatePrincessTargetHPBar();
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
    widgets::Slider* m_MPBar[kGroupSlots] = {};
    widgets::Label* m_MPLabel[kGroupSlots] = {};
    std::array<IngameSkillSlot*, kAllyCards> m_IngameAllySkillSlots{};
    std::array<IngameSkillSlot*, kEnemyCards> m_IngameEnemySkillSlots{};
    std::array<InGameCharStat*, kAllyCards> m_InGameAllyCharStatSlots{};
    std::array<InGameCharStat*, kEnemyCards> m_InGameEnemyCharStatSlots{};
    std::array<PrincessSkillSlot*, kAllyPrincessButtons> m_IngameAllyPrincessSkillSlots{};
    std::array<PrincessSkillSlot*, kEnemyPrincessButtons> m_IngameEnemyPrincessSkillSlots{};
    std::array<widgets::Toggle*, kSkillAutoToggles> m_SkillAutoToggle{};
    engine::SceneObject* m_AutoToggleRoot = nullptr;
    ItemSlot* m_ResultObtainItemSlots = nullptr;
    widgets::Sprite* m_GoldBg = nullptr;
    SummonStoneSlot* m_SummonStoneSlot = nullptr;
    std::array<widgets::Label*, 2> m_BuffInfoLabels{};
    widgets::Sprite* m_WarningTexture = nullptr;
    std::array<Vesk_MyPanelManager*, 2> m_BossWarningPanels{};
    engine::SceneObject* m_PrincessMPRecoveryEffectRoot = nullptr;
    widgets::Slider* m_MPRecovery = nullptr;
    engine::SceneObject* m_HPBarRoot = nullptr;
    // The parent of every battle unit's floating HP bar (the battle manager hangs them here).
    engine::SceneObject* m_HeronHPGUIRoot = nullptr;
    widgets::Slider* m_HPBar = nullptr;
    widgets::Slider* m_HPBarWhiteLerp = nullptr;
    widgets::Label* m_HPLabel = nullptr;
    // What m_HPLabel shows, so its text and colour are made only when it changes.
    struct HPLabelShown {
        const Heron* target = nullptr;
        std::int32_t level = 0;
        double hp = 0;
        double defaultHp = 0;
        bool operator==(const HPLabelShown&) const = default;
    };
    HPLabelShown m_HPLabelShown;
    float m_HpBarWhiteLerpValue = 1;
    float m_HPBarWhiteLerpAccel = 0;
    float fShowWarningTextureUpdateTime = kLowHealthCheckSeconds;
    bool m_isShowWarningTexture = false;

    GC_MESSAGES(WindowBase, engine::Method("ClickGameSpeed", &StageWindowManager::ClickGameSpeed),
                engine::Method("ClickAuto", &StageWindowManager::ClickAuto),
                engine::Method("ClickPauseBtn", &StageWindowManager::ClickPauseBtn),
                engine::Method("ClickAzitOutBtn", &StageWindowManager::ClickAzitOutBtn),
                engine::Method("ClickOutBattle", &StageWindowManager::ClickOutBattle),
                engine::Method("ClickStageChatBtn", &StageWindowManager::ClickStageChatBtn),
                engine::Method("ClickLobbyMode", &StageWindowManager::ClickLobbyMode),
                engine::Method("ClickIntroTip", &StageWindowManager::ClickIntroTip),
                engine::Method("Wavedisapear", &StageWindowManager::Wavedisapear),
                engine::Method("buffeffectstringdisapear", &StageWindowManager::buffeffectstringdisapear),
                engine::Method("HideStageIntroBanner", &StageWindowManager::HideStageIntroBanner))

protected:
    void OnInitGUI() override;

private:
    static void BuildCards(engine::SceneObject& panel);
    void BindCards();
    void SetNormalLayoutDetails();
    void ShowStagePreviews(const StageStateTable& _Row);
    void HideStageIntroBanner();
    void SetTimeScale(float scale);
};

}  // namespace game
