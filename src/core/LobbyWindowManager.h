#pragma once
// The lobby screen, the player's home screen after sign-in (UI ids 6100 to
// 6195): the player block (representative hero card, experience gauge,
// nickname, clan label, party battle rating), the hero count, the four party
// cards and the princess model, the gold panel, a box gauge, an event button
// and the menu buttons, each of which opens one feature window over the
// lobby.  Birds fly across the sky every 10 to 200 seconds while it is open.
//
// It keeps no state of its own beyond the bird timer and the platform-button
// flag: every refresh reads the player state, the hero inventory and the
// tables at that moment.  Feature windows call its refreshers after answers
// that change what it shows, and hide and show its gold panel while they are
// open.  While the battle screen shows the lobby over a running battle (its
// lobby mode), the gold panel and the lobby-mode group stay hidden.
//
// The feature windows are reached through the hub; an operation a window does
// not offer yet writes one debug line instead.

#include <array>
#include <memory>
#include <string>

#include "data/ArmyType.h"
#include "data/CharInvenData.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace platform {
class PlatformSignIn;
}
namespace widgets {
class Label;
class Slider;
class Texture;
}  // namespace widgets

namespace game {

class InnCharListSlot;
class LobbyCharSlot;
class LobbyPrincessCostumInfo;

class LobbyWindowManager : public WindowBase {
public:
    static constexpr int kPanelId = 6100;
    static constexpr int kFirstBirdId = 6130;
    static constexpr int kBirdCount = 3;
    static constexpr int kHeroCntLabelId = 6142;
    static constexpr int kExpCharSlotId = 6151;
    static constexpr int kNickNameLabelId = 6152;
    static constexpr int kClanNameLabelId = 6153;
    static constexpr int kExpGaugeId = 6154;
    static constexpr int kPrincessId = 6155;
    static constexpr int kBattleRatingLabelId = 6156;
    static constexpr int kBoxButtonId = 6157;
    static constexpr int kBoxGaugeId = 6158;
    static constexpr int kEventButtonId = 6159;
    static constexpr int kFirstCharSlotId = 6170;
    static constexpr int kCharSlotCount = 4;
    static constexpr int kGoldPanelId = 6180;
    static constexpr int kGooglePlayButtonId = 6184;
    static constexpr int kGooglePlayAchButtonId = 6185;
    static constexpr int kGooglePlayRankingButtonId = 6186;
    static constexpr int kLobbyModeRootId = 6193;
    // Elements the timed summon drives.
    static constexpr int kArriveButtonId = 6111;
    static constexpr int kArriveButton2Id = 6120;
    static constexpr int kSummonStoneSpriteId = 6121;
    static constexpr int kSummonLeftTimeLabelId = 6122;
    static constexpr int kSummonBurstEffectId = 6123;
    static constexpr int kSummonSpawnEffectId = 6124;

    static constexpr const char* kMenuSound = "menu_open";
    static constexpr int kBoxMessageNumber = 165;
    static constexpr const char* kEnterStageText =
        "[22ff22]{0}[-] 장의 쿠폰을 사용합니다.\n[22ff22]`{1}`[-] 에 입장하시겠습니까?";
    // Platform button slides: local x when shown, duration.
    static constexpr float kAchButtonShownX = 65;
    static constexpr float kRankingButtonShownX = 130;
    static constexpr float kPlatformSlideSeconds = 0.25f;
    // Bird flights.
    static constexpr float kBirdMinDelay = 10;
    static constexpr float kBirdMaxDelay = 200;
    static constexpr float kBirdFlightSeconds = 20.25f;
    static constexpr float kBirdFlightJitter = 2;
    static constexpr float kBirdEndX = -1000;

