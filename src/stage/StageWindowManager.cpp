/*
 * Builds the battle screen's widgets, binds them and keeps them in step with the fight.
 * BuildWidgets creates the tree under numeric ids, and OnInitGUI later looks the same ids up,
 * stores the pointers and ties buttons to handlers by name. OpenWindow empties the cards for a new
 * run, SetLayout picks the roots for the battle mode, and the Link and Init methods fill cards
 * with units and skills. Update then drives the low-health flash and the target's HP bar. Speed
 * buttons and intro tips both work through the runtime's one time scale.
 */
#include "stage/StageWindowManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/BattleMPManager.h"
#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/SceneManagerEx.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "heroes/SummonStoneSlot.h"
#include "items/UsePotionWindow.h"
#include "raids/RaidTypeRankingWindow.h"
#include "social/ChatWindow.h"
#include "stage/HealthShare.h"
#include "stage/InGameCharStat.h"
#include "stage/IngameSkillSlot.h"
#include "stage/PauseWindow.h"
#include "stage/PrincessSkillSlot.h"
#include "stage/Stage.h"
#include "stage/StageRunResult.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "ui/CommonFuctions.h"
#include "ui/ItemSlot.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/Tweens.h"

namespace game {

namespace {

constexpr float kWaveShowSeconds = 1.0f;
constexpr float kWavePopSeconds = 0.25f;
constexpr float kIntroBannerSeconds = 3.0f;
// Start of the weekday entries in m_StageMineState: the current day is added to it, so day 2 reads
// entry 95.
constexpr int kDayDungeonGaugeArea = 93;
// Sub-indexes count from zero, so 9 is the stage shown to the player as number 10.
constexpr int kTenthStageSubIndex = 9;
// An acceleration, not a speed: the trailing bar's fall per frame grows by this much for each
// second that passes.
constexpr float kTrailingBarFall = 0.1f;
constexpr float kBuffTextPopSeconds = 0.25f;
constexpr float kBuffTextSeconds = 5.0f;
constexpr float kBuffTextOpenLines = 20;
// The target's HP label, "Lv.{0} ({1:N0}/{2:N0})", at its longest (a three-digit
// level and two hit-point counts in the billions), so a stronger target's label
// is drawn into the room it already has.
constexpr std::size_t kHPLabelRoom = 48;
constexpr int kBuffTextLines = 30;

// Does nothing on null, so callers can pass a widget that was not found without testing it first.
// SetText below keeps the same rule.
void SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetText(widgets::Label* label, std::string text) {
    if (label != nullptr) label->SetText(std::move(text));
}

// Null means the mode has no fixed text. ShowStageIntro handles Normal itself with the stage's
// name, and for another mode that gets null it leaves the label's text alone.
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

// Every id given here is looked up again in OnInitGUI or BindCards, or used there to tie a button,
// so an id constant has to change on both sides together.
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
    // Stays off until OpenBossWarning switches it on.
    W::Element(*panel, "WarningRoot", kWarningRootId)->SetActive(false);
    W::Widget<widgets::Button>(*panel, "AutoBtn", kAutoButtonId);
    W::Widget<widgets::Label>(*panel, "AutoStateLabel", kAutoStateLabelId);
    W::Element(*panel, "PrincessSkillRoot", kPrincessSkillRootId);
    engine::SceneObject* tip = W::Element(*panel, "IntroBattleTipRoot", kIntroBattleTipRootId);
    // The root itself is the button, so OnInitGUI ties ClickIntroTip to the root's id rather than
    // to a child's.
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
    // Each family of labels takes five consecutive ids, the first one plus g. Group 3's ally name
    // is kFirstAllyNameLabelId + 3, so no other widget may use an id inside these runs.
    for (int g = 0; g < 5; ++g) {
        W::Widget<widgets::Label>(*panel, "AllyNameLabel", kFirstAllyNameLabelId + g);
        W::Widget<widgets::Label>(*panel, "EnemyNameLabel", kFirstEnemyNameLabelId + g);
        W::Widget<widgets::Label>(*panel, "AllyRatingLabel", kFirstAllyRatingLabelId + g);
        W::Widget<widgets::Label>(*panel, "EnemyRatingLabel", kFirstEnemyRatingLabelId + g);
    }
    // Has to come after the elements above, because BuildCards finds PrincessSkillRoot and
    // WarningRoot by name and uses them directly.
    BuildCards(*panel);
    return panel;
}

void StageWindowManager::BuildCards(engine::SceneObject& panel) {
    using W = WindowWidgets;
    for (int i = 0; i < kMPGauges; ++i) {
        W::Widget<widgets::Slider>(panel, "MPBar", kFirstMPBarId + i);
        W::Widget<widgets::Label>(panel, "MPLabel", kFirstMPLabelId + i);
    }
    for (int i = 0; i < kAllyCards; ++i) {
        IngameSkillSlot::Build(*W::Element(panel, "AllySkillSlot", kFirstAllySkillSlotId + i));
        InGameCharStat::Build(*W::Element(panel, "AllyCharStat", kFirstAllyCharStatId + i), true);
    }
    for (int i = 0; i < kEnemyCards; ++i) {
        IngameSkillSlot::Build(*W::Element(panel, "EnemySkillSlot", kFirstEnemySkillSlotId + i));
        InGameCharStat::Build(*W::Element(panel, "EnemyCharStat", kFirstEnemyCharStatId + i), true);
    }
    engine::SceneObject* toggles = W::Element(panel, "AutoToggleRoot", kAutoToggleRootId);
    for (int i = 0; i < kSkillAutoToggles; ++i) {
        engine::SceneObject* toggle = W::Element(*toggles, "SkillAutoToggle", kFirstSkillAutoToggleId + i);
        toggle->AddComponent<widgets::Toggle>();
        // Hidden until LinkAllySkillBtn puts a unit on the card with the same index.
        toggle->SetActive(false);
    }
    engine::SceneObject* princess = panel.Find("PrincessSkillRoot");
    for (int i = 0; i < kAllyPrincessButtons; ++i)
        PrincessSkillSlot::Build(*W::Element(*princess, "AllyPrincessSkill", kFirstAllyPrincessSkillId + i));
    for (int i = 0; i < kEnemyPrincessButtons; ++i)
        PrincessSkillSlot::Build(*W::Element(*princess, "EnemyPrincessSkill", kFirstEnemyPrincessSkillId + i));
    ItemSlot::BuildWidgets(*W::Element(panel, "ResultObtainItemSlot", kResultObtainItemSlotId), false, false);
    W::Widget<widgets::Sprite>(panel, "GoldBg", kGoldBgId);
    SummonStoneSlot::Build(*W::Element(panel, "SummonStoneSlot", kSummonStoneSlotId));
    // Label 0 belongs to the allies and label 1 to the enemies, the order ShowBuffEffectString
    // relies on.
    for (int i = 0; i < 2; ++i) W::Widget<widgets::Label>(panel, "BuffInfoLabel", kFirstBuffInfoLabelId + i);
    // The warning picture is hidden through its alpha, not by switching its object off, because
    // the flash in ShowWarningTexture animates only the alpha.
    W::Widget<widgets::Sprite>(panel, "WarningTexture", kWarningTextureId)->SetAlpha(0);
    engine::SceneObject* warning = panel.Find("WarningRoot");
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* bossPanel = W::PlainPanel(*warning, "BossWarningPanel", kFirstBossWarningPanelId + i);
        bossPanel->AddComponent<Vesk_MyPanelManager>();
    }
    W::Element(panel, "PrincessMPRecoveryEffectRoot", kPrincessMPRecoveryEffectId);
    W::Widget<widgets::Slider>(panel, "MPRecovery", kMPRecoveryId);
    engine::SceneObject* hpRoot = W::Element(panel, "HPBarRoot", kHPBarRootId);
    // The three HP widgets below are children of this root, so UpdatePrincessTargetHPBar shows or
    // hides them together with one switch.
    hpRoot->SetActive(false);
    W::Widget<widgets::Slider>(*hpRoot, "HPBar", kHPBarId);
    W::Widget<widgets::Slider>(*hpRoot, "HPBarWhiteLerp", kHPBarWhiteLerpId);
    W::Widget<widgets::Label>(*hpRoot, "HPLabel", kHPLabelId);
    // This child gets no id, so BindCards has to find it by name under the main panel.
    panel.CreateChild(kHeronHPGUIRootName);
}

