/*
 * Binds a battle card to a hero, paints its skill, and then each frame sets the button by the
 * group's MP, runs the auto-use timer and counts the cool time down. Taps and the auto path both
 * end in ClickBtn, which holds the checks and charges the MP, so a new condition for use belongs
 * there. A card is live while m_MasterHeron and m_pSKT are both set; without them Update and
 * ClickBtn return at once. Init therefore has to run before the card does anything.
 */
#include "stage/IngameSkillSlot.h"

#include <algorithm>
#include <cmath>

#include "activities/AchievementListWindow.h"
#include "battle/BattleMPManager.h"
#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "battle/RuneBuffArrayType.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "core/LobbyCharSlot.h"
#include "stage/HealthShare.h"
#include "stage/Stage.h"
#include "stage/StageWindowManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

// ReductionKind adds the ArmyType value to this kind, so the MP-reduction entries of BuffArrayType
// must follow one another in the order of ArmyType, up to Healer.
constexpr int kFirstSkillMpReduceKind = static_cast<int>(BuffArrayType::KnightSkillMpReduceValue);
// A buff kind no option slot names: classes without a reduction buff match no slot.
constexpr int kNoReductionKind = -2;
constexpr int kAchievementSkillUsed = 5;

// Army type 2, for example, maps to kFirstSkillMpReduceKind + 2. A negative type or one past
// Healer gives kNoReductionKind, which must not be used to read a buff value.
int ReductionKind(ArmyType type) {
    const int armyType = static_cast<int>(type);
    return armyType >= 0 && armyType <= static_cast<int>(ArmyType::Healer) ? kFirstSkillMpReduceKind + armyType
                                                                           : kNoReductionKind;
}

}  // namespace

// The button forwards its click to the card object as the message "ClickBtn", the same string
// registered in GC_MESSAGES, so renaming one means renaming both. The card starts inactive and is
// switched on by ShowSkill.
IngameSkillSlot* IngameSkillSlot::Build(engine::SceneObject& cardObject) {
    auto* slot = cardObject.AddComponent<IngameSkillSlot>();
    engine::SceneObject* button = cardObject.CreateChild("SkillBtn");
    slot->m_Btn = button->AddComponent<widgets::Button>();
    button->AddComponent<widgets::ClickMessageSender>(&cardObject, "ClickBtn");
    slot->m_SkillSprite = cardObject.CreateChild("SkillSprite")->AddComponent<widgets::Sprite>();
    slot->m_SkillNameLabel = cardObject.CreateChild("SkillNameLabel")->AddComponent<widgets::Label>();
    slot->m_CoolTimeSlider = cardObject.CreateChild("CoolTimeSlider")->AddComponent<widgets::Slider>();
    slot->m_NeedMPLabel = cardObject.CreateChild("NeedMPLabel")->AddComponent<widgets::Label>();
    slot->m_DieMaskRoot = cardObject.CreateChild("DieMaskRoot");
    slot->m_ATKLabel = cardObject.CreateChild("ATKLabel")->AddComponent<widgets::Label>();
    slot->m_GradeBG = cardObject.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    slot->m_FaceSprite = cardObject.CreateChild("FaceSprite")->AddComponent<widgets::Sprite>();
    slot->m_GradeSprite = cardObject.CreateChild("GradeSprite")->AddComponent<widgets::Sprite>();
    slot->m_ArmyTypeIcon = cardObject.CreateChild("ArmyTypeIcon")->AddComponent<widgets::Sprite>();
    slot->m_CharNameLabel = cardObject.CreateChild("CharNameLabel")->AddComponent<widgets::Label>();
    cardObject.SetActive(false);
    return slot;
}

// Update asks for the cost every frame, hence the cache. Its key is the unit and the raw need, not
// the buffs: code that changes a reduction in mid-battle would also have to clear m_NeedMPCache.
float IngameSkillSlot::GetNeedMP() const {
    const Heron* unit = m_MasterHeron;
    if (unit == nullptr) return 0;
    const float need = unit->m_CharStateValue.m_fSkillNeedMP;
    if (unit != m_NeedMPCache.unit || need != m_NeedMPCache.need) m_NeedMPCache = {unit, need, ComputeNeedMP()};
    return m_NeedMPCache.cost;
}

