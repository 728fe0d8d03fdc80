/*
 * Fills the home screen and keeps it moving. OnInitGUI looks up the widgets by id and binds the
 * buttons; the other methods test a widget for null before they use it, since a lookup may not
 * have run or found it. OpenWindow runs the refreshers, which read the player data, hero inventory
 * and tables held by Main, and CloseWindow takes the princess model away. Update flies the birds
 * while the window is visible, and tweens slide the platform buttons in and out.
 */
#include "core/LobbyWindowManager.h"

#include "core/LobbyCharSlot.h"
#include "core/LobbyFeatureWindows.h"
#include "core/LobbyPrincessCostumInfo.h"
#include "core/Main.h"
#include "core/TypedText.h"
#include "data/CellParsers.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "platform/PlatformSignIn.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Texture.h"
#include "widgets/Tweens.h"

namespace game {

bool LobbyWindowManager::isBattleLobbyMode() {
    return Main::m_StageWindowManager != nullptr && Main::m_StageWindowManager->m_LobbyMode;
}

void LobbyWindowManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    // The ids run on from the first one: three birds at 6130 to 6132, and below, four party cards
    // at 6170 to 6173.
    for (int i = 0; i < kBirdCount; ++i) m_Brids[static_cast<std::size_t>(i)] = ids->FindObjectInID(kFirstBirdId + i);
    m_ExpCharSlot = ids->FindInID<InnCharListSlot>(kExpCharSlotId);
    m_CurHeroCntLabel = ids->FindInID<widgets::Label>(kHeroCntLabelId);
    m_UserNickNameLabel = ids->FindInID<widgets::Label>(kNickNameLabelId);
    m_ClanNameLabel = ids->FindInID<widgets::Label>(kClanNameLabelId);
    m_UserExpGauge = ids->FindInID<widgets::Slider>(kExpGaugeId);
    m_BattleRatingLabel = ids->FindInID<widgets::Label>(kBattleRatingLabelId);
    for (int i = 0; i < kCharSlotCount; ++i)
        m_CurCharSlot[static_cast<std::size_t>(i)] = ids->FindInID<LobbyCharSlot>(kFirstCharSlotId + i);
    m_LobbyPrincessCostumInfo = ids->FindInID<LobbyPrincessCostumInfo>(kPrincessId);
    m_GoldPanel = ids->FindObjectInID(kGoldPanelId);
    m_BoxGauge = ids->FindInID<widgets::Slider>(kBoxGaugeId);
    m_FaceBookRubyEventBtn = ids->FindObjectInID(kEventButtonId);
    m_LobbyModeRoot = ids->FindObjectInID(kLobbyModeRootId);
    m_GooglePlayAchBtn = ids->FindObjectInID(kGooglePlayAchButtonId);
    m_GooglePlayRankingBtn = ids->FindObjectInID(kGooglePlayRankingButtonId);

    // Handlers are bound by name on this object, so a renamed click method must change in
    // kButtonBindings and in the GC_MESSAGES list together.
    for (const ButtonBinding& binding : kButtonBindings) ids->SetButtonEvent(binding.id, &gameObject(), binding.handler);

    if (m_CurHeroCntLabel != nullptr) m_CurHeroCntLabel->SetText("0/0");
    if (m_UserNickNameLabel != nullptr) m_UserNickNameLabel->SetText("");
    if (m_ClanNameLabel != nullptr) m_ClanNameLabel->SetText("");
    if (m_UserExpGauge != nullptr) m_UserExpGauge->SetValue(0);
    for (int i = 0; i < kCharSlotCount; ++i) {
        if (LobbyCharSlot* card = m_CurCharSlot[static_cast<std::size_t>(i)]) {
            card->m_CharSlotIndex = i;
            card->m_InnCharListSlotOpenType = InnCharListSlotOpenType::Lobby;
        }
    }
    // Agrees with the platform-button flag, which starts false, so the first tap slides the
    // buttons out.
    ShowLobbyLeftTimePanel(false);
}

