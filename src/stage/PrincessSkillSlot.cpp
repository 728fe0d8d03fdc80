/*
 * Drives the slot as a small state machine stepped by Update. SetState merely records the new
 * state and raises m_ActiveOnce; the next pass of Update runs that state's Enter method once and
 * then its Step method on each frame. A click and the automatic use both go through ClickBtn, so
 * they obey the same conditions. Init must have supplied a skill row before anything runs, and the
 * Enter methods rely on Update having checked m_pPST.
 */
#include "stage/PrincessSkillSlot.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "stage/Stage.h"
#include "stage/StageWindowManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

const engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
const engine::Color kOrange{1, 164.0f / 255.0f, 0, 1};

// Fraction of a whole, kept within 0..1: 3 of 12 gives 0.25, and -1 of 12 gives 0. The negated
// test also turns away a whole that is NaN, which a plain comparison with <= 0 would let through.
float Share(float part, float whole) {
    if (!(whole > 0)) return 0;
    const float share = part / whole;
    return std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

PrincessSkillSlot* PrincessSkillSlot::Build(engine::SceneObject& buttonObject) {
    auto* slot = buttonObject.AddComponent<PrincessSkillSlot>();
    slot->m_Btn = buttonObject.AddComponent<widgets::Button>();
    buttonObject.AddComponent<widgets::ClickMessageSender>(&buttonObject, "ClickBtn");
    slot->m_SkillSprite = buttonObject.CreateChild("SkillSprite")->AddComponent<widgets::Sprite>();
    slot->m_SkillNameLabel = buttonObject.CreateChild("SkillNameLabel")->AddComponent<widgets::Label>();
    slot->m_LeftTimeGauge = buttonObject.CreateChild("LeftTimeGauge")->AddComponent<widgets::Sprite>();
    slot->m_SkillLeftTimeLabel = buttonObject.CreateChild("SkillLeftTimeLabel")->AddComponent<widgets::Label>();
    // The slot stays hidden until Init gives it a skill.
    buttonObject.SetActive(false);
    return slot;
}

void PrincessSkillSlot::Init(bool _isAlly, int _Group, PrincessSkillTable* _pPST) {
    // A null row empties the slot: the state becomes None, which Update skips, and the button is
    // hidden.
    if (_pPST == nullptr) {
        m_pPST = nullptr;
        SetState(PrincessSkillSlotState::None);
        gameObject().SetActive(false);
        widgets::Label::SetTextOf(m_SkillNameLabel, "");
        return;
    }
    widgets::Label::SetTextOf(m_SkillNameLabel,
                              text::Format("{0}", InLanguage(_pPST->m_Name, CommonFuctions::SelectedLanguageIndex())));
    if (m_SkillSprite) m_SkillSprite->SetSpriteName(_pPST->m_SkillIconFileName);
    m_pPST = _pPST;
    m_isAlly = _isAlly;
    m_Group = _Group;
    if (m_LeftTimeGauge) m_LeftTimeGauge->SetFillAmount(0);
    widgets::Label::SetTextOf(m_SkillLeftTimeLabel, "");
    // Raises m_ActiveOnce, so EnterEnable resets colours and gauge on the next visible frame, even
    // when the slot was already in Enable.
    SetState(PrincessSkillSlotState::Enable);
    gameObject().SetActive(true);
}

void PrincessSkillSlot::SetState(PrincessSkillSlotState _State) {
    m_CurState = _State;
    m_ActiveOnce = true;
}

// Takes effect while the slot is cooling: the next StepCoolTime finds the time below 0 and goes to
// Enable. Set before the cooling starts, the value is overwritten by EnterCoolTime.
void PrincessSkillSlot::SetImmediateEnable() { m_SkillCoolTimeLeftTime = -1; }

void PrincessSkillSlot::ClickBtn() {
    // Clicks count only while the battle is being played and the skill is ready, so a second click
    // during use or cooling changes nothing.
    if (Main::m_Stage == nullptr || Main::m_Stage->GetState() != GAMEROOMSTATE::PLAYING) return;
    if (m_CurState == PrincessSkillSlotState::Enable) SetState(PrincessSkillSlotState::UseSkill);
}

void PrincessSkillSlot::Auto() {
    if (m_CurState != PrincessSkillSlotState::Enable || m_pPST == nullptr) return;
    const StageType type = Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal;
    if (type == StageType::PVP || type == StageType::LogBridge) return;
    // The wait runs down only while the skill is ready, and it is renewed before the switch is
    // read, so a switch that is off is looked at again a full interval later.
    fAutoInterval -= runtime().time().deltaTime;
    if (fAutoInterval > 0) return;
    fAutoInterval = kAutoIntervalSeconds;
    const BattleManager* battle = Main::m_BattleManager;
    // Both sides share one list of switches: ally group 0 reads entry 0, enemy group 0 reads entry
    // 1. An index outside the list means no automatic use.
    const int index = m_isAlly ? m_Group : m_Group + 1;
    if (battle == nullptr || index < 0 || index >= static_cast<int>(battle->m_AutoSkill.size())) return;
    if (!battle->m_AutoSkill[static_cast<std::size_t>(index)]) return;
    if (m_pPST->m_SkillType != kManualOnlySkillType) ClickBtn();
}

std::string PrincessSkillSlot::LeftTimeText(float _Seconds) {
    // Converting a float that does not fit an int is undefined, so the value is clamped first; NaN
    // and infinity become 0.
    const int s = std::isfinite(_Seconds) ? static_cast<int>(std::clamp(_Seconds, -1e9f, 1e9f)) : 0;
    // Whole hours are dropped: 3725 seconds gives 62 - 60 = 2 minutes and 5 seconds, shown as
    // 02:05.
    return text::Format("{0:00}:{1:00}", s / 60 - (s / 3600) * 60, s % 60);
}

void PrincessSkillSlot::UpdateLeftTimeLabel(float _Seconds) {
    widgets::Label::SetTextOf(m_SkillLeftTimeLabel, LeftTimeText(_Seconds));
}

float PrincessSkillSlot::UseGauge() const { return m_pPST ? Share(m_SkillUseTime, m_pPST->m_SkillTime) : 0.0f; }

// Fills up as the cooling passes: with 3 of 12 seconds left it is 1 - 0.25 = 0.75. Without a row
// or a positive cool time it is full.
float PrincessSkillSlot::CoolGauge() const {
    if (m_pPST == nullptr || !(m_pPST->m_CoolTime > 0)) return 1;
    return 1 - Share(m_SkillCoolTimeLeftTime, m_pPST->m_CoolTime);
}

void PrincessSkillSlot::EnterEnable() {
    if (m_SkillSprite) m_SkillSprite->SetColor(engine::Color::White());
    if (m_Btn) m_Btn->SetIsEnabled(true);
    widgets::Label::SetTextOf(m_SkillLeftTimeLabel, "");
    if (m_LeftTimeGauge) {
        m_LeftTimeGauge->SetFillAmount(1);
        m_LeftTimeGauge->SetInvert(false);
        m_LeftTimeGauge->SetColor(engine::Color::White());
    }
}

// Starts the effect in the battle manager and loads the use time that StepUseSkill counts down.
// The button is disabled here and enabled again by EnterEnable, so it stays off through the
// cooling as well.
void PrincessSkillSlot::EnterUseSkill() {
    if (m_Btn) m_Btn->SetIsEnabled(false);
    m_SkillUseTime = m_pPST->m_SkillTime;
    if (m_LeftTimeGauge) {
        m_LeftTimeGauge->SetInvert(false);
        m_LeftTimeGauge->SetColor(kOrange);
    }
    BattleManager* battle = Main::m_BattleManager;
    if (battle != nullptr) battle->OnPrincessSkill(m_isAlly, m_Group, *m_pPST);
    // The effect is played on the battle screen just for the first allied group, not for other
    // groups or the enemy.
    if (m_isAlly && m_Group == 0 && m_pPST->m_SkillType == kMPRecoverySkillType && Main::m_StageWindowManager)
        Main::m_StageWindowManager->ShowPrincessMPRecoveryEffect();
    if (battle != nullptr) battle->SetInstantAttack(m_isAlly);
}

void PrincessSkillSlot::EnterCoolTime() {
    m_SkillCoolTimeLeftTime = m_pPST->m_CoolTime;
    if (m_SkillSprite) m_SkillSprite->SetColor(kGray);
    if (m_LeftTimeGauge) {
        m_LeftTimeGauge->SetInvert(true);
        m_LeftTimeGauge->SetColor(engine::Color::White());
    }
    // Ends what OnPrincessSkill began in EnterUseSkill, with the same side, group and row. The
    // game speed is put back after this call, so the chosen speed is the one that remains.
    if (Main::m_BattleManager != nullptr) Main::m_BattleManager->OffPrincessSkill(m_isAlly, m_Group, *m_pPST);
    if (m_pPST->m_SkillType == kSpeedSkillType && Main::m_StageWindowManager != nullptr)
        runtime().SetTimeScale(Main::m_StageWindowManager->m_CurBoostTimeScale);
    widgets::Label::SetTextOf(m_SkillLeftTimeLabel, "");
}

void PrincessSkillSlot::StepUseSkill(float dt) {
    m_SkillUseTime -= dt;
    if (m_LeftTimeGauge) m_LeftTimeGauge->SetFillAmount(UseGauge());
    // The change takes hold on the next frame, so the label is still written below with the time
    // that ran out; EnterCoolTime then clears it.
    if (m_SkillUseTime <= 0) SetState(PrincessSkillSlotState::CoolTime);
    UpdateLeftTimeLabel(m_SkillUseTime);
}

void PrincessSkillSlot::StepCoolTime(float dt) {
    m_SkillCoolTimeLeftTime -= dt;
    if (m_LeftTimeGauge) m_LeftTimeGauge->SetFillAmount(CoolGauge());
    if (m_SkillCoolTimeLeftTime <= 0) SetState(PrincessSkillSlotState::Enable);
}

void PrincessSkillSlot::Update() {
    const StageWindowManager* screen = Main::m_StageWindowManager;
    // Nothing is counted while the battle screen is hidden, so use time and cool time stand still
    // until it shows again.
    if (screen == nullptr || !screen->m_isVisible) return;
    // Runs before the entry flag is read, so a skill used automatically starts in this same frame.
    Auto();
    if (m_CurState == PrincessSkillSlotState::None || m_pPST == nullptr) return;
    const float dt = runtime().time().deltaTime;
    const bool entry = m_ActiveOnce;
    // Must be lowered before the steps run: a step may call SetState, which raises it again for
    // the next state's entry. Lowering it afterwards would lose that entry.
    m_ActiveOnce = false;
    switch (m_CurState) {
        case PrincessSkillSlotState::Enable:
            if (entry) EnterEnable();
            break;
        case PrincessSkillSlotState::UseSkill:
            if (entry) EnterUseSkill();
            StepUseSkill(dt);
            break;
        case PrincessSkillSlotState::CoolTime:
            if (entry) EnterCoolTime();
            StepCoolTime(dt);
            break;
        case PrincessSkillSlotState::None: break;
    }
}

}  // namespace game
