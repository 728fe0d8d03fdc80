/*
 * Drives a hero's card on the battle screen and in the result windows. Init ties the card to a
 * unit and stores the experience it shows at first; from then on Update follows either the unit's
 * health or, in a result window, the record's experience. The experience display chases the
 * record's value, so Init has to run before the gain is written or there is nothing left to
 * animate. Level lookups share one cached span, and the level-up banner runs through a delayed
 * call and a fade.
 */
#include "stage/InGameCharStat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/Heron.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/HealthShare.h"
#include "stage/Stage.h"
#include "stage/StageResultWindow.h"
#include "stage/StageWindowManager.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"
#include "widgets/ObjectLifetime.h"
#include "widgets/Panel.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/Tweens.h"

namespace game {

namespace {

// The shown percentage is a quarter of the summed option values: a sum of 120 reads as 30%.
constexpr float kOptionShare = 0.25f;
constexpr std::string_view kOptionFormat = "[22ff22]{0:N0}%[-]";

// The finite test comes first because std::clamp would let a NaN through to the slider.
float SafeGauge(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

bool ResultWindowShown() {
    return (Main::m_StageResultWindow != nullptr && Main::m_StageResultWindow->m_isVisible) ||
           (Main::m_DayDungeonResultWindow != nullptr && Main::m_DayDungeonResultWindow->m_isVisible);
}

// Shows the object at zero height and grows it to full height.
void PopUp(engine::SceneObject& object) {
    object.transform().localScale = {1, 0, 1};
    object.SetActive(true);
    widgets::Tweens::ScaleTo(object, {1, 1, 1}, InGameCharStat::kPopSeconds).SetEase("easeInQuart");
}

}  // namespace

// Creates the card's widgets and leaves the card hidden; Init shows it once there is a unit.
// Without the option label its member is not set here, and Init tests for it.
InGameCharStat* InGameCharStat::Build(engine::SceneObject& cardObject, bool withOptionLabel) {
    auto* card = cardObject.AddComponent<InGameCharStat>();
    card->m_GradeBG = cardObject.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    card->m_FaceSprite = cardObject.CreateChild("FaceSprite")->AddComponent<widgets::Sprite>();
    card->m_LevelLabel = cardObject.CreateChild("LevelLabel")->AddComponent<widgets::Label>();
    card->m_AtkLabel = cardObject.CreateChild("AtkLabel")->AddComponent<widgets::Label>();
    card->m_HPLabel = cardObject.CreateChild("HPLabel")->AddComponent<widgets::Label>();
    card->m_HpBar = cardObject.CreateChild("HpBar")->AddComponent<widgets::Slider>();
    card->m_ExpBar = cardObject.CreateChild("ExpBar")->AddComponent<widgets::Slider>();
    card->m_DieRoot = cardObject.CreateChild("DieRoot");
    card->m_DieRoot->SetActive(false);
    card->m_LevelUpPanel = cardObject.CreateChild("LevelUpPanel");
    card->m_LevelUpPanel->AddComponent<widgets::Panel>();
    // The banner is tweened at every level-up: its lifetime token, which a
    // tween takes, is made with it rather than at the first level-up of a battle.
    widgets::ObjectLifetime::Of(*card->m_LevelUpPanel);
    card->m_LevelUpPanel->SetActive(false);
    card->m_GetExpValueLabel = cardObject.CreateChild("GetExpValueLabel")->AddComponent<widgets::Label>();
    card->m_GetExpValueLabel->gameObject().SetActive(false);
    if (withOptionLabel) card->m_EnchantOptionLabel = cardObject.CreateChild("EnchantOptionLabel")->AddComponent<widgets::Label>();
    cardObject.SetActive(false);
    return card;
}

// Sums the unit's option values that have a buff row for its army type. Empty means that no slot
// holds a value, while 0 can mean that values exist but none has a row, so the label shows nothing
// in the first case and 0% in the second.
std::optional<int> InGameCharStat::OptionShare(Heron& _Unit) {
    const CharInvenData* record = _Unit.m_pCharInvenData;
    const GameTableManager* tables = Main::m_GameTableManager;
    if (record == nullptr) return std::nullopt;
    const int armyType = _Unit.Row() ? _Unit.Row()->m_ArmyType : -1;
    bool anyValue = false;
    // Option values come from the server: their sum is kept wide and the
    // share clamped into the int range.
    std::int64_t sum = 0;
    for (int i = 0; i < CharInvenData::kOptionSlots; ++i) {
        const int value = record->m_BuffValue[static_cast<std::size_t>(i)];
        if (value == 0) continue;
        anyValue = true;
        // The same slot can lead to a different buff row for each army type. A unit without a row
        // asks with -1, and the range test below guards the table against whatever index comes
        // back.
        const int position = CommonFuctions::GetArmyTypeBuffIndex(armyType, i);
        const bool rowExists = tables != nullptr && position >= 0 &&
                               static_cast<std::size_t>(position) < tables->m_BUF.size() &&
                               tables->m_BUF[static_cast<std::size_t>(position)];
        if (rowExists) sum += value;
    }
    if (!anyValue) return std::nullopt;
    return text::ClampToInt(static_cast<double>(static_cast<float>(sum) * kOptionShare));
}

std::string InGameCharStat::OptionText(Heron& _Unit) {
    const std::optional<int> share = OptionShare(_Unit);
    return share ? text::Format(kOptionFormat, *share) : std::string();
}

// Can be called again to reuse the card for another unit. A missing unit or record unties and
// hides the card, and the update methods then return early on the null unit.
void InGameCharStat::Init(Heron* _Unit, InGameCharStatOpenType _Type) {
    m_OpenType = _Type;
    m_pMasterHeron = _Unit;
    if (_Unit == nullptr || _Unit->m_pCharInvenData == nullptr) {
        m_pMasterHeron = nullptr;
        gameObject().SetActive(false);
        return;
    }
    CharInvenData& record = *_Unit->m_pCharInvenData;
    // The cached span belongs to the experience shown before, so it is dropped before the level is
    // looked up.
    m_DisplaySpan = {};
    gameObject().SetActive(true);
    if (m_GradeBG) {
        m_GradeBG->SetSpriteName("box_1grade");
        m_GradeBG->SetFormattedSpriteName("box_{0}grade", record.m_CurGrade);
    }
    if (m_FaceSprite && _Unit->Row()) m_FaceSprite->SetSpriteName(_Unit->Row()->m_FaceSpriteName);
    const int level = DisplaySpan(record.m_CurExp).level;
    if (m_LevelLabel) m_LevelLabel->SetFormatted("Lv.{0}", level);
    if (m_AtkLabel) m_AtkLabel->SetFormatted("{0:N0}", CharacterManager::GetAttackPoint(record, false));
    if (m_HPLabel) m_HPLabel->SetFormatted("{0:N0}", _Unit->m_CharStateValue.m_CurHP);
    // The starting point of the result animation. The display moves only once the record's
    // m_CurExp differs from this value.
    m_DisplayExp = static_cast<float>(record.m_CurExp);
    m_DisplayLevel = level;
    SetExpBar(m_DisplayExp);
    const bool normal = Main::m_Stage != nullptr && Main::m_Stage->m_StageType == StageType::Normal;
    // The experience bar is shown in normal stages only; in a day-of-week run it stays hidden.
    if (m_ExpBar) m_ExpBar->gameObject().SetActive(normal);
    if (m_EnchantOptionLabel) {
        if (const std::optional<int> share = OptionShare(*_Unit)) m_EnchantOptionLabel->SetFormatted(kOptionFormat, *share);
        else m_EnchantOptionLabel->SetText("");
    }
    if (m_DieRoot) m_DieRoot->SetActive(false);
    // The easing time restarts here, so a reused card begins its next animation from 0.
    p_lifetime = 0;
}

// Looks the span up only when exp has left the cached one, which keeps per-frame calls cheap. The
// reference points at the member, so the next call can change what it refers to.
const CharacterManager::LevelSpan& InGameCharStat::DisplaySpan(int exp) {
    if (!m_DisplaySpan.Holds(exp)) m_DisplaySpan = CharacterManager::GetLevelSpan(exp);
    return m_DisplaySpan;
}

void InGameCharStat::SetExpBar(float exp) {
    if (m_ExpBar == nullptr) return;
    // The fraction is dropped, so 120.7 is stored and shown as 120; FollowExpBar compares with
    // this whole number.
    m_ExpBarExp = static_cast<int>(exp);
    m_ExpBar->SetValue(SafeGauge(DisplaySpan(m_ExpBarExp).Gauge(m_ExpBarExp)));
    // Read back from the slider rather than kept from the input, so the later comparison is with
    // what the slider really holds.
    m_ExpBarValue = m_ExpBar->value();
}

void InGameCharStat::FollowExpBar(float exp) {
    // Skips the write when the whole experience is unchanged and the slider still has the value
    // last written. If something else moved the slider, the second test fails and the bar is set
    // again.
    if (m_ExpBar != nullptr && static_cast<int>(exp) == m_ExpBarExp && m_ExpBar->value() == m_ExpBarValue) return;
    SetExpBar(exp);
}

void InGameCharStat::ShowGetExp(int _Exp) {
    if (m_pMasterHeron == nullptr || m_pMasterHeron->m_pCharInvenData == nullptr || m_GetExpValueLabel == nullptr) return;
    const CharInvenData& record = *m_pMasterHeron->m_pCharInvenData;
    // At the level cap of the hero's grade the label reads Max instead of the amount. The level
    // comes from the record, not from the animated display.
    const bool atCap = CharacterManager::GetLevel(record.m_CurExp) >= CharacterManager::GetMaxLevel(record.m_CurGrade);
    m_GetExpValueLabel->SetText(atCap ? std::string("Max") : text::Format("+{0:N0}", _Exp));
    PopUp(m_GetExpValueLabel->gameObject());
}

void InGameCharStat::ShowLevelUp() {
    if (m_LevelUpPanel == nullptr) return;
    // The fade in disapear ends with alpha 0, so without this a second banner would pop up
    // invisible.
    if (auto* panel = m_LevelUpPanel->GetComponent<widgets::Panel>()) panel->SetAlpha(1);
    PopUp(*m_LevelUpPanel);
    // A second level-up during the show time restarts the wait; otherwise the earlier call would
    // hide the new banner too soon.
    CancelInvoke("disapear");
    Invoke("disapear", kLevelUpShowSeconds);
}

// Fades the banner from alpha 1 to 0 and then deactivates it. The callbacks capture the banner
// object, not the card.
void InGameCharStat::disapear() {
    if (m_LevelUpPanel == nullptr) return;
    engine::SceneObject* banner = m_LevelUpPanel;
    widgets::Tweens::Value(*banner, 1, 0, kPopSeconds)
        .SetEase("easeInSine")
        .OnUpdate([banner](float alpha) {
            if (auto* panel = banner->GetComponent<widgets::Panel>()) panel->SetAlpha(alpha);
        })
        .OnComplete([banner] { banner->SetActive(false); });
}

void InGameCharStat::Update() {
    if (m_OpenType == InGameCharStatOpenType::ResultWindow) UpdateResultWindowType();
    else UpdateStageType();
}

// A card that was switched off looks its level span up afresh when it is next used.
void InGameCharStat::OnDisable() { m_DisplaySpan = {}; }

void InGameCharStat::UpdateStageType() {
    const StageWindowManager* screen = Main::m_StageWindowManager;
    if (screen == nullptr || !screen->m_isVisible || m_pMasterHeron == nullptr) return;
    const Heron& unit = *m_pMasterHeron;
    // Death is tested each frame, so a unit that lives again gets its overlay removed and its bar
    // back below.
    if (unit.isDie()) {
        if (m_DieRoot) m_DieRoot->SetActive(true);
        if (m_HpBar) m_HpBar->SetValue(0);
        return;
    }
    if (m_DieRoot) m_DieRoot->SetActive(false);
    // Most frames leave the share where it was (no hit taken).
    const float share = HealthShare::Of(unit.m_CharStateValue.m_CurHP, unit.m_CharStateValue.m_BuffDefaultHP);
    if (m_HpBar && m_HpBar->value() != share) m_HpBar->SetValue(share);
}

void InGameCharStat::UpdateResultWindowType() {
    if (!ResultWindowShown()) {
        // The delay is set again for as long as no result window is shown, so the countdown starts
        // when one appears, not when the card is set up.
        m_ExpUpdateDelayTime = kExpDelaySeconds;
        m_DisplaySpan = {};
        return;
    }
    if (m_pMasterHeron == nullptr || m_pMasterHeron->m_pCharInvenData == nullptr) return;
    const float dt = runtime().time().deltaTime;
    m_ExpUpdateDelayTime -= dt;
    if (m_ExpUpdateDelayTime > 0) return;
    const auto target = static_cast<float>(m_pMasterHeron->m_pCharInvenData->m_CurExp);
    if (m_DisplayExp != target) {
        const float t = std::clamp(p_lifetime / kExpEaseSeconds, 0.0f, 1.0f);
        // Covers the share t of the distance that is left, so the pace is not linear: from 100
        // towards 200, t = 0.5 gives 150, and t = 0.6 on the next frame gives 180.
        m_DisplayExp = m_DisplayExp + (target - m_DisplayExp) * t;
        // Rounding could leave the float just short of the target; the exact value ends the
        // animation, because the test above compares for equality.
        if (t >= 1) m_DisplayExp = target;
        p_lifetime += dt;
        const int level = DisplaySpan(static_cast<int>(m_DisplayExp)).level;
        // The banner appears once per change seen in a frame, so a jump from level 3 to 5 within
        // one frame shows it once.
        if (level != m_DisplayLevel) {
            m_DisplayLevel = level;
            widgets::Label::SetTextOf(m_LevelLabel, text::Format("Lv.{0}", level));
            ShowLevelUp();
        }
    }
    // Called after the animation has ended as well, which restores the bar if its slider was
    // changed from elsewhere.
    FollowExpBar(m_DisplayExp);
}

}  // namespace game
