/*
 * Owns the platform services, builds the main scene around one Main hub and wires the two
 * together. The constructor creates and attaches the services, registers the scene builders and
 * loads either the logo or the main scene. When the main scene loads, Build creates the hub and
 * its UI root, AddComponents fills the hub's instance fields, Configure hands out services and
 * settings through those fields, and StartUp publishes them in the static registry. That order is
 * fixed, since each step uses what the one before it left. Shutdown cancels the open requests and
 * detaches the services.
 */
#include "core/MainScene.h"

#include <utility>

#include "activities/AchievementListWindow.h"
#include "activities/CardGameWindow.h"
#include "activities/CommonRewardWindow.h"
#include "activities/DayRawardWindow.h"
#include "activities/EventCodeWindow.h"
#include "activities/FarmWindow.h"
#include "activities/KriptoniteMiningManager.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PWChestPlayWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "activities/QuestWindow.h"
#include "activities/ScoreWindow.h"
#include "activities/SeedListWindow.h"
#include "activities/TicketMakerWindow.h"
#include "activities/TicketMiningManager.h"
#include "battle/ArrowManager.h"
#include "battle/AutoWindow.h"
#include "battle/BattleCameraManager.h"
#include "battle/BattleMPManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/RaidMapMarkers.h"
#include "battle/DamageNumManager.h"
#include "battle/EnemyDieDropItemManager.h"
#include "battle/FarmDropItemManager.h"
#include "core/CharTalkManager.h"
#include "core/CreateNickName.h"
#include "core/Lobby.h"
#include "core/LobbyBGWindow.h"
#include "core/LobbyWindowManager.h"
#include "core/LoginWindow.h"
#include "core/LogoScene.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/SceneManagerEx.h"
#include "core/SelectLanguage.h"
#include "core/SkyManager.h"
#include "core/UDIDLoginWindow.h"
#include "data/CharacterManager.h"
#include "data/FileIO.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharListWindow.h"
#include "heroes/CharDefaultGradeUpWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharPointSettingWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "heroes/SpecialSummonWindow.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonWindowManager.h"
#include "heroes/SummoningWindowManager.h"
#include "items/DressMakingWindow.h"
#include "items/EquipAlbumInfoWindow.h"
#include "items/EquipListWindow.h"
#include "items/EquipMakingPopUpWindow.h"
#include "items/EquipMakingWindow.h"
#include "items/EquipSlotWindow.h"
#include "items/EquipWindow.h"
#include "items/ExtractRuneWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialInvenWindow.h"
#include "items/MaterialItemManager.h"
#include "items/RefiningResultWindow.h"
#include "items/RefiningWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/RuneSettingWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/SellSummonStoneWindow.h"
#include "items/ShopWindow.h"
#include "items/UsePotionWindow.h"
#include "platform/Analytics.h"
#include "platform/CurlHttpClient.h"
#include "platform/DeviceId.h"
#include "platform/RewardedAd.h"
#include "raids/AzitInfoWindow.h"
#include "raids/AzitResultWindow.h"
#include "raids/AzitMapWindow.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogBridgeManager.h"
#include "raids/LogbridgeSimpleRankingWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PVPManager.h"
#include "raids/PvPWindow.h"
#include "raids/RaidFriendListWindow.h"
#include "raids/RaidResultWindow.h"
#include "raids/PvPResultWindow.h"
#include "raids/LogbridgeResultWindow.h"
#include "raids/RaidTypeRankingWindow.h"
#include "raids/RandomRaidInfoWindow.h"
#include "raids/RandomRaidMapWindow.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ChangeNickName.h"
#include "social/ChangePvPMessageWindow.h"
#include "social/ChangeUnionNoticeWindow.h"
#include "social/ChatWindow.h"
#include "social/ClanMessageWindow.h"
#include "union/UnionMessageWindow.h"
#include "social/ClanWindow.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_CreateClan_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendListWindow.h"
#include "social/FriendManager.h"
#include "social/MailBoxWindow.h"
#include "social/MailMessageWindow.h"
#include "social/NormalChatting_Window.h"
#include "social/OtherFriendListWindow.h"
#include "social/OtherFriendManager.h"
#include "social/RealtimeChatting_Window.h"
#include "social/SearchFriendListWindow.h"
#include "social/SendFriendGiftManager.h"
#include "social/UnionChatting_Window.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/DayDungeonWindow.h"
#include "stage/GameOverWindow.h"
#include "stage/GuildDungeonWindow.h"
#include "stage/InfinityDungeonResultWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/PauseWindow.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StageWindowManager.h"
#include "stage/StoryQuestLobbyWindow.h"
#include "stage/StoryQuestWindow.h"
#include "stage/WorldMapWindow.h"
#include "ui/HelpTextManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/RewardTextManager.h"
#include "ui/SFXManager.h"
#include "ui/ScreenTouchEffect.h"
#include "ui/ScreenTouchEffectManager.h"
#include "ui/TalkWindowManager.h"
#include "ui/TipWindow.h"
#include "ui/Vesk_IDManager.h"
#include "union/UnionAzitInfoWindow.h"
#include "union/UnionAzitResultWindow.h"
#include "union/UnionRaidResultWindow.h"
#include "union/UnionWindow.h"
#include "union/UnionAzitMapWindow.h"
#include "union/UnionRaidInfoWindow.h"
#include "union/UnionRaidMapWindow.h"
#include "union/Union_CreateUnion_Window.h"
#include "union/Union_Member_Window.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "union/Union_UnionList_Window.h"
#include "union/Union_UnionMaster_Window.h"
#include "widgets/UIRoot.h"

