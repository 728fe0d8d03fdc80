#pragma once
// The part of a start answer that the normal stage and the day-of-week
// dungeon share: the new start counter and the run's grant (fields [1] to [5]:
// counter, stage index, drop counts, gold, experience), and how a refused
// start is shown.

#include <cstdint>
#include <memory>

namespace game {

class AnswerRecord;
class ServerStageStartInfo;

class StageStartGrant {
public:
    int stageStartCnt = 0;
    std::shared_ptr<ServerStageStartInfo> info;

    // Reads fields [1] to [5]; false when the record does not read.
    bool Read(AnswerRecord& _Record);
    // A start that is not granted: the plain empty message box.
    static void ShowRefusal();
};

}  // namespace game
