#pragma once
// The default game's record of one player's stages, mines, story chapters and
// dungeons.  Like SampleTableSizes, the sample-table facts here must change
// with the sample data: the server does not read the tables.

#include <array>
#include <cstdint>
#include <vector>

namespace devserver {

struct DevStageRun {
    bool open = false;     // granted and not reported yet
    int floor = 0;
    std::vector<int> itemCounts;
    int gold = 0;
    int exp = 0;
};

struct DevStageState {
    static constexpr int kMines = 15;
    static constexpr int kAreas = 100;
    // Mine k opens on clearing floor 10k + 9 and yields this material (MIE).
    static constexpr std::array<int, kMines> kMineMaterials = {109, 110, 62, 111, 112, 63, 113, 114,
                                                               64,  115, 116, 65, 117, 66, 118};
    static int MineOpenFloor(int mine) { return 10 * mine + 9; }
    // Story chapter k asks for floor 10k + 9 (SQT); its rewards are gold,
    // password-chest keys, raid tickets and rubies.
    static int ChapterFloor(int chapter) { return 10 * chapter + 9; }
    static constexpr int kChapters = 14;

    DevStageRun run;
    std::array<double, kMines> mineStartTimes{};
    std::array<int, kMines> mineAddLevels{};
    std::array<int, kMines> mineMaterialCounts{};  // what the mines have yielded
    std::array<int, kAreas> areaRewardStates{};  // 1: the area's ruby reward is paid
    int lastRewardedChapter = -1;
    int passwordChestKeys = 0;
    int lastWonFloor = -1;  // the floor of the last won run not yet used for a mine upgrade

    // Day-of-week dungeon.
    int dayDungeonDay = 0;
    int dayDungeonFloor = 0;
    bool dayDungeonOpen = false;
    // Endless dungeon.
    bool infinityOpen = false;
    std::int64_t infinityBestPoints = 0;
    int infinityAttackCount = 0;
};

}  // namespace devserver
