/*
 * Picks the scene that belongs to the lobby or the current stage and loads it behind a panel with
 * a hero's portrait and texts. m_LastLoadBattleMapName holds the scene loaded last, the lobby's
 * included, and both load paths compare against it to skip a needless load. Each load switches the
 * lobby and stage roots so that one is active and the other is not. InitGUI finds the panel by the
 * ids BuildWidgets gave it; without a panel the loads still run, only uncovered.
 */
#include "core/SceneManagerEx.h"

#include <utility>

#include "battle/BattleCameraManager.h"
#include "battle/BattleManager.h"
#include "core/Main.h"
#include "core/RoadLog.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/NPCTalkSortOrderController.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"

namespace game {

// The ids given here are the ones InitGUI looks up, so a widget added or renumbered has to change
// in both.
engine::SceneObject* SceneManagerEx::BuildWidgets(engine::SceneObject& parent) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(parent, "SceneLoadingPanel", kLoadingPanelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "CharNameLabel", kCharNameLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "CharNameExpLabel", kCharNameExpLabelId);
    engine::SceneObject* portraitRoot = WindowWidgets::Element(*panel, "NPCRoot", kNPCRootId);
    portraitRoot->AddComponent<NPCTalkSortOrderController>(kPortraitSortOrder, false);
    return panel;
}

void SceneManagerEx::InitGUI() {
    // Only the first call looks anything up, so the id manager and the widgets must exist by then.
    if (m_InitGUI) return;
    m_InitGUI = true;
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_LoadingPanel = ids->FindObjectInID(kLoadingPanelId);
    m_ShowCharNameLabel = ids->FindInID<widgets::Label>(kCharNameLabelId);
    m_ShowCharNameExpLabel = ids->FindInID<widgets::Label>(kCharNameExpLabelId);
    m_NPCRoot = ids->FindInID<NPCTalkSortOrderController>(kNPCRootId);
}

std::vector<std::string> SceneManagerEx::SceneNames() {
    std::vector<std::string> names{kLobbySceneName,   kBonusStageSceneName,  kRaidSceneName,
                                   kAzitSceneName,    kUnionBattleSceneName, kAllianceRaidSceneName};
    // Map numbers start at 1 and include kBattleMapCount itself.
    for (int map = 1; map <= kBattleMapCount; ++map) names.push_back(text::Format(kBattleMapSceneFormat, map));
    return names;
}

std::string SceneManagerEx::BattleSceneName(StageType _StageType, const StageStateTable& _Stage, bool _isBonusStage) {
    std::string name;
    switch (_StageType) {
        case StageType::Raid: name = kRaidSceneName; break;
        case StageType::Azit:
        case StageType::TestAzit: name = kAzitSceneName; break;
        case StageType::UnionBattle:
        case StageType::TestUnionBattle: name = kUnionBattleSceneName; break;
        case StageType::UnionRaid:
        case StageType::TestUnionRaid:
        case StageType::RandomRaid: name = kAllianceRaidSceneName; break;
        case StageType::Normal:
        case StageType::PVP:
        case StageType::LogBridge:
        case StageType::InfinityDungeon:
        case StageType::DayDungeon:
        default: {
            // -1 stands for no custom map: a custom map of 7 wins over a map index of 3, while -1
            // leaves 3.
            const int map = _Stage.m_CustomMap != -1 ? _Stage.m_CustomMap : _Stage.m_UseMapIndex;
            name = text::Format(kBattleMapSceneFormat, map);
            break;
        }
    }
    // The order of these two tests matters, as each overwrites the name chosen so far. A bonus
    // stage of type Raid gets the bonus scene, but an infinity dungeon gets its own fixed map even
    // when the bonus flag is set.
    if (_isBonusStage) name = kBonusStageSceneName;
    if (_StageType == StageType::InfinityDungeon) name = text::Format(kBattleMapSceneFormat, kInfinityDungeonMap);
    return name;
}