// Relies on OnInitGUI having checked the id manager and set m_MainPanel, since ids is used here
// without a test and the last line searches the main panel.
void StageWindowManager::BindCards() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    for (int i = 0; i < kMPGauges; ++i) {
        m_MPBar[i] = ids->FindInID<widgets::Slider>(kFirstMPBarId + i);
        m_MPLabel[i] = ids->FindInID<widgets::Label>(kFirstMPLabelId + i);
    }
    for (int i = 0; i < kAllyCards; ++i) {
        m_IngameAllySkillSlots[static_cast<std::size_t>(i)] = ids->FindInID<IngameSkillSlot>(kFirstAllySkillSlotId + i);
        m_InGameAllyCharStatSlots[static_cast<std::size_t>(i)] = ids->FindInID<InGameCharStat>(kFirstAllyCharStatId + i);
        m_IngameAllyPrincessSkillSlots[static_cast<std::size_t>(i)] =
            ids->FindInID<PrincessSkillSlot>(kFirstAllyPrincessSkillId + i);
    }
    for (int i = 0; i < kEnemyCards; ++i) {
        m_IngameEnemySkillSlots[static_cast<std::size_t>(i)] = ids->FindInID<IngameSkillSlot>(kFirstEnemySkillSlotId + i);
        m_InGameEnemyCharStatSlots[static_cast<std::size_t>(i)] = ids->FindInID<InGameCharStat>(kFirstEnemyCharStatId + i);
        m_IngameEnemyPrincessSkillSlots[static_cast<std::size_t>(i)] =
            ids->FindInID<PrincessSkillSlot>(kFirstEnemyPrincessSkillId + i);
    }
    m_AutoToggleRoot = ids->FindObjectInID(kAutoToggleRootId);
    for (int i = 0; i < kSkillAutoToggles; ++i) {
        widgets::Toggle* toggle = ids->FindInID<widgets::Toggle>(kFirstSkillAutoToggleId + i);
        m_SkillAutoToggle[static_cast<std::size_t>(i)] = toggle;
        // Toggle i is paired with ally card i, so the ally cards must already be bound by the loop
        // above. If this ran earlier, the card pointers would not yet point at this window's cards
        // and the pairing would be lost.
        if (IngameSkillSlot* card = m_IngameAllySkillSlots[static_cast<std::size_t>(i)]) {
            card->m_AutoToggleIndex = i;
            card->m_AutoToggle = toggle;
        }
    }
    m_ResultObtainItemSlots = ids->FindInID<ItemSlot>(kResultObtainItemSlotId);
    m_GoldBg = ids->FindInID<widgets::Sprite>(kGoldBgId);
    m_SummonStoneSlot = ids->FindInID<SummonStoneSlot>(kSummonStoneSlotId);
    for (int i = 0; i < 2; ++i)
        m_BuffInfoLabels[static_cast<std::size_t>(i)] = ids->FindInID<widgets::Label>(kFirstBuffInfoLabelId + i);
    m_WarningTexture = ids->FindInID<widgets::Sprite>(kWarningTextureId);
    for (int i = 0; i < 2; ++i)
        m_BossWarningPanels[static_cast<std::size_t>(i)] = ids->FindInID<Vesk_MyPanelManager>(kFirstBossWarningPanelId + i);
    m_PrincessMPRecoveryEffectRoot = ids->FindObjectInID(kPrincessMPRecoveryEffectId);
    m_MPRecovery = ids->FindInID<widgets::Slider>(kMPRecoveryId);
    m_HPBarRoot = ids->FindObjectInID(kHPBarRootId);
    m_HPBar = ids->FindInID<widgets::Slider>(kHPBarId);
    m_HPBarWhiteLerp = ids->FindInID<widgets::Slider>(kHPBarWhiteLerpId);
    m_HPLabel = ids->FindInID<widgets::Label>(kHPLabelId);
    if (m_HPLabel != nullptr) m_HPLabel->Reserve(kHPLabelRoom);
    if (m_MainPanel != nullptr) m_HeronHPGUIRoot = m_MainPanel->gameObject().Find(kHeronHPGUIRootName);
}

void StageWindowManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager no pointer is bound and no button is tied.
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
    // Both sides share one array: allies sit at g and enemies at kEnemyGroupSlotOffset + g.
    // SetNameUI uses the same slot number to read the battle manager's names and ratings, so the
    // two layouts must agree.
    for (int g = 0; g < 5; ++g) {
        m_NameLabel[g] = ids->FindInID<widgets::Label>(kFirstAllyNameLabelId + g);
        m_BattleRatingLabel[g] = ids->FindInID<widgets::Label>(kFirstAllyRatingLabelId + g);
        m_NameLabel[kEnemyGroupSlotOffset + g] = ids->FindInID<widgets::Label>(kFirstEnemyNameLabelId + g);
        m_BattleRatingLabel[kEnemyGroupSlotOffset + g] = ids->FindInID<widgets::Label>(kFirstEnemyRatingLabelId + g);
    }
    engine::SceneObject* self = &gameObject();
    // Handlers are given as text, so the compiler will not notice a renamed Click method. The
    // string here has to be changed along with it.
    ids->SetButtonEvent(kPauseButtonId, self, "ClickPauseBtn");
    ids->SetButtonEvent(kSpeedButtonId, self, "ClickGameSpeed");
    ids->SetButtonEvent(kAutoButtonId, self, "ClickAuto");
    ids->SetButtonEvent(kIntroBattleTipRootId, self, "ClickIntroTip");
    ids->SetButtonEvent(kChatButtonId, self, "ClickStageChatBtn");
    ids->SetButtonEvent(kLobbyModeButtonId, self, "ClickLobbyMode");
    ids->SetButtonEvent(kAzitOutButtonId, self, "ClickAzitOutBtn");
    ids->SetButtonEvent(kOutBattleButtonId, self, "ClickOutBattle");
    BindCards();
}

// The scale belongs to the runtime, not to this window, so each call replaces whatever scale was
// set before, whether by a tip or by the speed button.
void StageWindowManager::SetTimeScale(float scale) { runtime().SetTimeScale(scale); }

// Clears everything left from the previous run before the base class opens the window, so that old
// units and skills are not on the cards when it appears.
void StageWindowManager::OpenWindow() {
    if (Main::m_BattleMPManager != nullptr) Main::m_BattleMPManager->Reset();
    // A null unit empties the skill card and the state card, and also hides the card's auto
    // toggle.
    for (int card = 0; card < kAllyCards; ++card) LinkAlly(card, nullptr);
    // The button index is the group times 4 plus k, so group 2 with skill 1 is button 9. Null
    // skill data empties the button.
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < kPrincessSkillsPerGroup; ++k)
            if (PrincessSkillSlot* button = m_IngameAllyPrincessSkillSlots[static_cast<std::size_t>(g * 4 + k)])
                button->Init(true, g, nullptr);
    for (int card = 0; card < kEnemyCards; ++card) {
        LinkEnemy(card, nullptr);
        if (PrincessSkillSlot* button = m_IngameEnemyPrincessSkillSlots[static_cast<std::size_t>(card)])
            button->Init(false, 0, nullptr);
    }
    SetText(m_RaidDamageLabel, "");
    SetText(m_NorTotalDamageLabel, "");
    WindowBase::OpenWindow();
    if (m_WaveLabel != nullptr) m_WaveLabel->gameObject().SetActive(false);
    // While lobby mode is on, the battle controls keep alpha 0 even when a new stage opens;
    // ClickLobbyMode brings them back.
    if (!m_LobbyMode && m_LobbyModeRoot != nullptr) m_LobbyModeRoot->SetAlpha(1);
    // The Azit modes, their test variants included, run without a speed button.
    SetActive(m_GameSpeedBtnObj, !Stage::isAzitType_includeTest());
    // Hidden at each opening until ShowBattleOutBtn is called during the run.
    SetActive(m_BattleOutBtnObj, false);
}

void StageWindowManager::CloseWindow() { WindowBase::CloseWindow(); }