// ---- Life cycle ----

void LobbyWindowManager::OpenWindow() {
    UpdateUserInfo();
    UpdateHeroCntLabel();
    if (Main::m_LevelBonusWindow != nullptr) Main::m_LevelBonusWindow->UpdateList();
    // From here on Update moves the birds.
    m_isVisible = true;
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    if (Main::m_SummonManager != nullptr) Main::m_SummonManager->SummonEffectOn();
    UpdateCharStateWindow();
    // Needed at each opening, because CloseWindow removed the princess's model.
    UpdatePrincessDress();
    if (Main::m_StoryQuestLobbyWindow != nullptr) Main::m_StoryQuestLobbyWindow->UpdateWindow();
    ShowGoldPanel(true);
    // The mode is read at the moment of opening; this line does not follow a later change.
    if (m_LobbyModeRoot != nullptr) m_LobbyModeRoot->SetActive(!isBattleLobbyMode());
}

void LobbyWindowManager::CloseWindow() {
    if (m_LobbyPrincessCostumInfo != nullptr) m_LobbyPrincessCostumInfo->CloseWindow();
    m_isVisible = false;
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
}

void LobbyWindowManager::Update() {
    if (m_isVisible) FlyBirds();
}

void LobbyWindowManager::FlyBirds() {
    // The delay counts down only while the window is visible. It starts at 0, so the first birds
    // fly in the first visible frame.
    m_isBirdsFlyDelay -= runtime().time().deltaTime;
    if (m_isBirdsFlyDelay > 0) return;
    engine::Random& random = runtime().presentationRandom();
    m_isBirdsFlyDelay = random.Range(kBirdMinDelay, kBirdMaxDelay);
    const float startX = static_cast<float>(random.Range(900, 1000));
    const float startY = static_cast<float>(random.Range(180, 301));
    const engine::Vector3 start(startX, startY, 0);
    const engine::Vector3 end(kBirdEndX, static_cast<float>(random.Range(180, 301)), 0);
    // One offset serves both ends of a bird's path, so the birds keep their spacing. With start
    // (950, 200), end (-1000, 250) and offset (50, -10), a bird flies from (1000, 190) to (-950,
    // 240).
    for (engine::SceneObject* bird : m_Brids) {
        const float offsetX = static_cast<float>(random.Range(-100, 100));
        const float offsetY = static_cast<float>(random.Range(-30, 30));
        const engine::Vector3 offset(offsetX, offsetY, 0);
        // A flight lasts about 18.25 to 22.25 seconds, while the next may be due after 10, so two
        // can overlap.
        const float duration = kBirdFlightSeconds + random.Range(-kBirdFlightJitter, kBirdFlightJitter);
        // A missing bird is skipped after its random draws, so the other birds get the same
        // numbers with or without it.
        if (bird == nullptr) continue;
        // A new flight replaces one still under way.
        widgets::Tweens::StopAll(*bird);
        bird->transform().localPosition = start + offset;
        widgets::Tweens::MoveLocal(*bird, end + offset, duration).SetEase(widgets::Ease::Linear);
    }
}

// ---- Refreshers ----