    // Fields in the order of the screen's description.
    widgets::Texture* m_MyFaceTexture = nullptr;  // set with the scene
    float m_isBirdsFlyDelay = 0;                  // seconds until the next bird flight
    std::array<engine::SceneObject*, kBirdCount> m_Brids{};
    InnCharListSlot* m_ExpCharSlot = nullptr;
    widgets::Label* m_CurHeroCntLabel = nullptr;
    widgets::Label* m_UserNickNameLabel = nullptr;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Slider* m_UserExpGauge = nullptr;
    // Written by the hero inventory's battle-rating refresh, never by this class.
    widgets::Label* m_BattleRatingLabel = nullptr;
    std::array<LobbyCharSlot*, kCharSlotCount> m_CurCharSlot{};
    LobbyPrincessCostumInfo* m_LobbyPrincessCostumInfo = nullptr;
    engine::SceneObject* m_GoldPanel = nullptr;
    widgets::Slider* m_BoxGauge = nullptr;
    engine::SceneObject* m_FaceBookRubyEventBtn = nullptr;
    engine::SceneObject* m_LobbyModeRoot = nullptr;
    engine::SceneObject* m_GooglePlayAchBtn = nullptr;
    engine::SceneObject* m_GooglePlayRankingBtn = nullptr;
    bool m_isLobbyGooglePlaySubBtnShow = false;

    // The representative hero record of the last player-block redraw (none
    // when the player's hero row is missing); the player block's card shows it.
    std::shared_ptr<CharInvenData> m_ExpCharInvenData;

    // The platform game service (achievements, leaderboard), set with the scene.
    platform::PlatformSignIn* m_PlatformSignIn = nullptr;

    // ---- Life cycle ----
    void OpenWindow() override;
    void CloseWindow() override;
    // The bird step while open.
    void Update() override;

    // ---- Refreshers ----
    void UpdateUserInfo();
    void UpdateHeroCntLabel();
    void UpdateCharStateWindow();
    void UpdatePrincessDress();
    // The gold panel, always hidden in the battle screen's lobby mode.
    void ShowGoldPanel(bool _isShow);
    // 1 - value / 2000 up to 2000, 1 - value / 4000 above.
    void SetBoxGaugeValue(int value);
    // The event button shows unless the state is 1.
    void ShowFaceBookRubyEventBtn(int state);
    // The first party card (slot order) whose hero is of that class, or null.
    LobbyCharSlot* GetTalkChar(ArmyType type) const;
    void SetMyPicture(const std::string& textureName);

    // ---- Platform buttons ----
    void HideGoogleBtn();
    // Slides the achievements and leaderboard buttons out (true) or back and hides them (false).
    void ShowLobbyLeftTimePanel(bool show);

    // ---- Buttons ----
    void ClickPortal();
    void ClickLibrary();
    void ClickINN();
    void ClickMakingRoom();
    void ClickOption();
    void ClickFriend();
    void ClickQuest();
    void ClickShop();
    void ClickDungeon();
    void ClickRanking();
    void ClickArrive();
    void ClickEqip();
    void ClickMail();
    void ClickMaterialInven();
    void ClickLogbridge();
    void ClickPasswordChest();
    void ClickClan();
    void ClickBoxBtn();
    void ClickEventBtn();
    void ClickLobbyChatBtn();
    void ClickFarmBtn();
    void ClickDungeonShortcut();
    void ClickGooglePlayBtn();
    void ClickGooglePlayAchievementBtn();
    void ClickGooglePlayRankingBtn();
    void ClickSpecialSummon();
    void ClickInfinityDungeonBtn();
    void ClickDayDungeonBtn();
    void ClickMakeRuneBtn();
    void ClickUnion();
    void ClickRandomRaid();
    void AddRubyBtn();
    void AddGoldBtn();