void StageWindowManager::SetLayout(StageLayout _Layout) {
    // None leaves the roots as the previous layout set them.
    if (_Layout == StageLayout::None) return;
    const bool versus = _Layout == StageLayout::PvP || _Layout == StageLayout::LogBridge;
    // Three layouts share the Azit root, and the same flag decides about the ranking window below.
    const bool azit = _Layout == StageLayout::Azit || _Layout == StageLayout::UnionAzit || _Layout == StageLayout::UnionRaid;
    SetActive(m_PVPVsRoot, versus);
    SetActive(m_RaidRoot, _Layout == StageLayout::Raid);
    SetActive(m_NormalRoot, _Layout == StageLayout::Normal);
    SetActive(m_AzitRoot, azit);
    SetActive(m_PrincessSkillroot, !versus);
    // The window is closed explicitly for all other layouts, so a ranking opened by an earlier
    // battle does not stay up in the next one.
    if (RaidTypeRankingWindow* ranking = Main::m_RaidTypeRankingWindow) azit ? ranking->OpenWindow() : ranking->CloseWindow();
    if (_Layout == StageLayout::Normal) SetNormalLayoutDetails();
}

// Fills in what only the normal layout shows: the potion window, the drop previews, the stage's
// name and the resource gauge. The gauge comes last because the method returns early when there is
// none.
void StageWindowManager::SetNormalLayoutDetails() {
    if (Main::m_UsePotionWindow != nullptr) Main::m_UsePotionWindow->OpenBuffWindow();
    const StageStateTable& row = Stage::GetCurStageTable();
    ShowStagePreviews(row);
    // Ten floors make one chapter number, and both parts are shown counting from one: floor 23
    // with sub-index 3 reads "3 - 4".
    SetText(m_CurStageNameLabel, text::Format("{0} - {1}", row.m_Floor / 10 + 1, row.m_MapSubIndex + 1));
    SetText(m_CurBonusLabel, "");
    if (m_LeftResourceGauge == nullptr) return;
    const GameTableManager* tables = Main::m_GameTableManager;
    // Missing tables or an index outside the array count as state 0, which leaves the gauge full
    // instead of reading out of bounds.
    auto mineState = [tables](std::int64_t area) {
        return tables != nullptr && area >= 0 && area < GameTableManager::kStageMineStateCount
                   ? tables->m_StageMineState[static_cast<std::size_t>(area)]
                   : 0;
    };
    const Stage* stage = Main::m_Stage;
    // The gauge shows on the tenth sub-stage only, and only while m_isMineUpdateStageIndex is -1.
    const bool tenth = row.m_MapSubIndex == kTenthStageSubIndex && stage != nullptr && stage->m_isMineUpdateStageIndex == -1;
    m_LeftResourceGauge->gameObject().SetActive(tenth);
    // Each step of the state takes a twentieth off the gauge: state 5 gives 0.75 and state 20
    // gives 0.
    if (tenth) m_LeftResourceGauge->SetValue(1.0f - 0.05f * static_cast<float>(mineState(row.m_WMTCategory)));
    // Comes after the tenth-stage rule on purpose: a day dungeon switches the gauge on again even
    // if the lines above have just hidden it.
    if (stage != nullptr && stage->m_StageType == StageType::DayDungeon) {
        // The weekday's entry; a weekday the server sent out of range has none.
        const std::int64_t area = std::int64_t{kDayDungeonGaugeArea} + (Main::m_UserData ? Main::m_UserData->m_CurDay : 0);
        // Here a step is a hundredth, so state 30 gives 0.7.
        m_LeftResourceGauge->SetValue(1.0f - 0.01f * static_cast<float>(mineState(area)));
        m_LeftResourceGauge->gameObject().SetActive(true);
    }
}

void StageWindowManager::ShowStagePreviews(const StageStateTable& _Row) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (m_ResultObtainItemSlots != nullptr) {
        // Only the first entry of the row's drop list is previewed. If the item is not found, the
        // slot gets null data with count 0 and its label is blanked, so the previous stage's item
        // does not linger.
        MaterialItemTable* item = tables ? tables->Find_MIT_Table(_Row.m_DropItemIndex[0]) : nullptr;
        m_ResultObtainItemSlots->SetData(item, ItemSlotOpenType::StageResult, item ? item->m_CurCnt : 0);
        SetText(m_ResultObtainItemSlots->m_ItemCntLabel, item ? text::Format("현재보유:{0}", item->m_CurCnt) : "");
    }
    StageRunResult::ShowSummonStone(m_SummonStoneSlot, _Row.m_iMonsterLevel);
    if (m_GoldBg != nullptr)
        m_GoldBg->SetSpriteName(text::Format("box_{0}grade", StageRunResult::GoldFrameGrade(_Row.m_iMonsterLevel)));
}

void StageWindowManager::SetNameUI() {
    const BattleManager* battle = Main::m_BattleManager;
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        if (m_NameLabel[slot] == nullptr) continue;
        // Cleared before the battle manager is tested, so names and ratings from an earlier battle
        // vanish even when there is nothing new to show.
        m_NameLabel[slot]->SetText("");
        if (m_BattleRatingLabel[slot] != nullptr) m_BattleRatingLabel[slot]->SetText("");
        if (battle == nullptr) continue;
        const auto index = static_cast<std::size_t>(slot);
        // The groups' names were typed by players: shown as text, never as markup.
        m_NameLabel[slot]->SetText(TypedText::EscapeMarkup(battle->m_GroupUserName[index]));
        // A rating of 0 counts as none and leaves the label blank rather than showing a zero.
        if (battle->m_GroupUserBattleRating[index] != 0 && m_BattleRatingLabel[slot] != nullptr)
            m_BattleRatingLabel[slot]->SetText(text::Format("전투력 {0}", battle->m_GroupUserBattleRating[index]));
    }
}