// Every registered class the scene holds, but FileIO (which needs its folder).
// A class with a static BuildWidgets(object) is a window with widgets of its
// own: its object goes under the UI root and the builder fills it.  The rest
// sit on objects under the hub's root.
#define GC_MAIN_SCENE_CLASSES(X) \
    X(Lobby) X(SceneManagerEx) X(PHPServerLayer) X(LoginWindow) X(UDIDLoginWindow) X(LobbyBGWindow) \
    X(LobbyWindowManager) X(SkyManager) X(SelectLanguage) X(CreateNickName) X(CharTalkManager) \
    X(UserData) X(GameTableManager) X(CharacterManager) \
    X(MessageBoxManager) X(SFXManager) X(HelpTextManager) X(TalkWindowManager) X(OptionWindow) \
    X(RewardTextManager) X(TipWindow) \
    X(DamageNumManager) X(EnemyDieDropItemManager) X(ArrowManager) X(BattleManager) \
    X(BattleMapManager) X(BattleMPManager) X(AutoWindow) X(FarmDropItemManager) X(BattleCameraManager) \
    X(Stage) X(StageResultWindow) X(WorldMapWindow) X(StageListWindow) X(StoryQuestLobbyWindow) \
    X(StoryQuestWindow) X(StageWindowManager) X(PauseWindow) X(GameOverWindow) \
    X(InfinityDungeonWindow) X(DayDungeonWindow) X(DayDungeonResultWindow) X(InfinityDungeonResultWindow) \
    X(SummonManager) X(CharCardWindow) X(INNWindowManager) X(CharEnchantWindow) X(CharUpGradeWindow) \
    X(SellCharWindow) X(EnchantOptionWindow) X(CharDefaultGradeUpWindow) X(EquipEnchantWindow) \
    X(CharPointSettingWindow) X(SummonWindowManager) X(SummoningWindowManager) X(SpecialSummonWindow) \
    X(CharListWindow) \
    X(ShopWindow) X(RefiningWindow) X(SellMaterialWindow) X(MaterialItemManager) X(EquipWindow) \
    X(DressMakingWindow) X(SellSummonStoneWindow) X(UsePotionWindow) X(RuneMakeWindow) \
    X(RuneSettingWindow) X(ExtractRuneWindow) X(MaterialInvenWindow) X(RefiningResultWindow) \
    X(MakingWindow) X(EquipSlotWindow) X(EquipMakingWindow) X(EquipMakingPopUpWindow) X(EquipListWindow) \
    X(EquipAlbumInfoWindow) \
    X(FriendManager) X(OtherFriendManager) X(SendFriendGiftManager) X(FriendListWindow) \
    X(SearchFriendListWindow) X(OtherFriendListWindow) X(MailBoxWindow) X(ClanWindow) \
    X(Clan_ClanList_Window) X(Clan_ClanMaster_Window) \
    X(Clan_Member_Window) X(Clan_MyClanInfo_Window) X(Clan_CreateClan_Window) X(ChatWindow) \
    X(NormalChatting_Window) X(Clan_ClanChatting_Window) X(ChangeFriendMessageWindow) \
    X(ChangePvPMessageWindow) X(RealtimeChatting_Window) X(ChangeNickName) X(ClanMessageWindow) X(UnionMessageWindow) \
    X(MailMessageWindow) \
    X(ChangeClanNoticeWindow) X(ChangeUnionNoticeWindow) X(UnionChatting_Window) \
    X(Union_UnionList_Window) X(Union_UnionMaster_Window) X(Union_Member_Window) \
    X(Union_MyUnionInfo_Window) X(Union_CreateUnion_Window) X(UnionAzitMapWindow) \
    X(UnionAzitInfoWindow) X(UnionRaidMapWindow) X(UnionRaidInfoWindow) X(UnionWindow) \
    X(DefenseTownWindow) X(PVPManager) X(PvPWindow) X(AzitMapWindow) X(AzitInfoWindow) \
    X(LogbridgeWindow) X(LogBridgeManager) X(RaidFriendListWindow) X(LogbridgeSimpleRankingWindow) \
    X(RandomRaidMapWindow) X(RandomRaidInfoWindow) X(RaidResultWindow) X(PvPResultWindow) X(LogbridgeResultWindow) \
    X(RaidTypeRankingWindow) \
    X(ScoreWindow) X(AchievementListWindow) X(CommonRewardWindow) X(PasswordChestWindowManager) \
    X(PWChestPlayWindow) \
    X(KriptoniteMiningManager) X(TicketMiningManager) X(TicketMakerWindow) X(FarmWindow) \
    X(DayRawardWindow) X(LevelBonusWindow) X(CardGameWindow) X(EventCodeWindow) X(QuestWindow) \
    X(SeedListWindow)

