#pragma once
// The hub on the main scene's root and the client's only registry: for every
// registered manager and window an instance field temp_<Class>, assigned by
// the scene set-up, and a static field m_<Class>, through which every class
// reaches every other.  Tests build a fresh scene and call ResetRegistry
// first, so no reference leaks from one test into the next.
//
// The hub also
//  - runs the start-up sequence once the scene set-up has assigned the
//    instance fields (StartUp): screen and frame settings, the registry, the
//    UI element registry, "InitGUI" to every object under the root, the game
//    flow and the analytics session;
//  - advances the server clock every frame by the wall-clock time elapsed;
//  - answers the back key by closing exactly one open window in a fixed
//    order, or by offering to quit;
//  - opens the pause window when the application is sent to the background
//    during a battle.

#include "core/IntentEvents.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "ui/Vesk_IDManager.h"
#include "ui/WindowEvents.h"

namespace platform {
class Analytics;
}

// Every registered class, grouped by the subsystem that owns it.
#define GC_MAIN_REGISTERED_CLASSES(X) \
    X(SceneManagerEx) X(LoginWindow) X(Lobby) X(PHPServerLayer) X(LobbyBGWindow) \
    X(LobbyWindowManager) X(SkyManager) X(SelectLanguage) X(CreateNickName) X(CharTalkManager) \
    X(UDIDLoginWindow) \
    X(UserData) X(GameTableManager) X(CharacterManager) X(FileIO) \
    X(MessageBoxManager) X(SFXManager) X(HelpTextManager) X(TalkWindowManager) X(OptionWindow) \
    X(RewardTextManager) X(TipWindow) \
    X(DamageNumManager) X(EnemyDieDropItemManager) X(ArrowManager) X(BattleManager) \
    X(BattleMapManager) X(BattleMPManager) X(AutoWindow) X(FarmDropItemManager) \
    X(BattleCameraManager) \
    X(Stage) X(StageResultWindow) X(GameOverWindow) X(PauseWindow) X(StageWindowManager) \
    X(WorldMapWindow) X(StageListWindow) X(StoryQuestLobbyWindow) X(StoryQuestWindow) \
    X(InfinityDungeonWindow) X(InfinityDungeonResultWindow) X(DayDungeonWindow) \
    X(DayDungeonResultWindow) \
    X(CharListWindow) X(SummonManager) X(SummonWindowManager) X(SummoningWindowManager) \
    X(CharCardWindow) X(INNWindowManager) X(CharEnchantWindow) X(CharUpGradeWindow) \
    X(SellCharWindow) X(SpecialSummonWindow) X(EnchantOptionWindow) X(CharDefaultGradeUpWindow) \
    X(EquipEnchantWindow) X(CharPointSettingWindow) \
    X(ShopWindow) X(MakingWindow) X(MaterialInvenWindow) X(RefiningWindow) X(SellMaterialWindow) \
    X(MaterialItemManager) X(EquipWindow) X(DressMakingWindow) X(EquipMakingWindow) \
    X(EquipSlotWindow) X(EquipMakingPopUpWindow) X(EquipListWindow) X(EquipAlbumInfoWindow) \
    X(SellSummonStoneWindow) X(RefiningResultWindow) X(UsePotionWindow) X(RuneMakeWindow) \
    X(RuneSettingWindow) X(ExtractRuneWindow) \
    X(FriendManager) X(OtherFriendManager) X(SendFriendGiftManager) X(FriendListWindow) \
    X(SearchFriendListWindow) X(OtherFriendListWindow) X(MailBoxWindow) X(ClanWindow) \
    X(Clan_ClanList_Window) X(Clan_ClanMaster_Window) X(Clan_Member_Window) \
    X(Clan_MyClanInfo_Window) X(Clan_CreateClan_Window) X(ChatWindow) X(NormalChatting_Window) \
    X(Clan_ClanChatting_Window) X(ChangeFriendMessageWindow) X(ChangePvPMessageWindow) \
    X(RealtimeChatting_Window) X(ChangeNickName) X(ClanMessageWindow) X(MailMessageWindow) \
    X(ChangeClanNoticeWindow) X(ChangeUnionNoticeWindow) X(UnionChatting_Window) \
    X(UnionMessageWindow) X(UnionWindow) X(Union_UnionList_Window) X(Union_UnionMaster_Window) \
    X(Union_Member_Window) X(Union_MyUnionInfo_Window) X(Union_CreateUnion_Window) \
    X(UnionAzitMapWindow) X(UnionAzitInfoWindow) X(UnionRaidMapWindow) X(UnionRaidInfoWindow) \
    X(DefenseTownWindow) X(RaidResultWindow) X(PVPManager) X(PvPResultWindow) X(PvPWindow) \
    X(AzitMapWindow) X(AzitInfoWindow) X(LogbridgeWindow) X(LogBridgeManager) \
    X(LogbridgeResultWindow) X(RaidFriendListWindow) X(LogbridgeSimpleRankingWindow) \
    X(RaidTypeRankingWindow) X(RandomRaidMapWindow) X(RandomRaidInfoWindow) \
    X(ScoreWindow) X(AchievementListWindow) X(SeedListWindow) X(CommonRewardWindow) \
    X(PasswordChestWindowManager) X(PWChestPlayWindow) X(KriptoniteMiningManager) \
    X(TicketMiningManager) X(TicketMakerWindow) X(FarmWindow) X(DayRawardWindow) \
    X(LevelBonusWindow) X(CardGameWindow) X(EventCodeWindow) X(QuestWindow)