// Writes a single slot from the values passed in and leaves the other slots alone. Unlike
// SetNameUI it shows a rating of 0 too. An index out of range or a slot without a name label is
// ignored.
void StageWindowManager::SetNameUI_Raid(int _Slot, const std::string& _Name, int _Rating) {
    if (_Slot < 0 || _Slot >= kGroupSlots || m_NameLabel[_Slot] == nullptr) return;
    m_NameLabel[_Slot]->SetText(TypedText::EscapeMarkup(_Name));
    if (m_BattleRatingLabel[_Slot] != nullptr) m_BattleRatingLabel[_Slot]->SetText(text::Format("전투력 {0}", _Rating));
}

void StageWindowManager::SettingStageBG() {
    if (Main::m_SceneManagerEx != nullptr) StartTask(Main::m_SceneManagerEx->LoadBattleScene());
}

// The skill card and the state card with the same index describe one unit, so they are linked
// together. Passing null empties both, which is how OpenWindow resets them.
void StageWindowManager::LinkAlly(int _Card, Heron* _Unit) {
    LinkAllySkillBtn(_Unit, _Card);
    LinkAllyStateWindow(_Unit, _Card);
}

void StageWindowManager::LinkEnemy(int _Card, Heron* _Unit) {
    LinkEnemySkillBtn(_Unit, _Card);
    LinkEnemyStateWindow(_Unit, _Card);
}

void StageWindowManager::LinkAllySkillBtn(Heron* _Unit, int _Card) {
    if (_Card < 0 || _Card >= kAllyCards) return;
    IngameSkillSlot* card = m_IngameAllySkillSlots[static_cast<std::size_t>(_Card)];
    if (card == nullptr) return;
    // The link goes both ways: the unit is given its card before the card is initialised with the
    // unit.
    if (_Unit != nullptr) _Unit->m_IngameSkillSlots = card;
    card->Init(_Unit);
    // Only the first kSkillAutoToggles cards have a toggle, so the index is tested before the
    // array is read. The toggle is visible only while the card holds a unit.
    if (_Card < kSkillAutoToggles && m_SkillAutoToggle[static_cast<std::size_t>(_Card)] != nullptr)
        m_SkillAutoToggle[static_cast<std::size_t>(_Card)]->gameObject().SetActive(_Unit != nullptr);
}

void StageWindowManager::LinkAllyStateWindow(Heron* _Unit, int _Card) {
    if (_Card < 0 || _Card >= kAllyCards) return;
    if (InGameCharStat* card = m_InGameAllyCharStatSlots[static_cast<std::size_t>(_Card)])
        card->Init(_Unit, InGameCharStatOpenType::Stage);
}

// Works like the ally version but has no toggle to switch, since toggles are built and bound for
// ally cards alone.
void StageWindowManager::LinkEnemySkillBtn(Heron* _Unit, int _Card) {
    if (_Card < 0 || _Card >= kEnemyCards) return;
    IngameSkillSlot* card = m_IngameEnemySkillSlots[static_cast<std::size_t>(_Card)];
    if (card == nullptr) return;
    if (_Unit != nullptr) _Unit->m_IngameSkillSlots = card;
    card->Init(_Unit);
}

void StageWindowManager::LinkEnemyStateWindow(Heron* _Unit, int _Card) {
    if (_Card < 0 || _Card >= kEnemyCards) return;
    if (InGameCharStat* card = m_InGameEnemyCharStatSlots[static_cast<std::size_t>(_Card)])
        card->Init(_Unit, InGameCharStatOpenType::Stage);
}

// Puts a dress's skills on the buttons of one group. The group's first button must lie within the
// built range, otherwise nothing happens.
void StageWindowManager::InitAllyPrincessSkill(MaterialMixTable* _Dress, int _Group) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (_Dress == nullptr || tables == nullptr || _Group < 0 || _Group * kPrincessSkillsPerGroup >= kAllyPrincessButtons) return;
    // Extra skills beyond the group's buttons are dropped. With fewer skills the remaining buttons
    // are not touched here and keep the empty state that OpenWindow gave them.
    const int skills = std::min(static_cast<int>(_Dress->m_PrincessSkillList.size()), kPrincessSkillsPerGroup);
    for (int k = 0; k < skills; ++k) {
        PrincessSkillSlot* button = m_IngameAllyPrincessSkillSlots[static_cast<std::size_t>(_Group * kPrincessSkillsPerGroup + k)];
        if (button != nullptr) button->Init(true, _Group, tables->Find_PST_Table(_Dress->m_PrincessSkillList[static_cast<std::size_t>(k)]));
    }
}

// The group argument is ignored: the enemy side has a single set of buttons, always initialised as
// group 0.
void StageWindowManager::InitEnemyPrincessSkill(MaterialMixTable* _Dress, int) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (_Dress == nullptr || tables == nullptr) return;
    const int skills = std::min(static_cast<int>(_Dress->m_PrincessSkillList.size()), kEnemyPrincessButtons);
    for (int k = 0; k < skills; ++k) {
        PrincessSkillSlot* button = m_IngameEnemyPrincessSkillSlots[static_cast<std::size_t>(k)];
        if (button != nullptr) button->Init(false, 0, tables->Find_PST_Table(_Dress->m_PrincessSkillList[static_cast<std::size_t>(k)]));
    }
}