void LobbyWindowManager::UpdateUserInfo() {
    const UserData* user = Main::m_UserData;
    if (user == nullptr) return;
    const UserInfo& info = user->m_UserInfo;
    GameTableManager* tables = Main::m_GameTableManager;
    CharTable* row = tables != nullptr ? tables->Find_CHT_Table(info.m_CurExpCharTableIndex) : nullptr;
    if (row != nullptr) {
        const int exp = CellParsers::TruncateToInt(info.m_Exp);
        // The record is made from the user info, not looked up in the hero inventory. It is a new
        // one at each redraw, so whoever still holds the earlier shared pointer does not see it
        // change.
        auto record = std::make_shared<CharInvenData>();
        record->m_CharIndex = info.m_CurExpCharTableIndex;
        record->m_CurExp = exp;
        record->m_CurGrade = info.m_CurExpCharCurGrade;
        record->m_UniqueIndex = -1;
        record->pCHT = row;
        m_ExpCharInvenData = record;
        if (m_ExpCharSlot != nullptr) m_ExpCharSlot->SetOpenType(InnCharListSlotOpenType::Lobby);
        if (m_ExpCharSlot != nullptr) m_ExpCharSlot->SetData(record);
        if (m_UserExpGauge != nullptr) m_UserExpGauge->SetValue(CharacterManager::GetExpGauge(exp));
    } else {
        // Without a table row the card and gauge are cleared, so that no earlier hero stays on
        // show.
        m_ExpCharInvenData = nullptr;
        if (m_ExpCharSlot != nullptr) m_ExpCharSlot->SetData(nullptr);
        if (m_UserExpGauge != nullptr) m_UserExpGauge->SetValue(0);
    }
    // Label text can carry markup such as colour codes; escaping makes a nickname with brackets
    // appear as typed.
    if (m_UserNickNameLabel != nullptr) m_UserNickNameLabel->SetText(TypedText::EscapeMarkup(info.m_NickName));
    if (m_ClanNameLabel != nullptr)
        m_ClanNameLabel->SetText(
            CommonFuctions::GetUnionClanName(user->m_MyClanData.m_UnionName, user->m_MyClanData.m_ClanName));
}

void LobbyWindowManager::UpdateHeroCntLabel() {
    if (m_CurHeroCntLabel == nullptr) return;
    const std::size_t owned = Main::m_CharacterManager != nullptr ? Main::m_CharacterManager->m_CharInven.size() : 0;
    // Without user data the base capacity stands in. Twelve heroes with room for 40 read "12 /
    // 40".
    const std::int64_t capacity = Main::m_UserData != nullptr ? Main::m_UserData->HeroCapacity() : UserData::kBaseHeroCapacity;
    m_CurHeroCntLabel->SetText(text::Format("{0} / {1}", static_cast<long long>(owned), static_cast<long long>(capacity)));
}

void LobbyWindowManager::UpdateCharStateWindow() {
    const CharacterManager* heroes = Main::m_CharacterManager;
    for (int i = 0; i < kCharSlotCount; ++i) {
        LobbyCharSlot* card = m_CurCharSlot[static_cast<std::size_t>(i)];
        // Without a character manager the card is still given null, in place of the hero it had
        // before.
        if (card != nullptr) card->SetData(heroes != nullptr ? heroes->GetCharacter(i) : nullptr);
    }
}

void LobbyWindowManager::UpdatePrincessDress() {
    if (Main::m_GameTableManager == nullptr || Main::m_CharacterManager == nullptr) return;
    MaterialMixTable* dress =
        Main::m_GameTableManager->Find_MIX_Table(Main::m_CharacterManager->m_CurPrincessCostumIndex);
    // An unknown costume index leaves the princess untouched; passing null on would hide her talk
    // and forget the stored dress.
    if (dress != nullptr && m_LobbyPrincessCostumInfo != nullptr) m_LobbyPrincessCostumInfo->SetData(dress);
}

void LobbyWindowManager::ShowGoldPanel(bool _isShow) {
    if (m_GoldPanel != nullptr) m_GoldPanel->SetActive(_isShow && !isBattleLobbyMode());
}

void LobbyWindowManager::SetBoxGaugeValue(int value) {
    if (m_BoxGauge == nullptr) return;
    // The scale changes above 2000: 500 gives 0.75 and 2000 gives 0, then 2001 jumps back to about
    // 0.5, 3000 gives 0.25 and 4000 gives 0 again.
    const float divisor = value <= 2000 ? 2000.0f : 4000.0f;
    m_BoxGauge->SetValue(1.0f - static_cast<float>(value) / divisor);
}

void LobbyWindowManager::ShowFaceBookRubyEventBtn(int state) {
    if (m_FaceBookRubyEventBtn != nullptr) m_FaceBookRubyEventBtn->SetActive(state != 1);
}