// Falls back to a normal stage when there is no Stage, and to no bonus while the battle has no
// start info from the server.
std::string SceneManagerEx::CurrentBattleSceneName() {
    const StageType type = Main::m_Stage != nullptr ? Main::m_Stage->m_StageType : StageType::Normal;
    bool bonus = false;
    if (BattleManager* battle = Main::m_BattleManager; battle != nullptr && battle->m_ServerStageStartInfo)
        bonus = battle->m_ServerStageStartInfo->isBonusStage == 1;
    return BattleSceneName(type, Stage::GetCurStageTable(), bonus);
}

engine::Task SceneManagerEx::LoadLobbyScene() {
    if (m_LastLoadBattleMapName == kLobbySceneName) co_return;
    engine::Task load = LoadBehindPanel(kLobbySceneName, true);
    co_await std::move(load);
}

engine::Task SceneManagerEx::LoadBattleScene() {
    std::string name = CurrentBattleSceneName();
    // Two stages in a row on the same map share the loaded scene, with no panel and no pause.
    if (name != m_LastLoadBattleMapName) {
        engine::Task load = LoadBehindPanel(std::move(name), false);
        co_await std::move(load);
    }
    // Outside the test above, so the camera is set up again for each battle, even when the scene
    // was already loaded.
    if (Main::m_BattleCameraManager) Main::m_BattleCameraManager->InitBattleCamera();
}

engine::Task SceneManagerEx::LoadBehindPanel(std::string _SceneName, bool _isLobby) {
    // Filled before the panel shows, so the portrait does not change in view.
    LoadNPCImage();
    SetLoadingPanelShown(true);
    // Gives control back to the engine so that the panel can be drawn before the load starts.
    co_await engine::Wait(kLoadPause);
    // A load asked for inside a frame happens at the end of that frame.
    runtime().log().Debug(RoadLog::SceneLine(_SceneName));
    runtime().scenes().LoadScene(_SceneName);
    // The name is moved from here, so this has to stay after the log line and LoadScene, which
    // both read it.
    m_LastLoadBattleMapName = std::move(_SceneName);
    if (engine::SceneObject* lobby = m_LobbyRoot.get()) lobby->SetActive(_isLobby);
    if (engine::SceneObject* stage = m_StageRoot.get()) stage->SetActive(!_isLobby);
    // The load happens only at the end of this frame, so the panel must stay up past it; hiding it
    // at once would uncover the change of scene.
    co_await engine::Wait(kLoadPause);
    SetLoadingPanelShown(false);
}

void SceneManagerEx::SetLoadingPanelShown(bool shown) {
    if (engine::SceneObject* panel = m_LoadingPanel.get()) panel->SetActive(shown);
}

void SceneManagerEx::LoadNPCImage() {
    GameTableManager* tables = Main::m_GameTableManager;
    CharTable* hero = tables != nullptr ? tables->Find_CHT_Char() : nullptr;
    NPCTalkSortOrderController* portraitRoot = m_NPCRoot.get();
    // Clears the last portrait before the hero is tested, so a load without a hero shows no old
    // picture.
    if (portraitRoot != nullptr) Vesk_IDManager::ClearSubObj(&portraitRoot->gameObject());
    if (hero == nullptr) {
        runtime().log().Warning("loading panel: no hero drawn");
        return;
    }
    if (hero->m_NPCTalkFileName.empty() || portraitRoot == nullptr) return;
    // The labels below are set only once the portrait has been made, so no new name goes up for a
    // picture that could not be loaded.
    if (runtime().resources().Instantiate(hero->m_NPCTalkFileName, &portraitRoot->gameObject()) == nullptr) return;
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (widgets::Label* name = m_ShowCharNameLabel.get()) name->SetText(InLanguage(hero->m_CharName, language));
    if (widgets::Label* exp = m_ShowCharNameExpLabel.get()) exp->SetText(InLanguage(hero->m_Exp, language));
    // Comes last, when the new portrait already hangs under the root.
    portraitRoot->UpdateWindow();
}

}  // namespace game