void StageWindowManager::ShowPrincessMPRecoveryEffect() {
    engine::SceneObject* effect = m_PrincessMPRecoveryEffectRoot;
    if (effect == nullptr) return;
    const float percent = Main::m_BattleMPManager ? Main::m_BattleMPManager->GetMyMPPercent() : 0.0f;
    // Moves the effect to the gauge's current fill level: a value of 0.5 places it half of
    // kMPGaugeWidth along. Without a manager it sits at the start.
    effect->transform().localPosition.x = percent * kMPGaugeWidth;
    // Off and on again, so that its effect starts over.
    effect->SetActive(false);
    effect->SetActive(true);
}

void StageWindowManager::ShowObtainItem(MaterialItemTable* _pMIT) {
    if (m_ResultObtainItemSlots != nullptr) m_ResultObtainItemSlots->SetData(_pMIT, ItemSlotOpenType::StageResult, 0);
}

void StageWindowManager::SetMPGauge(float _Value, const std::string& _Text) {
    if (m_MPBar[0] != nullptr) m_MPBar[0]->SetValue(_Value);
    if (m_MPLabel[0] != nullptr) m_MPLabel[0]->SetText(_Text);
}

// Shows the side's buff text in two steps: first cut to one line while it scales up, then opened
// to its full height by buffeffectstringdisapear, which also hides it at the end.
void StageWindowManager::ShowBuffEffectString(bool _isAlly) {
    const int slot = _isAlly ? 0 : 1;
    widgets::Label* label = m_BuffInfoLabels[static_cast<std::size_t>(slot)];
    const BattleManager* battle = Main::m_BattleManager;
    if (label == nullptr || battle == nullptr) return;
    label->SetMaxLineCount(1);
    // Each side's text is taken from its first group: entry 0 for the allies and the first enemy
    // slot for the enemies.
    const ArtifactState& side = battle->m_CharBuffState[_isAlly ? 0 : static_cast<std::size_t>(kEnemyGroupSlotOffset)];
    label->SetText(text::Format("{0}", side.m_CurBuffEffectString));
    widgets::Tweens::ScaleTo(label->gameObject(), {1, 1, 1}, kBuffTextPopSeconds).SetEase("easeInQuart");
    // The slot travels as text because the named method takes a string, which it parses back into
    // 0 or 1.
    InvokeWith("buffeffectstringdisapear", 0, std::to_string(slot));
    label->gameObject().SetActive(true);
}

void StageWindowManager::buffeffectstringdisapear(std::string _Slot) {
    int slot = 0;
    // Text that is not a number, or a slot other than 0 or 1, is dropped before it can index the
    // two-entry label array.
    if (!text::TryParse(_Slot, slot) || slot < 0 || slot > 1) return;
    widgets::Label* label = m_BuffInfoLabels[static_cast<std::size_t>(slot)];
    if (label == nullptr) return;
    // The tweened number itself is not used: the first update already opens the label to
    // kBuffTextLines. The tween mainly serves as a five-second clock, after which the label is
    // switched off.
    widgets::Tweens::Value(label->gameObject(), 1, kBuffTextOpenLines, kBuffTextSeconds)
        .SetEase("easeInSine")
        .OnUpdate([label](float) { label->SetMaxLineCount(kBuffTextLines); })
        .OnComplete([label] { label->gameObject().SetActive(false); });
}

// Both steps are called on every update, but the low-health check holds itself back with a timer
// while the HP bar is refreshed each time.
void StageWindowManager::Update() {
    ShowWarningTexture();
    UpdatePrincessTargetHPBar();
}

void StageWindowManager::ShowWarningTexture() {
    fShowWarningTextureUpdateTime -= runtime().time().deltaTime;
    // The timer is refilled only while the stage is playing. Outside play it stays below zero, so
    // the picture is blanked on each update and the first playing update checks health
    // immediately.
    if (!(fShowWarningTextureUpdateTime < 0)) return;
    const bool playing = Main::m_Stage != nullptr && Main::m_Stage->GetState() == GAMEROOMSTATE::PLAYING;
    const BattleManager* battle = Main::m_BattleManager;
    if (playing) {
        fShowWarningTextureUpdateTime = kLowHealthCheckSeconds;
        if (battle != nullptr && battle->isExistLowHPChar(true, 0)) {
            // The flag keeps a second flash from starting on top of a running one. It is set only
            // when the picture exists, since only the tween's completion clears it again.
            if (!m_isShowWarningTexture && m_WarningTexture != nullptr) {
                m_isShowWarningTexture = true;
                widgets::Sprite* picture = m_WarningTexture;
                widgets::Tweens::Value(picture->gameObject(), 0, kWarningAlpha, kWarningFlashSeconds)
                    .SetEase("easeInSine")
                    .SetLoop(widgets::LoopType::Restart, kWarningFlashRepeats)
                    .OnUpdate([picture](float alpha) { picture->SetAlpha(alpha); })
                    .OnComplete([this, picture] {
                        // Once all repeats are done the flag drops, so the next check can start a
                        // new flash if an ally is still low.
                        m_isShowWarningTexture = false;
                        picture->SetAlpha(0);
                    });
            }
            // Leaves before the last line, which would otherwise blank the picture in the middle
            // of its flash.
            return;
        }
    }
    if (m_WarningTexture != nullptr) m_WarningTexture->SetAlpha(0);
}