LobbyCharSlot* LobbyWindowManager::GetTalkChar(ArmyType type) const {
    for (LobbyCharSlot* card : m_CurCharSlot) {
        // Cards without a hero, or whose hero has no table row, are passed over, since the class
        // is read from that row.
        if (card == nullptr || card->m_pCharInvenData == nullptr || card->m_pCharInvenData->pCHT == nullptr) continue;
        if (card->m_pCharInvenData->pCHT->m_ArmyType == static_cast<int>(type)) return card;
    }
    return nullptr;
}

void LobbyWindowManager::SetMyPicture(const std::string& textureName) {
    if (m_MyFaceTexture != nullptr) m_MyFaceTexture->SetTextureName(textureName);
}

// ---- Platform buttons ----

void LobbyWindowManager::HideGoogleBtn() {
    // Both slides back call this when they end, so it can run twice; the second run changes
    // nothing.
    if (m_GooglePlayAchBtn != nullptr) m_GooglePlayAchBtn->SetActive(false);
    if (m_GooglePlayRankingBtn != nullptr) m_GooglePlayRankingBtn->SetActive(false);
}

void LobbyWindowManager::SlidePlatformButton(engine::SceneObject* button, float x, bool hideAtEnd) {
    if (button == nullptr) return;
    // A slide replaces the other one still under way (a quick second tap).
    widgets::Tweens::StopAll(*button);
    widgets::TweenHandle slide =
        widgets::Tweens::MoveLocalX(*button, x, kPlatformSlideSeconds).SetEase(widgets::Ease::InQuart);
    // The buttons are hidden at the end of the slide, so the way back can be seen. The callback
    // goes by name, which is why HideGoogleBtn is in the message list.
    if (hideAtEnd) slide.SetCallbackTarget(&gameObject()).OnComplete("HideGoogleBtn");
}

void LobbyWindowManager::ShowLobbyLeftTimePanel(bool show) {
    if (show) {
        // An earlier slide back may have left the buttons inactive, so they are switched on before
        // they move.
        if (m_GooglePlayAchBtn != nullptr) m_GooglePlayAchBtn->SetActive(true);
        if (m_GooglePlayRankingBtn != nullptr) m_GooglePlayRankingBtn->SetActive(true);
        SlidePlatformButton(m_GooglePlayAchBtn, kAchButtonShownX, false);
        SlidePlatformButton(m_GooglePlayRankingBtn, kRankingButtonShownX, false);
        return;
    }
    SlidePlatformButton(m_GooglePlayAchBtn, 0, true);
    SlidePlatformButton(m_GooglePlayRankingBtn, 0, true);
}

void LobbyWindowManager::ClickGooglePlayBtn() {
    // The flag changes here and not in ShowLobbyLeftTimePanel, so a direct call to that method
    // does not alter which way the next tap goes.
    m_isLobbyGooglePlaySubBtnShow = !m_isLobbyGooglePlaySubBtnShow;
    ShowLobbyLeftTimePanel(m_isLobbyGooglePlaySubBtnShow);
}

// The screen to show comes in as a member function pointer, so achievements and leaderboard share
// one sign-in check.
void LobbyWindowManager::ShowPlatformScreen(void (platform::PlatformSignIn::*show)()) {
    if (m_PlatformSignIn == nullptr) return;
    // Not signed in: the sign-in starts and its end shows nothing; the player taps again.
    if (m_PlatformSignIn->IsSignedIn())
        (m_PlatformSignIn->*show)();
    else
        m_PlatformSignIn->SignIn([](bool) {});
}

void LobbyWindowManager::ClickGooglePlayAchievementBtn() { ShowPlatformScreen(&platform::PlatformSignIn::ShowAchievements); }

void LobbyWindowManager::ClickGooglePlayRankingBtn() { ShowPlatformScreen(&platform::PlatformSignIn::ShowLeaderboard); }

}  // namespace game