    // Builds the screen's widgets under the manager's object: the panel (6100,
    // hidden) with the menu buttons, the summon elements, the birds, the
    // counters (6140 to 6146) and the player block, the party cards (6170 to
    // 6173), the princess (6155), the gold panel (6180) and the lobby-mode
    // group (6193); sets the scene field m_MyFaceTexture.
    static void BuildWidgets(engine::SceneObject& managerObject);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickPortal", &LobbyWindowManager::ClickPortal),
                engine::Method("ClickLibrary", &LobbyWindowManager::ClickLibrary),
                engine::Method("ClickINN", &LobbyWindowManager::ClickINN),
                engine::Method("ClickMakingRoom", &LobbyWindowManager::ClickMakingRoom),
                engine::Method("ClickOption", &LobbyWindowManager::ClickOption),
                engine::Method("ClickFriend", &LobbyWindowManager::ClickFriend),
                engine::Method("ClickQuest", &LobbyWindowManager::ClickQuest),
                engine::Method("ClickShop", &LobbyWindowManager::ClickShop),
                engine::Method("ClickDungeon", &LobbyWindowManager::ClickDungeon),
                engine::Method("ClickRanking", &LobbyWindowManager::ClickRanking),
                engine::Method("ClickArrive", &LobbyWindowManager::ClickArrive),
                engine::Method("ClickEqip", &LobbyWindowManager::ClickEqip),
                engine::Method("ClickMail", &LobbyWindowManager::ClickMail),
                engine::Method("ClickMaterialInven", &LobbyWindowManager::ClickMaterialInven),
                engine::Method("ClickLogbridge", &LobbyWindowManager::ClickLogbridge),
                engine::Method("ClickPasswordChest", &LobbyWindowManager::ClickPasswordChest),
                engine::Method("ClickClan", &LobbyWindowManager::ClickClan),
                engine::Method("ClickBoxBtn", &LobbyWindowManager::ClickBoxBtn),
                engine::Method("ClickEventBtn", &LobbyWindowManager::ClickEventBtn),
                engine::Method("ClickLobbyChatBtn", &LobbyWindowManager::ClickLobbyChatBtn),
                engine::Method("ClickFarmBtn", &LobbyWindowManager::ClickFarmBtn),
                engine::Method("ClickDungeonShortcut", &LobbyWindowManager::ClickDungeonShortcut),
                engine::Method("ClickGooglePlayBtn", &LobbyWindowManager::ClickGooglePlayBtn),
                engine::Method("ClickGooglePlayAchievementBtn", &LobbyWindowManager::ClickGooglePlayAchievementBtn),
                engine::Method("ClickGooglePlayRankingBtn", &LobbyWindowManager::ClickGooglePlayRankingBtn),
                engine::Method("ClickSpecialSummon", &LobbyWindowManager::ClickSpecialSummon),
                engine::Method("ClickInfinityDungeonBtn", &LobbyWindowManager::ClickInfinityDungeonBtn),
                engine::Method("ClickDayDungeonBtn", &LobbyWindowManager::ClickDayDungeonBtn),
                engine::Method("ClickMakeRuneBtn", &LobbyWindowManager::ClickMakeRuneBtn),
                engine::Method("ClickUnion", &LobbyWindowManager::ClickUnion),
                engine::Method("ClickRandomRaid", &LobbyWindowManager::ClickRandomRaid),
                engine::Method("AddRubyBtn", &LobbyWindowManager::AddRubyBtn),
                engine::Method("AddGoldBtn", &LobbyWindowManager::AddGoldBtn),
                engine::Method("HideGoogleBtn", &LobbyWindowManager::HideGoogleBtn),
                engine::Method("ShowGoldPanel", &LobbyWindowManager::ShowGoldPanel),
                engine::Method("UpdateUserInfo", &LobbyWindowManager::UpdateUserInfo),
                engine::Method("UpdateHeroCntLabel", &LobbyWindowManager::UpdateHeroCntLabel),
                engine::Method("UpdateCharStateWindow", &LobbyWindowManager::UpdateCharStateWindow),
                engine::Method("UpdatePrincessDress", &LobbyWindowManager::UpdatePrincessDress))

    // The binding of every button: UI id and the handler's name.  Two ids are
    // bound to names this screen does not answer ("ClickDefenseTown",
    // "ClickPvP"): a tap on them does nothing.
    struct ButtonBinding {
        int id;
        const char* handler;
    };
    static const std::array<ButtonBinding, 34> kButtonBindings;

protected:
    void OnInitGUI() override;

private:
    // The battle screen shows the lobby over a running battle.
    static bool isBattleLobbyMode();
    static void PlayMenuSound();
    void FlyBirds();
    void SlidePlatformButton(engine::SceneObject* button, float x, bool hideAtEnd);
    // The platform game service's screen when signed in, else its sign-in.
    void ShowPlatformScreen(void (platform::PlatformSignIn::*show)());
};

}  // namespace game