namespace game {

#define GC_MAIN_DECLARE_CLASS(Name) class Name;
GC_MAIN_REGISTERED_CLASSES(GC_MAIN_DECLARE_CLASS)
#undef GC_MAIN_DECLARE_CLASS

class Main : public engine::Component {
public:
#define GC_MAIN_REFERENCE_FIELDS(Name) \
    Name* temp_##Name = nullptr;       \
    static inline Name* m_##Name = nullptr;
    GC_MAIN_REGISTERED_CLASSES(GC_MAIN_REFERENCE_FIELDS)
#undef GC_MAIN_REFERENCE_FIELDS

    // The UI element registry, owned by the hub.
    Vesk_IDManager m_IDManager;
    static inline Vesk_IDManager* m_Vesk_IDManager = nullptr;

    // The analytics service's object.
    platform::Analytics* temp_Analytics = nullptr;
    static inline platform::Analytics* m_Analytics = nullptr;

    // Windows opening and closing, told to every listener.  Listeners remove
    // themselves; a fresh registry keeps them.
    static inline WindowEvents m_WindowEvents{};
    // The intents the send guards take, told to every listener.
    static inline IntentEvents m_IntentEvents{};

    // The server time in seconds; the login answer sets it, the hub advances it.
    static inline double m_ServerTime = 0;
    // The device's local time at which the clock was last advanced.
    static inline engine::LocalDateTime m_LastCheckTime{};

    // Start-up settings of the whole client.
    static constexpr int kTargetFrameRate = 30;
    static constexpr int kVSyncCount = 0;
    static constexpr int kQualityLevel = 0;

    // The start-up sequence; the scene set-up calls it once every instance
    // field is assigned.  Later calls do nothing.
    void StartUp();
    bool startedUp() const { return m_StartedUp; }

    // Each static field takes the value of its instance field.
    void RegisterInstances();
    // Clears every static field and the clock.
    static void ResetRegistry();

    // Every frame: the clock step, then the back key.
    void Update() override;
    // Sent to the background during a battle: the pause window opens.
    void OnApplicationPause(bool paused) override;

    // Adds the local wall-clock time elapsed since m_LastCheckTime to the
    // server time and takes the reading as the new m_LastCheckTime.
    static void AdvanceServerClock(const engine::LocalDateTime& now);
    // Closes the first open window of the back-key order (or hides the box,
    // or queues the quit confirmation); exactly one action.
    static void BackKey();
    // Seconds from the zero date-time value (0001-01-01 00:00) to a local
    // date-time, with the milliseconds.
    static double SecondsOf(const engine::LocalDateTime& time);
    // SecondsOf(to) - SecondsOf(from), to the last bit; two readings of the
    // same date share one day count (the per-frame clock steps).
    static double SecondsBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to);

private:
    // The battle's pause window, when it is built.
    static void OpenPauseWindow();

    bool m_StartedUp = false;
};

}  // namespace game
