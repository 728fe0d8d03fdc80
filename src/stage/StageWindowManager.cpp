#include "stage/StageWindowManager.h"

#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PendingFeature.h"
#include "core/SceneManagerEx.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "items/UsePotionWindow.h"
#include "raids/RaidTypeRankingWindow.h"
#include "social/ChatWindow.h"
#include "stage/PauseWindow.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Slider.h"

namespace game {

namespace {

constexpr float kWaveShowSeconds = 1.0f;
constexpr float kIntroBannerSeconds = 3.0f;
constexpr int kDayDungeonGaugeArea = 93;
constexpr int kTenthStageSubIndex = 9;

void SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetText(widgets::Label* label, std::string text) {
    if (label != nullptr) label->SetText(std::move(text));
}

const char* IntroText(StageType type) {
    switch (type) {
        case StageType::Raid: return "Raid";
        case StageType::PVP: return "PvP";
        case StageType::Azit:
        case StageType::TestAzit: return "ClanBattle";
        case StageType::LogBridge: return "aLogbridge";
        case StageType::InfinityDungeon: return "InfinityDungeon";
        case StageType::DayDungeon: return "DayDungeon";
        case StageType::UnionBattle:
        case StageType::TestUnionBattle: return "UnionBattle";
        case StageType::UnionRaid: return "UnionRaid";
        case StageType::RandomRaid: return "RandomRaid";
        default: return nullptr;
    }
}

}  // namespace

engine::SceneObject* StageWindowManager::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "StageWindowPanel", kPanelId);
    using W = WindowWidgets;
    W::Widget<widgets::Label>(*panel, "NorTotalDamageLabel", kNorTotalDamageLabelId);
    W::Widget<widgets::Button>(*panel, "PauseBtn", kPauseButtonId);
    W::Widget<widgets::Button>(*panel, "GameSpeedBtn", kSpeedButtonId);
    W::Widget<widgets::Label>(*panel, "RaidDamageLabel", kRaidDamageLabelId);
    W::Widget<widgets::Label>(*panel, "AzitDamageLabel", kAzitDamageLabelId);
    W::Element(*panel, "PVPVsRoot", kPVPVsRootId);
    W::Element(*panel, "RaidRoot", kRaidRootId);
    W::Element(*panel, "NormalRoot", kNormalRootId);
    W::Element(*panel, "AzitRoot", kAzitRootId);
    engine::SceneObject* intro = W::Element(*panel, "StageIntroPanel", kStageIntroPanelId);
    intro->AddComponent<widgets::Panel>();
    W::Widget<widgets::Label>(*intro, "StageIntroTextLabel", kStageIntroTextLabelId);
    W::Widget<widgets::Label>(*panel, "WaveLabel", kWaveLabelId);
    W::Widget<widgets::Label>(*panel, "PlaySpeedLabel", kPlaySpeedLabelId);
    W::Widget<widgets::Label>(*panel, "CurStageNameLabel", kCurStageNameLabelId);
    W::Widget<widgets::Label>(*panel, "CurBonusLabel", kCurBonusLabelId);
    W::Element(*panel, "WarningRoot", kWarningRootId)->SetActive(false);
    W::Widget<widgets::Button>(*panel, "AutoBtn", kAutoButtonId);
    W::Widget<widgets::Label>(*panel, "AutoStateLabel", kAutoStateLabelId);
    W::Element(*panel, "PrincessSkillRoot", kPrincessSkillRootId);
    engine::SceneObject* tip = W::Element(*panel, "IntroBattleTipRoot", kIntroBattleTipRootId);
    tip->AddComponent<widgets::Button>();
    tip->SetActive(false);
    W::Widget<widgets::Label>(*tip, "IntroBattleTipLabel", kIntroBattleTipLabelId);
    W::Widget<widgets::Button>(*panel, "StageChatBtn", kChatButtonId);
    W::Widget<widgets::Button>(*panel, "LobbyModeBtn", kLobbyModeButtonId);
    W::Widget<widgets::Panel>(*panel, "LobbyModeRoot", kLobbyModeRootId);
    W::Widget<widgets::Label>(*panel, "StagePlayTimeLabel", kStagePlayTimeLabelId);
    W::Widget<widgets::Slider>(*panel, "LeftResourceGauge", kLeftResourceGaugeId);
    engine::SceneObject* out = W::Element(*panel, "BattleOutRoot", kBattleOutBtnObjId);
    out->SetActive(false);
    W::Widget<widgets::Button>(*out, "AzitOutBtn", kAzitOutButtonId);
    W::Widget<widgets::Button>(*panel, "OutBattleBtn", kOutBattleButtonId);
    for (int g = 0; g < 5; ++g) {
        W::Widget<widgets::Label>(*panel, "AllyNameLabel", kFirstAllyNameLabelId + g);
        W::Widget<widgets::Label>(*panel, "EnemyNameLabel", kFirstEnemyNameLabelId + g);
        W::Widget<widgets::Label>(*panel, "AllyRatingLabel", kFirstAllyRatingLabelId + g);
        W::Widget<widgets::Label>(*panel, "EnemyRatingLabel", kFirstEnemyRatingLabelId + g);
    }
    return panel;
}

void StageWindowManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_NorTotalDamageLabel = ids->FindInID<widgets::Label>(kNorTotalDamageLabelId);
    m_RaidDamageLabel = ids->FindInID<widgets::Label>(kRaidDamageLabelId);
    SetText(m_RaidDamageLabel, "");
    m_AzitDamageLabel = ids->FindInID<widgets::Label>(kAzitDamageLabelId);
    SetText(m_AzitDamageLabel, "");
    m_PVPVsRoot = ids->FindObjectInID(kPVPVsRootId);
    m_RaidRoot = ids->FindObjectInID(kRaidRootId);
    m_NormalRoot = ids->FindObjectInID(kNormalRootId);
    m_AzitRoot = ids->FindObjectInID(kAzitRootId);
    m_StageIntroPanel = ids->FindObjectInID(kStageIntroPanelId);
    m_StageIntroTextLabel = ids->FindInID<widgets::Label>(kStageIntroTextLabelId);
    m_WaveLabel = ids->FindInID<widgets::Label>(kWaveLabelId);
    m_PlaySpeedLabel = ids->FindInID<widgets::Label>(kPlaySpeedLabelId);
    SetText(m_PlaySpeedLabel, "1x");
    m_CurStageNameLabel = ids->FindInID<widgets::Label>(kCurStageNameLabelId);
    m_CurBonusLabel = ids->FindInID<widgets::Label>(kCurBonusLabelId);
    m_WarningRoot = ids->FindObjectInID(kWarningRootId);
    m_AutoStateLabel = ids->FindInID<widgets::Label>(kAutoStateLabelId);
    m_PrincessSkillroot = ids->FindObjectInID(kPrincessSkillRootId);
    m_IntroBattleTipRoot = ids->FindObjectInID(kIntroBattleTipRootId);
    m_IntroBattleTipLabel = ids->FindInID<widgets::Label>(kIntroBattleTipLabelId);
    m_LobbyModeRoot = ids->FindInID<widgets::Panel>(kLobbyModeRootId);
    m_StagePlayTimeLabel = ids->FindInID<widgets::Label>(kStagePlayTimeLabelId);
    m_LeftResourceGauge = ids->FindInID<widgets::Slider>(kLeftResourceGaugeId);
    m_GameSpeedBtnObj = ids->FindObjectInID(kSpeedButtonId);
    m_BattleOutBtnObj = ids->FindObjectInID(kBattleOutBtnObjId);
    for (int g = 0; g < 5; ++g) {
        m_NameLabel[g] = ids->FindInID<widgets::Label>(kFirstAllyNameLabelId + g);
        m_BattleRatingLabel[g] = ids->FindInID<widgets::Label>(kFirstAllyRatingLabelId + g);
        m_NameLabel[kEnemyGroupSlotOffset + g] = ids->FindInID<widgets::Label>(kFirstEnemyNameLabelId + g);
        m_BattleRatingLabel[kEnemyGroupSlotOffset + g] = ids->FindInID<widgets::Label>(kFirstEnemyRatingLabelId + g);
    }
    engine::SceneObject* self = &gameObject();
    ids->SetButtonEvent(kPauseButtonId, self, "ClickPauseBtn");
    ids->SetButtonEvent(kSpeedButtonId, self, "ClickGameSpeed");
    ids->SetButtonEvent(kAutoButtonId, self, "ClickAuto");
    ids->SetButtonEvent(kIntroBattleTipRootId, self, "ClickIntroTip");
    ids->SetButtonEvent(kChatButtonId, self, "ClickStageChatBtn");
    ids->SetButtonEvent(kLobbyModeButtonId, self, "ClickLobbyMode");
    ids->SetButtonEvent(kAzitOutButtonId, self, "ClickAzitOutBtn");
    ids->SetButtonEvent(kOutBattleButtonId, self, "ClickOutBattle");
}