namespace game {

// The services come first because Build later hands out plain pointers to them. Several are given
// the address of the runtime's log, and Shutdown detaches them from the runtime, so the runtime
// has to outlive this object.
MainScene::MainScene(engine::Runtime& runtime, MainSceneSettings settings) : m_settings(std::move(settings)) {
    m_analytics = std::make_unique<platform::Analytics>(&runtime.log());
    m_http = std::make_unique<platform::CurlHttpClient>(m_settings.http, &runtime.log());
    m_signIn = std::make_unique<platform::PlatformSignIn>(m_settings.signIn, &runtime.log());
    // The device identifier and the FileIO component made in AddComponents work on the same data
    // folder.
    m_deviceId = std::make_unique<platform::DeviceId>(platform::LocalFileFolder(m_settings.dataFolder));
    m_rewardedAd = std::make_unique<platform::RewardedAd>(m_settings.rewardedAd, &runtime.log());
    m_rewardedAd->Attach(runtime);
    m_http->Attach(runtime);
    // The sign-in service is attached only when the settings ask for it, unlike the two services
    // above. Shutdown calls Detach on it in both cases.
    if (m_settings.deliverSignIns) m_signIn->Attach(runtime);
    m_attached = true;

    RegisterSurroundings(runtime);
    // The builder captures this object, so the object has to be alive whenever the runtime loads
    // the main scene.
    runtime.scenes().Register(kSceneName, [this](engine::Runtime& target) { Build(target); });
    // With the logo, the main scene is only registered here, and LogoAniEvent loads it by name
    // when the clip ends. For that to work, kSceneName has to equal LogoAniEvent::kMainSceneName,
    // which is "marbletop".
    if (m_settings.startWithLogo) LogoScene::Start(runtime);
    else runtime.scenes().LoadScene(kSceneName);
}

// The services are still whole here, as members are destroyed only after the destructor's body has
// run.
MainScene::~MainScene() { Shutdown(); }

void MainScene::Shutdown() {
    // The flag makes a second call do nothing, so an explicit Shutdown followed by the destructor
    // detaches once.
    if (!m_attached) return;
    m_attached = false;
    // Requests are cancelled while the client is still attached, before its link to the runtime is
    // cut.
    m_http->CancelAll();
    m_http->Detach();
    m_signIn->Detach();
    m_rewardedAd->Detach();
}

// Valid only after Build has run, since m_main is null until then. With the logo first, that is
// not before the main scene loads.
engine::SceneObject& MainScene::root() const { return m_main->gameObject(); }

// The child is looked up by name on every call and dereferenced at once, so the object must keep
// the name Build gave it.
engine::SceneObject& MainScene::uiRoot() const { return *root().Find(kUIRootName); }

void MainScene::RegisterSurroundings(engine::Runtime& runtime) {
    // Their 3D content is left out until something draws it; each holds one
    // object of its name.
    for (const std::string& name : SceneManagerEx::SceneNames())
        runtime.scenes().Register(name, [name](engine::Runtime& target) {
            // The builder holds its own copy of the name because it can run long after the loop
            // that registered it has ended.
            engine::SceneObject* map = target.CreateObject(name);
            // Only the names RaidMapMarkers recognises as raid maps get the markers; other
            // surroundings stay a bare object.
            if (RaidMapMarkers::isRaidMap(name)) map->AddComponent<RaidMapMarkers>();
        });
}

void MainScene::Build(engine::Runtime& runtime) {
    // A later load of the main scene finds the hub in place and leaves it alone. Building again
    // would clear the static registry and create a second set of windows beside the first.
    if (m_main != nullptr) {
        runtime.log().Warning(std::string(kSceneName) + " is built once; the hub is kept");
        return;
    }
    // Clears what an earlier scene left in the static fields, so they are null until StartUp fills
    // them from this hub.
    Main::ResetRegistry();
    engine::SceneObject* root = runtime.CreateObject(kSceneName);
    // The root outlives scene changes, and with it everything placed below: the UI root, the
    // windows, the managers and the cameras. The battle maps can therefore load as scenes of their
    // own while the hub carries on.
    root->DontDestroyOnLoad();
    // Stored before the next steps because AddComponents and Configure both write through m_main.
    m_main = root->AddComponent<Main>();
    engine::SceneObject* uiRoot = root->CreateChild(kUIRootName);
    uiRoot->AddComponent<widgets::UIRoot>();

    AddComponents(*root, *uiRoot);
    Configure();
    // Comes last because StartUp copies the instance fields only once and then sends InitGUI. A
    // field assigned after this call would never reach its static counterpart, and a setting made
    // later would be missing while the windows bind their widgets.
    m_main->StartUp();
}

void MainScene::AddComponents(engine::SceneObject& root, engine::SceneObject& uiRoot) {
    // Analytics is not a component of the scene; the hub borrows the object this class owns.
    m_main->temp_Analytics = m_analytics.get();
// For Lobby the macro expands to m_main->temp_Lobby = AddToScene<Lobby>(root, uiRoot, "Lobby"). A
// class in the scene list therefore needs a field in Main's list, or the build fails. A class
// named only in Main's list compiles, but its field stays null unless it is assigned separately,
// as FileIO is.
#define GC_MAIN_SCENE_ADD(Name) m_main->temp_##Name = AddToScene<Name>(root, uiRoot, #Name);
    GC_MAIN_SCENE_CLASSES(GC_MAIN_SCENE_ADD)
#undef GC_MAIN_SCENE_ADD
    m_main->temp_FileIO =
        root.CreateChild("FileIO")->AddComponent<FileIO>(platform::LocalFileFolder(m_settings.dataFolder));

    // The conquest wars' result pages stand in the scene with their widgets
    // (bound at start-up like every window), though no step of the game opens them.
    AddToScene<AzitResultWindow>(root, uiRoot, "AzitResultWindow");
    // The returned pointer is dropped, as Main has no field for this class.
    AddToScene<UnionAzitResultWindow>(root, uiRoot, "UnionAzitResultWindow");
    AddToScene<UnionRaidResultWindow>(root, uiRoot, "UnionRaidResultWindow");
    // So does the day-of-week dungeon's second entry window, which the hub holds
    // no reference to; it binds the day window's widgets and builds none.
    uiRoot.CreateChild("GuildDungeonWindow")->AddComponent<GuildDungeonWindow>();

    PHPServerLayer::BuildLoadingPanel(uiRoot);
    // The effect's prefab is registered before its manager joins the scene, so the manager can
    // rely on it from its first use.
    ScreenTouchEffect::RegisterPrefab(root.runtime().resources());
    uiRoot.CreateChild("ScreenTouchEffectManager")->AddComponent<ScreenTouchEffectManager>();
    // Needs the TipWindow made by the macro list above, so it cannot move ahead of that expansion.
    TipWindow::BuildTipButtons(m_main->temp_TipWindow->gameObject());

    SceneManagerEx& scenes = *m_main->temp_SceneManagerEx;
    // Both roots hang under the hub's root and so survive scene loads with it. SceneManagerEx
    // receives them ready-made.
    scenes.m_LobbyRoot = root.CreateChild(kLobbyRootName);
    scenes.m_StageRoot = root.CreateChild(kStageRootName);
}

// Goes through the temp_ fields because the static m_ fields are still null at this point: Build
// reset them and StartUp has not yet run. The service pointers handed out here do not pass
// ownership, so this object must live as long as the windows use them.
void MainScene::Configure() {
    Main& hub = *m_main;

    PHPServerLayer& server = *hub.temp_PHPServerLayer;
    // The three addresses belong to the three server buttons of the sign-in window, whose choice
    // the server client then uses.
    server.Server1 = m_settings.Server1;
    server.Server2 = m_settings.Server2;
    server.Server3 = m_settings.Server3;
    server.tempkey = m_settings.tempkey;
    server.m_HttpClient = m_http.get();

    LoginWindow& login = *hub.temp_LoginWindow;
    // Must be in place before the window starts its sign-in at creation. Without the device
    // service, the identifier is empty and a guest has no usable id.
    login.m_PlatformSignIn = m_signIn.get();
    login.m_DeviceId = m_deviceId.get();
    login.m_TypedIdSignIn = m_settings.typedIdSignIn;

    // This is the same object the constructor attached to the runtime, so the shop window needs no
    // set-up of its own for it.
    hub.temp_ShopWindow->m_RewardedAd = m_rewardedAd.get();

    MessageBoxManager& box = *hub.temp_MessageBoxManager;
    box.m_StorePageUrl = m_settings.StorePageUrl;
    box.m_SocialPageUrl = m_settings.SocialPageUrl;

    // The sign-in window, the lobby window manager and the option window all get this one sign-in
    // object, so they act on the same platform account.
    hub.temp_LobbyWindowManager->m_PlatformSignIn = m_signIn.get();
    hub.temp_FriendListWindow->m_InviteLink = m_settings.FriendInviteUrl;

    OptionWindow& options = *hub.temp_OptionWindow;
    options.m_PlatformSignIn = m_signIn.get();
    options.m_QAPageUrl = m_settings.QAPageUrl;
    options.m_ReviewPageUrl = m_settings.ReviewPageUrl;
    options.m_MakerPageUrl = m_settings.MakerPageUrl;

    // The clip names come from SFXManager itself and are set before StartUp, so they are there
    // when InitGUI goes out.
    hub.temp_SFXManager->m_AudioSource = SFXManager::SceneClipNames();
    // Both managers were created in AddComponents, and their camera fields are filled before
    // StartUp makes the managers reachable through the registry.
    PlaceCameras(*hub.temp_BattleCameraManager, *hub.temp_BattleMapManager);
}

// The three cameras of the scene: the UI camera (orthographic, one unit from
// the screen's centre to its top and bottom edges), the battle camera on the
// battle map's moving root, and the lobby camera.
void MainScene::PlaceCameras(BattleCameraManager& cameras, BattleMapManager& map) {
    // All three cameras live below the camera manager's object, and through it below the root that
    // survives scene loads.
    engine::SceneObject& holder = cameras.gameObject();
    cameras.m_UICamera = holder.CreateChild("UICamera")->AddComponent<engine::Camera>();
    cameras.m_UICamera->orthographic = true;
    // The size is half the visible height, so the view is 2 units high. On a screen 720 pixels
    // high, one unit covers 360 pixels.
    cameras.m_UICamera->orthographicSize = 1;
    // The battle map manager holds this root although it sits under the camera manager's object.
    // The battle camera is its child, so moving the root carries the camera along without touching
    // the camera's own offset.
    map.m_BattleMovingCameraRoot = holder.CreateChild("BattleMovingCameraRoot");
    cameras.m_BattleCamera = map.m_BattleMovingCameraRoot->CreateChild("BattleCamera")->AddComponent<engine::Camera>();
    // Placed directly under the holder, so movement of the battle root does not shift the lobby
    // view.
    cameras.m_LobbyCamera = holder.CreateChild("LobbyCamera")->AddComponent<engine::Camera>();
}

}  // namespace game
