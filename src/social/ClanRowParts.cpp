/*
 * Creates the child objects that clan and union rows are made of and hands back pointers for the
 * row to keep. BuildGroupRow puts the smaller helpers together into a whole list row, with the
 * group name deciding what some of the labels are called.
 */
#include "social/ClanRowParts.h"

#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "text/Format.h"

#include "heroes/InnCharListSlot.h"

namespace game {

widgets::Label* ClanRowParts::Label(engine::SceneObject& parent, const char* name) {
    return parent.CreateChild(name)->AddComponent<widgets::Label>();
}

engine::SceneObject* ClanRowParts::Button(engine::SceneObject& parent, engine::SceneObject& row, const char* name,
                                          const char* handler) {
    engine::SceneObject* object = parent.CreateChild(name);
    object->AddComponent<widgets::Button>();
    // The click goes to the row object and not to the button's parent. The two differ for the join
    // button, which sits under "JoinBtnRoot" while its handler belongs to a component of the row.
    object->AddComponent<widgets::ClickMessageSender>(&row, handler);
    return object;
}

std::array<engine::SceneObject*, ClanPartyHeroes::kCardCount> ClanRowParts::HeroCards(engine::SceneObject& row) {
    std::array<engine::SceneObject*, ClanPartyHeroes::kCardCount> cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i] = row.CreateChild("HeroCard" + std::to_string(i));
        cards[i]->AddComponent<InnCharListSlot>();
    }
    return cards;
}

void ClanRowParts::SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// The seven label pointers are written through without a test, so each must point at a real field.
engine::SceneObject* ClanRowParts::BuildGroupRow(engine::SceneObject& row, const char* group,
                                                const GroupRowLabels& labels, const char* joinHandler) {
    // With the group "Clan", "{0}NameLabel" gives "ClanNameLabel". The result is a temporary
    // string, so its c_str() is valid only until the end of the statement using it.
    const auto named = [group](const char* pattern) { return text::Format(pattern, group); };
    *labels.ranking = Label(row, "RankingLabel");
    *labels.name = Label(row, named("{0}NameLabel").c_str());
    *labels.level = Label(row, named("{0}Level").c_str());
    *labels.haveCastleName = Label(row, "HaveCastleNameLabel");
    *labels.memberCnt = Label(row, "MemberCntLabel");
    *labels.masterName = Label(row, named("{0}MasterNameLabel").c_str());
    *labels.createDay = Label(row, named("{0}CreateDayLevel").c_str());
    // The button gets a parent of its own, which is returned so that the caller can show or hide
    // it as a unit.
    engine::SceneObject* joinRoot = row.CreateChild("JoinBtnRoot");
    Button(*joinRoot, row, "JoinBtn", joinHandler);
    return joinRoot;
}

}  // namespace game