// Expects a bound unit; GetNeedMP checks for null before calling. Without a battle or an inventory
// record no reduction can be looked up and the raw need is the cost.
float IngameSkillSlot::ComputeNeedMP() const {
    const Heron* unit = m_MasterHeron;
    const float need = unit->m_CharStateValue.m_fSkillNeedMP;
    const BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr || unit->m_pCharInvenData == nullptr) return need;
    const int kind = ReductionKind(unit->m_ArmyType);
    float reduction = kind == kNoReductionKind
                          ? 0.0f
                          : battle->GetBuffStateValue(static_cast<BuffArrayType>(kind), unit->m_isAlly, unit->m_iGroup);
    // Also called for kNoReductionKind: the hero's MP-reduction rune kind is passed separately
    // from the class kind.
    reduction += battle->GetHeroBuffAddition(*unit->m_pCharInvenData, unit->m_isAlly, unit->m_iGroup, kind,
                                             static_cast<int>(RuneBuffArrayType::MpReduceValue));
    // The reduction is a percentage of the need: a need of 40 with a reduction of 25 gives 40 + 25
    // * -0.4 = 30.
    return need + reduction * (need / -100.0f);
}

// A rune sum of 1.2 gives 1.8 s. A sum of 3 or more gives 0 or less, which CoolTimeFraction shows
// as nothing left to run.
float IngameSkillSlot::GetCoolTime() const {
    if (m_MasterHeron == nullptr) return kBaseCoolTime;
    return kBaseCoolTime - m_MasterHeron->RuneSum(static_cast<int>(RuneBuffArrayType::SkillCoolTime), false);
}

float IngameSkillSlot::CoolTimeFraction() const {
    // No cool time yet (before the first use) or a cool time cut to 0 or less by
    // runes: nothing is left to run.
    if (!(m_SkillCoolTime > 0)) return 0;
    // With 1.2 s left of 3 s this is 0.4. The left time keeps falling below 0, which the clamp
    // turns into 0; the finite test comes first because a clamp would let NaN through to the
    // slider.
    const float fraction = m_SkillCoolTimeLeftTime / m_SkillCoolTime;
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
}

void IngameSkillSlot::ShowEmpty(bool _ResetPicture) {
    gameObject().SetActive(false);
    widgets::Label::SetTextOf(m_NeedMPLabel, "");
    if (_ResetPicture && m_SkillSprite && m_SkillSprite->spriteName() != kEmptySkillIcon)
        m_SkillSprite->SetSpriteName(kEmptySkillIcon);
    widgets::Label::SetTextOf(m_SkillNameLabel, "");
    if (m_Btn) m_Btn->SetIsEnabled(false);
    if (m_CoolTimeSlider) m_CoolTimeSlider->gameObject().SetActive(false);
    if (m_DieMaskRoot) m_DieMaskRoot->SetActive(false);
}

void IngameSkillSlot::Init(Heron* _Unit) {
    m_MasterHeron = _Unit;
    // The cache is keyed by address, and a new hero may be allocated where an old one stood, so
    // each binding starts with an empty cache.
    m_NeedMPCache = {};
    m_pSKT = nullptr;
    if (_Unit == nullptr) {
        ShowEmpty(true);
        return;
    }
    // Index into the battle's m_AutoSkill switches: ally group 0 reads entry 0 and enemy group 0
    // reads entry 1. AutoAllowed checks the range before using it.
    m_iAllyType = _Unit->m_isAlly ? _Unit->m_iGroup : _Unit->m_iGroup + 1;
    _Unit->m_isUseSkillBtn = true;
    const CharInvenData* record = _Unit->m_pCharInvenData;
    const CharTable* row = _Unit->Row();
    GameTableManager* tables = Main::m_GameTableManager;
    // The record holds a position in the hero row's skill array, not a skill id, so it is
    // range-checked before the table lookup. Whatever is missing here leaves m_pSKT null and the
    // card is emptied below.
    if (record != nullptr && row != nullptr && tables != nullptr && record->m_SkillIndexi >= 0 &&
        record->m_SkillIndexi < static_cast<int>(row->m_SkillArray.size()))
        m_pSKT = tables->Find_SKT_Table(row->m_SkillArray[static_cast<std::size_t>(record->m_SkillIndexi)]);
    if (m_pSKT == nullptr) {
        // A hero without a skill row: the card as with no unit, its last picture kept.
        m_MasterHeron = nullptr;
        ShowEmpty(false);
        return;
    }
    ShowSkill();
}

