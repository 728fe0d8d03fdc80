#pragma once
// What the normal-stage and day-dungeon result windows share: a won run
// shows the whole grant, the four drops with their counted numbers, the
// party's experience, the gold frame and the automatic repeat countdown.

#include <array>
#include <functional>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

class ItemSlot;
class ServerStageStartInfo;
class SummonStoneSlot;
struct StageStateTable;

class StageRunResult {
public:
    static constexpr float kAutoSeconds = 3.0f;

    // The counted record of the run, and the granted one (null before any grant).
    static ServerStageStartInfo* Counted();
    static const ServerStageStartInfo* Granted();
    // On a win the counted gold and experience become the grant's.
    static void ApplyWinGrant();
    // Count k of the counted record; 0 past its end.
    static int CountAt(int k);
    // Slot k shows drop entry k of the row with count k; with `add` the count joins the materials.
    static void ShowDrops(const std::array<ItemSlot*, 4>& slots, const StageStateTable& row, bool add);
    // The party gains the run's experience; the inn redraws.
    static void GiveExperience();
    // "box_{n}grade" of the gold line for a monster level: min(level / 10 + 1, 7).
    static int GoldFrameGrade(int monsterLevel);
    // The summon-stone row a stage of that monster level can drop: level / 10 below 40, else 4.
    static int SummonStoneGrade(int monsterLevel);
    // The summon-stone slot of a result shows that row with count 1.
    static void ShowSummonStone(SummonStoneSlot* slot, int monsterLevel);
    // Auto-repeat switch `line` of the auto-play window is on; its bar takes a value.
    static bool AutoSwitchOn(int line);
    static void SetAutoProgress(int line, float value);
    // The stage-list button of a result: the lobby, the world map and the list of the area shown last.
    static void GoToStageList();
    static void GoToLobby();
    // The 3 s countdown on the object: each step fills the bar of switch 1, else of
    // switch 0; at its end `done` runs.
    static void StartCountdown(engine::SceneObject& object, std::function<void()> done);
};

}  // namespace game