void StageWindowManager::SetTimeScale(float scale) { runtime().SetTimeScale(scale); }

void StageWindowManager::OpenWindow() {
    PendingFeature::Call(*this, "BattleMPManager::Reset");
    for (int card = 0; card < 20; ++card) LinkAlly(card, nullptr);
    for (int card = 0; card < 4; ++card) LinkEnemy(card, nullptr);
    SetText(m_RaidDamageLabel, "");
    SetText(m_NorTotalDamageLabel, "");
    WindowBase::OpenWindow();
    if (m_WaveLabel != nullptr) m_WaveLabel->gameObject().SetActive(false);
    if (!m_LobbyMode && m_LobbyModeRoot != nullptr) m_LobbyModeRoot->SetAlpha(1);
    SetActive(m_GameSpeedBtnObj, !Stage::isAzitType_includeTest());
    SetActive(m_BattleOutBtnObj, false);
}

void StageWindowManager::CloseWindow() { WindowBase::CloseWindow(); }

void StageWindowManager::SetLayout(StageLayout _Layout) {
    if (_Layout == StageLayout::None) return;
    const bool versus = _Layout == StageLayout::PvP || _Layout == StageLayout::LogBridge;
    const bool azit = _Layout == StageLayout::Azit || _Layout == StageLayout::UnionAzit || _Layout == StageLayout::UnionRaid;
    SetActive(m_PVPVsRoot, versus);
    SetActive(m_RaidRoot, _Layout == StageLayout::Raid);
    SetActive(m_NormalRoot, _Layout == StageLayout::Normal);
    SetActive(m_AzitRoot, azit);
    SetActive(m_PrincessSkillroot, !versus);
    if (RaidTypeRankingWindow* ranking = Main::m_RaidTypeRankingWindow) azit ? ranking->OpenWindow() : ranking->CloseWindow();
    if (_Layout == StageLayout::Normal) SetNormalLayoutDetails();
}

void StageWindowManager::SetNormalLayoutDetails() {
    if (Main::m_UsePotionWindow != nullptr) Main::m_UsePotionWindow->OpenBuffWindow();
    const StageStateTable& row = Stage::GetCurStageTable();
    PendingFeature::Call(*this, "StageWindowManager drop and summon-stone previews");
    SetText(m_CurStageNameLabel, text::Format("{0} - {1}", row.m_Floor / 10 + 1, row.m_MapSubIndex + 1));
    SetText(m_CurBonusLabel, "");
    if (m_LeftResourceGauge == nullptr) return;
    const GameTableManager* tables = Main::m_GameTableManager;
    auto mineState = [tables](int area) {
        return tables != nullptr && area >= 0 && area < GameTableManager::kStageMineStateCount
                   ? tables->m_StageMineState[static_cast<std::size_t>(area)]
                   : 0;
    };
    const Stage* stage = Main::m_Stage;
    const bool tenth = row.m_MapSubIndex == kTenthStageSubIndex && stage != nullptr && stage->m_isMineUpdateStageIndex == -1;
    m_LeftResourceGauge->gameObject().SetActive(tenth);
    if (tenth) m_LeftResourceGauge->SetValue(1.0f - 0.05f * static_cast<float>(mineState(row.m_WMTCategory)));
    if (stage != nullptr && stage->m_StageType == StageType::DayDungeon) {
        const int day = Main::m_UserData ? Main::m_UserData->m_CurDay : 0;
        m_LeftResourceGauge->SetValue(1.0f - 0.01f * static_cast<float>(mineState(kDayDungeonGaugeArea + day)));
        m_LeftResourceGauge->gameObject().SetActive(true);
    }
}