void StageWindowManager::UpdatePrincessTargetHPBar() {
    const BattleManager* battle = Main::m_BattleManager;
    // The bar follows the last target of m_MyPrince. If the battle manager, that unit or its
    // target is missing, the whole bar is hidden.
    const Heron* target = battle != nullptr && battle->m_MyPrince != nullptr ? battle->m_MyPrince->m_LastTarget : nullptr;
    if (target == nullptr) {
        SetActive(m_HPBarRoot, false);
        return;
    }
    SetActive(m_HPBarRoot, true);
    const CharStateValue& stats = target->m_CharStateValue;
    const float bar = HealthShare::Of(stats.m_CurHP, stats.m_BuffDefaultHP);
    if (m_HPBar != nullptr) m_HPBar->SetValue(bar);
    // The white bar falls faster the longer it trails. With updates of 0.1 seconds it drops by
    // 0.01, then 0.02, then 0.03, which makes 0.06 after three updates.
    m_HPBarWhiteLerpAccel += runtime().time().deltaTime * kTrailingBarFall;
    m_HpBarWhiteLerpValue -= m_HPBarWhiteLerpAccel;
    // The white bar may not fall below the real one. Catching up also resets the speed, so the
    // next hit starts a slow fall again; after healing, the white bar jumps straight up to the new
    // value.
    if (m_HpBarWhiteLerpValue < bar) {
        m_HpBarWhiteLerpValue = bar;
        m_HPBarWhiteLerpAccel = 0;
    }
    if (m_HPBarWhiteLerp != nullptr) m_HPBarWhiteLerp->SetValue(m_HpBarWhiteLerpValue);
    // Gathers all that the label depends on, so the text and colour are rebuilt only when one of
    // them changes and not on every update. The target is part of it, so a switch between units
    // with equal numbers also counts as a change.
    const HPLabelShown shown{target, stats.m_SettingCharLevel, stats.m_CurHP, stats.m_DefaultHP};
    if (m_HPLabel != nullptr && shown != m_HPLabelShown) {
        m_HPLabelShown = shown;
        m_HPLabel->SetFormatted("Lv.{0} ({1:N0}/{2:N0})", stats.m_SettingCharLevel, stats.m_CurHP, stats.m_DefaultHP);
        const Color32 colour = CommonFuctions::GetLevelDiffEnemyLevelColor(stats.m_SettingCharLevel);
        // Byte channels from 0 to 255 become fractions from 0 to 1, so 51 turns into 0.2.
        m_HPLabel->SetColor(engine::Color(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f));
    }
}

// Raid and InfinityDungeon share one label and the Azit modes use the other. In any other mode the
// total is not shown here, and a missing stage is treated as Normal.
void StageWindowManager::UpdateRaidDamageLabel(long long _Total) {
    const StageType type = Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal;
    if (type == StageType::Raid || type == StageType::InfinityDungeon) SetText(m_RaidDamageLabel, text::Format("{0:N0}", _Total));
    else if (Stage::isAzitType_includeTest()) SetText(m_AzitDamageLabel, text::Format("{0:N0}", _Total));
}

std::string StageWindowManager::PlayTimeText(float _Seconds) {
    const int s = static_cast<int>(_Seconds);
    // Whole hours are dropped and fractions of a second are cut off: 3725.8 seconds is 62 minutes
    // and 5 seconds, less 60 minutes for the hour, which gives "02 : 05".
    return text::Format("{0:00} : {1:00}", s / 60 - (s / 3600) * 60, s % 60);
}

void StageWindowManager::UpdateStagePlayTime(float _Seconds) { SetText(m_StagePlayTimeLabel, PlayTimeText(_Seconds)); }

void StageWindowManager::ShowStageIntro() {
    const StageType type = Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal;
    if (type == StageType::Normal) SetText(m_StageIntroTextLabel, text::Format("{0}", Stage::GetCurStageTable().m_StageName));
    else if (const char* text = IntroText(type)) SetText(m_StageIntroTextLabel, text);
    if (m_StageIntroPanel == nullptr) return;
    // A finished fade leaves the panel at alpha 0, so switching the object on would not be enough
    // to make it visible.
    if (auto* panel = m_StageIntroPanel->GetComponent<widgets::Panel>()) panel->SetAlpha(1);
    m_StageIntroPanel->SetActive(true);
}

void StageWindowManager::HideStageIntro() {
    // Pending delayed calls and tweens on this window's object are stopped before the fade begins.
    // The fade runs on the same object, so stopping tweens after starting it would kill it too.
    CancelInvoke();
    widgets::Tweens::StopAll(gameObject());
    if (m_StageIntroPanel == nullptr) return;
    m_StageIntroPanel->SetActive(true);
    widgets::Panel* banner = m_StageIntroPanel->GetComponent<widgets::Panel>();
    if (banner != nullptr) banner->SetAlpha(1);
    // The banner fades out over its time, then switches off.
    widgets::Tweens::Value(gameObject(), 1, 0, kIntroBannerSeconds)
        .SetEase("easeInSine")
        .OnUpdate([banner](float alpha) {
            // The panel component may be missing. The tween runs all the same, because its
            // completion is what switches the banner's object off.
            if (banner != nullptr) banner->SetAlpha(alpha);
        })
        .OnComplete("HideStageIntroBanner");
}

// Called by name when the fade completes, so the string in HideStageIntro has to match this
// method's name.
void StageWindowManager::HideStageIntroBanner() {
    if (m_StageIntroPanel == nullptr) return;
    if (auto* panel = m_StageIntroPanel->GetComponent<widgets::Panel>()) panel->SetAlpha(0);
    m_StageIntroPanel->SetActive(false);
}