// Called by Init once the skill row is found, which implies that the unit, its record and its row
// exist; they are dereferenced here without checks for that reason.
void IngameSkillSlot::ShowSkill() {
    const Heron& unit = *m_MasterHeron;
    const CharInvenData& record = *unit.m_pCharInvenData;
    const CharTable& row = *unit.Row();
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_NeedMPLabel) m_NeedMPLabel->SetFormatted("{0:N0}", GetNeedMP());
    const std::string_view icon = m_pSKT->m_SkillIconName.empty() ? std::string_view(kEmptySkillIcon) : m_pSKT->m_SkillIconName;
    if (m_Btn) m_Btn->SetNormalSprite(icon);
    if (m_SkillSprite) m_SkillSprite->SetSpriteName(icon);
    // A stored 0 counts as one target, which also keeps the division below from dividing by zero.
    const int targets = m_pSKT->m_isMultiTarget != 0 ? m_pSKT->m_isMultiTarget : 1;
    // The skill's strength is split evenly over its targets: attack 200, multiple 15 and 3 targets
    // give 200 * 0.1 * 15 / 3 = 100 each.
    const float perTarget = unit.m_CharStateValue.m_CurNormalAttackStr * 0.1f * m_pSKT->m_AttackMultiple /
                            static_cast<float>(targets);
    if (m_ATKLabel) m_ATKLabel->SetFormatted("[22ff22]{0}명 ({1:N0})[-]", targets, perTarget);
    if (m_GradeBG) m_GradeBG->SetFormattedSpriteName("box_{0}grade", record.m_CurGrade);
    if (m_FaceSprite) m_FaceSprite->SetSpriteName(row.m_FaceSpriteName);
    widgets::Label::SetTextOf(m_CharNameLabel, InLanguage(row.m_CharName, language));
    widgets::Label::SetTextOf(m_SkillNameLabel, InLanguage(m_pSKT->m_SkillName, language));
    // A newly bound card is ready at once; time left over from the previous hero must not block
    // it.
    m_SkillCoolTimeLeftTime = 0;
    if (m_CoolTimeSlider) m_CoolTimeSlider->gameObject().SetActive(true);
    if (m_GradeSprite)
        m_GradeSprite->SetSpriteName(CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade(record)));
    if (m_ArmyTypeIcon) {
        // A class without an icon name leaves the sprite that is already there.
        if (const char* classIcon = LobbyCharSlot::ArmyTypeIconName(static_cast<int>(unit.m_ArmyType))) m_ArmyTypeIcon->SetSpriteName(classIcon);
    }
    gameObject().SetActive(true);
    if (m_DieMaskRoot) m_DieMaskRoot->SetActive(false);
}

// Every refusal comes before the first change to the unit or the MP, so a rejected click costs
// nothing. The click only raises m_UseSkillOn on the unit; carrying out the skill is not done
// here.
void IngameSkillSlot::ClickBtn() {
    Heron* unit = m_MasterHeron;
    if (Main::m_Stage == nullptr || Main::m_Stage->GetState() != GAMEROOMSTATE::PLAYING || unit == nullptr ||
        m_pSKT == nullptr)
        return;
    if (unit->m_UseSkillOn) return;
    const float cost = GetNeedMP();
    // Refreshed even when a later check refuses the click; the time left is loaded from it only
    // once the order goes through.
    m_SkillCoolTime = GetCoolTime();
    BattleMPManager* mp = Main::m_BattleMPManager;
    // The slack applies to the test alone: a cost of 20 passes with 19.5 MP, yet the full 20 is
    // charged below.
    if (mp == nullptr || !mp->isMpEnough(unit->m_isAlly, unit->m_iGroup, cost - kMPSlack)) return;
    const BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr) return;
    const auto type = static_cast<SearchTargetType>(m_pSKT->m_SearchTargetType);
    // The skill's own target type is searched first, unless it is None. The Near search after it
    // must succeed for every skill, so one with its own type has to pass both.
    if (type != SearchTargetType::None && battle->SerchTarget(type, *unit, true) == nullptr) return;
    if (battle->SerchTarget(SearchTargetType::Near, *unit, true) == nullptr) return;
    if (m_SkillCoolTimeLeftTime > 0) return;

    // Auto can call ClickBtn twice in one step. This flag makes the second call return early, so
    // the MP is charged once.
    unit->m_UseSkillOn = true;
    m_SkillCoolTimeLeftTime = m_SkillCoolTime;
    mp->AddMP(unit->m_isAlly, unit->m_iGroup, -cost);
    unit->m_CharStateValue.m_OneStageUseMP += cost;
    // Only skills of ally group 0 count towards the achievement.
    if (unit->m_isAlly && unit->m_iGroup == 0 && Main::m_AchievementListWindow != nullptr)
        Main::m_AchievementListWindow->AddAchievementCnt(kAchievementSkillUsed, 1);
}