void StageWindowManager::SetNameUI() {
    // The battle kernel holds the group names and ratings; until it does, the labels stay empty.
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        if (m_NameLabel[slot] == nullptr) continue;
        m_NameLabel[slot]->SetText("");
        if (m_BattleRatingLabel[slot] != nullptr) m_BattleRatingLabel[slot]->SetText("");
    }
    PendingFeature::Call(*this, "BattleManager::m_GroupUserName");
}

void StageWindowManager::SetNameUI_Raid(int _Slot, const std::string& _Name, int _Rating) {
    if (_Slot < 0 || _Slot >= kGroupSlots || m_NameLabel[_Slot] == nullptr) return;
    m_NameLabel[_Slot]->SetText(_Name);
    if (m_BattleRatingLabel[_Slot] != nullptr) m_BattleRatingLabel[_Slot]->SetText(text::Format("전투력 {0}", _Rating));
}

void StageWindowManager::SettingStageBG() {
    if (Main::m_SceneManagerEx != nullptr) StartTask(Main::m_SceneManagerEx->LoadBattleScene());
}

void StageWindowManager::LinkAlly(int, Heron* _Unit) {
    if (_Unit != nullptr) PendingFeature::Call(*this, "StageWindowManager hero cards");
}

void StageWindowManager::LinkEnemy(int, Heron* _Unit) {
    if (_Unit != nullptr) PendingFeature::Call(*this, "StageWindowManager enemy hero cards");
}

void StageWindowManager::InitAllyPrincessSkill(MaterialMixTable* _Dress, int) {
    if (_Dress != nullptr) PendingFeature::Call(*this, "PrincessSkillSlot::Init");
}

void StageWindowManager::InitEnemyPrincessSkill(MaterialMixTable* _Dress, int) {
    if (_Dress != nullptr) PendingFeature::Call(*this, "PrincessSkillSlot::Init");
}

void StageWindowManager::UpdateRaidDamageLabel(long long _Total) {
    const StageType type = Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal;
    if (type == StageType::Raid || type == StageType::InfinityDungeon) SetText(m_RaidDamageLabel, text::Format("{0:N0}", _Total));
    else if (Stage::isAzitType_includeTest()) SetText(m_AzitDamageLabel, text::Format("{0:N0}", _Total));
}

std::string StageWindowManager::PlayTimeText(float _Seconds) {
    const int s = static_cast<int>(_Seconds);
    return text::Format("{0:00} : {1:00}", s / 60 - (s / 3600) * 60, s % 60);
}

void StageWindowManager::UpdateStagePlayTime(float _Seconds) { SetText(m_StagePlayTimeLabel, PlayTimeText(_Seconds)); }

void StageWindowManager::ShowStageIntro() {
    const StageType type = Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal;
    if (type == StageType::Normal) SetText(m_StageIntroTextLabel, text::Format("{0}", Stage::GetCurStageTable().m_StageName));
    else if (const char* text = IntroText(type)) SetText(m_StageIntroTextLabel, text);
    if (m_StageIntroPanel == nullptr) return;
    if (auto* panel = m_StageIntroPanel->GetComponent<widgets::Panel>()) panel->SetAlpha(1);
    m_StageIntroPanel->SetActive(true);
}

void StageWindowManager::HideStageIntro() {
    CancelInvoke();
    if (m_StageIntroPanel == nullptr) return;
    m_StageIntroPanel->SetActive(true);
    if (auto* panel = m_StageIntroPanel->GetComponent<widgets::Panel>()) panel->SetAlpha(1);
    // The banner fades out over its time, then switches off.
    Invoke("HideStageIntroBanner", kIntroBannerSeconds);
}

void StageWindowManager::HideStageIntroBanner() {
    if (m_StageIntroPanel == nullptr) return;
    if (auto* panel = m_StageIntroPanel->GetComponent<widgets::Panel>()) panel->SetAlpha(0);
    m_StageIntroPanel->SetActive(false);
}

