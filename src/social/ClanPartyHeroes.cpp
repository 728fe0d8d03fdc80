#include "social/ClanPartyHeroes.h"

#include "battle/BattleManager.h"

#include "heroes/InnCharListSlot.h"

namespace game {

ClanPartyHeroes::Party ClanPartyHeroes::Read(const std::string& heroSummary, const std::string& selectedHeroes) {
    Party party{};
    std::optional<std::vector<CharacterManager::Record>> heroes = CharacterManager::ReadChar4Infos(heroSummary);
    if (!heroes) return party;
    for (CharacterManager::Record& hero : *heroes) {
        if (hero == nullptr) continue;
        const int position = BattleManager::GetSelectCurCharSortIndex(hero->m_UniqueIndex, selectedHeroes);
        if (position >= 0 && position < static_cast<int>(kCardCount)) party[static_cast<std::size_t>(position)] = hero;
    }
    return party;
}

void ClanPartyHeroes::ShowCards(const Party& party, const std::array<engine::SceneObject*, kCardCount>& cards) {
    for (std::size_t i = 0; i < kCardCount; ++i) {
        engine::SceneObject* card = cards[i];
        if (card == nullptr) continue;
        card->SetActive(party[i] != nullptr);
        if (InnCharListSlot* slot = card->GetComponent<InnCharListSlot>(); slot != nullptr && party[i] != nullptr)
            slot->SetData(party[i]);
    }
}

}  // namespace game