// The side's switch must be on first. A toggle index of -1 means the card has no toggle of its own
// and the side's switch decides; with any other index a missing toggle counts as off.
bool IngameSkillSlot::AutoAllowed() const {
    const BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr || m_iAllyType < 0 || m_iAllyType >= static_cast<int>(battle->m_AutoSkill.size())) return false;
    if (!battle->m_AutoSkill[static_cast<std::size_t>(m_iAllyType)]) return false;
    return m_AutoToggleIndex == -1 || (m_AutoToggle != nullptr && m_AutoToggle->value());
}

// Limits the target searches to about ten a second. The timer restarts at the full 0.1 s without
// carrying the overshoot: with frames of 0.016 s the seventh call acts. It stands still while MP
// is short, since Update calls this only when there is enough.
void IngameSkillSlot::Auto() {
    fAutoInterval -= runtime().time().deltaTime;
    if (fAutoInterval > 0) return;
    fAutoInterval = kAutoIntervalSeconds;
    if (!AutoAllowed() || m_MasterHeron == nullptr || m_pSKT == nullptr) return;
    // AutoAllowed has already returned false for a null battle, so the pointer is used unchecked
    // from here on.
    const BattleManager* battle = Main::m_BattleManager;
    // A skill for weak allies has this extra trigger: an ally at 15% health sets it off, one at
    // 25% does not.
    if (static_cast<SearchTargetType>(m_pSKT->m_SearchTargetType) == SearchTargetType::WeekAlly) {
        const Heron* weak = battle->SearchWeekAllyTarget(*m_MasterHeron, false);
        if (weak != nullptr &&
            HealthShare::Of(weak->m_CharStateValue.m_CurHP, weak->m_CharStateValue.m_BuffDefaultHP) <
                kWeakAllyHealthShare)
            ClickBtn();
    }
    // Applies to every skill type, so a heal is also ordered without a weak ally once an enemy is
    // in its reach.
    if (m_MasterHeron != nullptr && battle->GetMultiSkillTargetInEnemyCnt(*m_MasterHeron, *m_pSKT) >= 1) ClickBtn();
}

// Nothing advances while the battle screen is hidden, the cool time included.
void IngameSkillSlot::Update() {
    const StageWindowManager* screen = Main::m_StageWindowManager;
    if (screen == nullptr || !screen->m_isVisible || m_MasterHeron == nullptr || m_pSKT == nullptr) return;
    // Runs once per death: dropping m_MasterHeron makes later frames return at the top and leaves
    // the mask in place until the next Init.
    if (m_MasterHeron->isDie()) {
        if (m_Btn) m_Btn->SetIsEnabled(false);
        if (m_CoolTimeSlider) m_CoolTimeSlider->SetValue(1);
        m_MasterHeron = nullptr;
        if (m_DieMaskRoot) m_DieMaskRoot->SetActive(true);
        return;
    }
    const Heron& unit = *m_MasterHeron;
    const BattleMPManager* mp = Main::m_BattleMPManager;
    const bool enough = mp != nullptr && mp->isMpEnough(unit.m_isAlly, unit.m_iGroup, GetNeedMP() - kMPSlack);
    if (m_Btn) m_Btn->SetIsEnabled(enough);
    if (enough) Auto();
    // Runs after Auto, so a cool time started in this frame already loses the frame's time. It is
    // not stopped at 0: ClickBtn only tests for more than 0 and CoolTimeFraction clamps.
    m_SkillCoolTimeLeftTime -= runtime().time().deltaTime;
    // Most frames leave the fraction where it was (no cool time running).
    const float fraction = CoolTimeFraction();
    if (m_CoolTimeSlider && m_CoolTimeSlider->value() != fraction) m_CoolTimeSlider->SetValue(fraction);
}

}  // namespace game
