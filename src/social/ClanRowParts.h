#pragma once
// The parts the clan rows are built of (labels, buttons whose clicks go to the
// row, the four hero cards) and the null-safe label write the rows share.

#include <array>
#include <string>

#include "engine/SceneObject.h"
#include "social/ClanPartyHeroes.h"

namespace widgets {
class Label;
}

namespace game {

class ClanRowParts {
public:
    ClanRowParts() = delete;

    static widgets::Label* Label(engine::SceneObject& parent, const char* name);
    // A button under the parent whose click sends the handler to the row.
    static engine::SceneObject* Button(engine::SceneObject& parent, engine::SceneObject& row, const char* name,
                                       const char* handler);
    // Four hero card objects "HeroCard0" .. "HeroCard3" (with a hero slot once
    // the hero slot class exists).
    static std::array<engine::SceneObject*, ClanPartyHeroes::kCardCount> HeroCards(engine::SceneObject& row);

    static void SetShown(engine::SceneObject* object, bool shown);

    // The labels of a clan or union list row, in the row's order.
    struct GroupRowLabels {
        widgets::Label** ranking;
        widgets::Label** name;
        widgets::Label** level;
        widgets::Label** haveCastleName;
        widgets::Label** memberCnt;
        widgets::Label** masterName;
        widgets::Label** createDay;
    };
    // Builds a list row's labels ("RankingLabel", "{group}NameLabel",
    // "{group}Level", "HaveCastleNameLabel", "MemberCntLabel",
    // "{group}MasterNameLabel", "{group}CreateDayLevel") and its join button
    // under "JoinBtnRoot", whose click sends the handler to the row.
    static engine::SceneObject* BuildGroupRow(engine::SceneObject& row, const char* group, const GroupRowLabels& labels,
                                              const char* joinHandler);
};

}  // namespace game
