#pragma once
// Loads the 3D surroundings, which are scenes of their own: the lobby scene
// when the game flow enters the lobby, a battle scene (chosen by the battle
// mode and the stage) when the battle screen sets up a battle.  A scene that
// is already loaded is not loaded again.  While one loads, a loading panel
// shows the portrait, name and description of a hero drawn at random.  Each
// load also switches between the main scene's two object trees, the lobby's
// and the battle's.  The hub and every manager and window survive the loads.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"
#include "stage/StageType.h"
#include "widgets/ComponentRef.h"
#include "widgets/ObjectRef.h"

namespace widgets {
class Label;
}

namespace game {

class NPCTalkSortOrderController;
struct StageStateTable;

class SceneManagerEx : public engine::Component {
public:
    static constexpr int kLoadingPanelId = 4950;
    static constexpr int kCharNameLabelId = 4951;
    static constexpr int kCharNameExpLabelId = 4952;
    static constexpr int kNPCRootId = 4953;
    // The portrait root draws above the loading panel by this sorting offset.
    static constexpr int kPortraitSortOrder = 10;

    static constexpr const char* kLobbySceneName = "3DLobby_01";
    static constexpr const char* kBattleMapSceneFormat = "3DBattleMap_{0:00}";
    static constexpr const char* kBonusStageSceneName = "3DBattleMap(Gold)_01";
    static constexpr const char* kRaidSceneName = "3DRaidMap_02";
    static constexpr const char* kAzitSceneName = "3DRaidMap_01";
    static constexpr const char* kUnionBattleSceneName = "3DRaidMap_04";
    static constexpr const char* kAllianceRaidSceneName = "3DRaidMap(Alliance)_01";
    // The endless dungeon always plays on this map.
    static constexpr int kInfinityDungeonMap = 14;
    // The battle maps the build contains: 3DBattleMap_01 to this one.
    static constexpr int kBattleMapCount = 14;
    // The pause before and after a load, in seconds.
    static constexpr float kLoadPause = 0.1f;

    widgets::ObjectRef m_LobbyRoot;  // set with the scene
    widgets::ObjectRef m_StageRoot;  // set with the scene
    widgets::ObjectRef m_LoadingPanel;
    widgets::ComponentRef<widgets::Label> m_ShowCharNameLabel;
    widgets::ComponentRef<widgets::Label> m_ShowCharNameExpLabel;
    widgets::ComponentRef<NPCTalkSortOrderController> m_NPCRoot;
    std::string m_LastLoadBattleMapName;
    bool m_InitGUI = false;

    // Binds the loading panel, its two labels and the portrait root; once.
    void InitGUI();
    // Loads the lobby scene unless it is the one loaded last.
    engine::Task LoadLobbyScene();
    // Loads the scene of the current battle unless it is the one loaded last,
    // then places the battle camera.
    engine::Task LoadBattleScene();
    // A random hero's portrait, name and description on the loading panel.
    void LoadNPCImage();

    // The battle scene of a battle mode on a stage row.
    static std::string BattleSceneName(StageType _StageType, const StageStateTable& _Stage, bool _isBonusStage);
    // Every 3D scene name the build contains.
    static std::vector<std::string> SceneNames();

    // Builds the loading panel (4950, hidden) with the name and description
    // labels (4951, 4952) and the portrait root (4953) under the parent.
    static engine::SceneObject* BuildWidgets(engine::SceneObject& parent);

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &SceneManagerEx::InitGUI),
                engine::Method("LoadLobbyScene", &SceneManagerEx::LoadLobbyScene),
                engine::Method("LoadBattleScene", &SceneManagerEx::LoadBattleScene))

private:
    // Behind the loading panel: loads the scene and switches the object trees.
    engine::Task LoadBehindPanel(std::string _SceneName, bool _isLobby);
    void SetLoadingPanelShown(bool shown);
    // The current battle's scene, from the stage controller and the start record.
    static std::string CurrentBattleSceneName();
};

}  // namespace game