// Index 0 and 1 pick the two tips; any other index opens the tip with empty text. In every case
// the time scale goes to 0, so scaled time stands still until it is set again.
void StageWindowManager::ShowIntroTip(int _Index) {
    SetActive(m_IntroBattleTipRoot, true);
    SetText(m_IntroBattleTipLabel, _Index == 0 ? kIntroTip0 : _Index == 1 ? kIntroTip1 : "");
    SetTimeScale(0);
}

void StageWindowManager::ClickIntroTip() {
    // Lifts the zero scale that ShowIntroTip set.
    SetTimeScale(1);
    SetActive(m_IntroBattleTipRoot, false);
}

void StageWindowManager::ShowWave(int _Wave) {
    if (m_WaveLabel == nullptr) return;
    GameTableManager* tables = Main::m_GameTableManager;
    // The group table supplies the total number of waves. If the tables or the row are missing the
    // total reads 0, as in "2 / 0 WAVE".
    const MonsterGroupTable* group = tables ? tables->Find_MGT_Table(Stage::GetCurStageTable().m_iMGT_Index) : nullptr;
    engine::SceneObject& banner = m_WaveLabel->gameObject();
    // Starts at zero height so that the tween below can unfold the banner, the reverse of what
    // Wavedisapear does.
    banner.transform().localScale = {1, 0, 1};
    banner.SetActive(true);
    m_WaveLabel->SetText(text::Format("{0} / {1} WAVE", _Wave, group ? group->m_ActiveLineCnt : 0));
    widgets::Tweens::ScaleTo(banner, {1, 1, 1}, kWavePopSeconds).SetEase("easeInQuart");
    // The second is counted from the start of the unfolding, which takes 0.25 of it, so the banner
    // stands at full height for about 0.75 seconds.
    Invoke("Wavedisapear", kWaveShowSeconds);
}

void StageWindowManager::Wavedisapear() {
    // The banner folds to zero height and keeps its object until the next opening switches it off.
    if (m_WaveLabel != nullptr)
        widgets::Tweens::ScaleTo(m_WaveLabel->gameObject(), {1, 0, 1}, kWavePopSeconds).SetEase("easeInQuart");
}

void StageWindowManager::OpenBossWarning() {
    // The warning panels are children of this root, so it is switched on before they are brought
    // in.
    SetActive(m_WarningRoot, true);
    for (Vesk_MyPanelManager* panel : m_BossWarningPanels)
        if (panel != nullptr) panel->BringIn();
}

void StageWindowManager::CloseBossWarning() {
    for (Vesk_MyPanelManager* panel : m_BossWarningPanels)
        if (panel != nullptr) panel->Dismiss();
    SetActive(m_WarningRoot, false);
}

void StageWindowManager::ShowBattleOutBtn() { SetActive(m_BattleOutBtnObj, true); }

// A missing potion window counts as no potion, which leaves the boost at its ordinary step.
bool StageWindowManager::SpeedPotionActive() {
    return Main::m_UsePotionWindow != nullptr && Main::m_UsePotionWindow->GetPotionState(kSpeedPotionMaterial);
}

// The one place that turns the on/off choice and the potion into a speed. It keeps the scale, the
// displayed number and the label together. The potion is looked up at the moment of the call, so a
// change in its state shows only when this runs again.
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
        // The applied scale and the displayed number differ in this case, so anything that needs
        // the real speed has to use m_CurBoostTimeScale and not m_fDisplayGameSpeed.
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

// Clears the choice itself as well as the speed, so the next click on the button turns the boost
// on.
void StageWindowManager::SpeedReset() {
    m_PlaySpeedBoostOn = false;
    ApplyBoostChoice();
}

void StageWindowManager::ClickAuto() {
    BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr) return;
    // Entry 0 holds the setting changed by this button, and the label is written from the new
    // value, so the two agree after each click.
    battle->m_AutoSkill[0] = !battle->m_AutoSkill[0];
    SetText(m_AutoStateLabel, battle->m_AutoSkill[0] ? "Auto\nON" : "Auto\nOFF");
}

void StageWindowManager::ClickPauseBtn() {
    if (Main::m_PauseWindow != nullptr) Main::m_PauseWindow->OpenWindow();
}

void StageWindowManager::ClickAzitOutBtn() { ClickPauseBtn(); }

// Goes straight to the pause window's way out without opening that window first, unlike
// ClickAzitOutBtn, which opens it.
void StageWindowManager::ClickOutBattle() {
    if (Main::m_PauseWindow != nullptr) Main::m_PauseWindow->ClickGoBack();
}

void StageWindowManager::ClickStageChatBtn() {
    if (Main::m_ChatWindow != nullptr) Main::m_ChatWindow->OpenWindow();
}

// Swaps between the battle controls and the lobby. The flag flips even if the lobby window is
// missing, and OpenWindow reads it later to decide whether the controls may be shown.
void StageWindowManager::ClickLobbyMode() {
    LobbyWindowManager* lobby = Main::m_LobbyWindowManager;
    m_LobbyMode = !m_LobbyMode;
    if (m_LobbyMode) {
        // Only the alpha changes, so the controls' object stays active and the battle goes on
        // behind the lobby window.
        if (m_LobbyModeRoot != nullptr) m_LobbyModeRoot->SetAlpha(0);
        if (lobby != nullptr) lobby->OpenWindow();
    } else {
        if (m_LobbyModeRoot != nullptr) m_LobbyModeRoot->SetAlpha(1);
        if (lobby != nullptr) lobby->CloseWindow();
    }
}

}  // namespace game