void StageWindowManager::ShowIntroTip(int _Index) {
    SetActive(m_IntroBattleTipRoot, true);
    SetText(m_IntroBattleTipLabel, _Index == 0 ? kIntroTip0 : _Index == 1 ? kIntroTip1 : "");
    SetTimeScale(0);
}

void StageWindowManager::ClickIntroTip() {
    SetTimeScale(1);
    SetActive(m_IntroBattleTipRoot, false);
}

void StageWindowManager::ShowWave(int _Wave) {
    if (m_WaveLabel == nullptr) return;
    GameTableManager* tables = Main::m_GameTableManager;
    const MonsterGroupTable* group = tables ? tables->Find_MGT_Table(Stage::GetCurStageTable().m_iMGT_Index) : nullptr;
    m_WaveLabel->gameObject().SetActive(true);
    m_WaveLabel->SetText(text::Format("{0} / {1} WAVE", _Wave, group ? group->m_ActiveLineCnt : 0));
    Invoke("Wavedisapear", kWaveShowSeconds);
}

void StageWindowManager::Wavedisapear() {
    // The banner keeps its object until the next opening switches it off.
}

void StageWindowManager::OpenBossWarning() { SetActive(m_WarningRoot, true); }

void StageWindowManager::CloseBossWarning() { SetActive(m_WarningRoot, false); }

void StageWindowManager::ShowBattleOutBtn() { SetActive(m_BattleOutBtnObj, true); }

bool StageWindowManager::SpeedPotionActive() {
    return Main::m_UsePotionWindow != nullptr && Main::m_UsePotionWindow->GetPotionState(kSpeedPotionMaterial);
}

void StageWindowManager::ApplyBoostChoice() {
    if (!m_PlaySpeedBoostOn) {
        m_CurBoostTimeScale = 1;
        m_fDisplayGameSpeed = 1;
        SetText(m_PlaySpeedLabel, "1x");
    } else if (SpeedPotionActive()) {
        m_CurBoostTimeScale = 3;
        m_fDisplayGameSpeed = 3;
        SetText(m_PlaySpeedLabel, "3x");
    } else {
        m_CurBoostTimeScale = 1.5f;
        m_fDisplayGameSpeed = 2;
        SetText(m_PlaySpeedLabel, "2x");
    }
    SetTimeScale(m_CurBoostTimeScale);
}

void StageWindowManager::ClickGameSpeed() {
    m_PlaySpeedBoostOn = !m_PlaySpeedBoostOn;
    ApplyBoostChoice();
}

void StageWindowManager::SpeedReset() {
    m_PlaySpeedBoostOn = false;
    ApplyBoostChoice();
}

void StageWindowManager::ClickAuto() {
    m_AutoOn = !m_AutoOn;
    PendingFeature::Call(*this, "BattleManager::m_AutoSkill");
    SetText(m_AutoStateLabel, m_AutoOn ? "Auto\nON" : "Auto\nOFF");
}

void StageWindowManager::ClickPauseBtn() {
    if (Main::m_PauseWindow != nullptr) Main::m_PauseWindow->OpenWindow();
}

void StageWindowManager::ClickAzitOutBtn() { ClickPauseBtn(); }

void StageWindowManager::ClickOutBattle() {
    if (Main::m_PauseWindow != nullptr) Main::m_PauseWindow->ClickGoBack();
}

void StageWindowManager::ClickStageChatBtn() {
    if (Main::m_ChatWindow != nullptr) Main::m_ChatWindow->OpenWindow();
}

void StageWindowManager::ClickLobbyMode() {
    LobbyWindowManager* lobby = Main::m_LobbyWindowManager;
    m_LobbyMode = !m_LobbyMode;
    if (m_LobbyMode) {
        if (m_LobbyModeRoot != nullptr) m_LobbyModeRoot->SetAlpha(0);
        if (lobby != nullptr) lobby->OpenWindow();
    } else {
        if (m_LobbyModeRoot != nullptr) m_LobbyModeRoot->SetAlpha(1);
        if (lobby != nullptr) lobby->CloseWindow();
    }
}

}  // namespace game
