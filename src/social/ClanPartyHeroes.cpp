/*
 * Turns a player's hero summary into four fixed party positions and shows them on a row's cards.
 * Read does the placing and ShowCards the display; index i means the same position in both, so a
 * gap in the party stays a gap on screen.
 */
#include "social/ClanPartyHeroes.h"

#include <string>

#include "battle/BattleManager.h"
#include "core/PendingCall.h"
#include "engine/Runtime.h"

#if __has_include("heroes/InnCharListSlot.h")
#include "heroes/InnCharListSlot.h"
#endif

namespace game {

ClanPartyHeroes::Party ClanPartyHeroes::Read(const std::string& heroSummary, const std::string& selectedHeroes) {
    Party party{};
    std::optional<std::vector<CharacterManager::Record>> heroes = CharacterManager::ReadChar4Infos(heroSummary);
    if (!heroes) return party;
    for (CharacterManager::Record& hero : *heroes) {
        if (hero == nullptr) continue;
        // The position is used directly as the card index: 2 fills the third card, while 4 or a
        // negative value is dropped. If two heroes give the same position, the later one stays.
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
#if __has_include("heroes/InnCharListSlot.h")
        // The hero card takes the record once its class offers SetData.
        if (party[i] != nullptr)
            [&]<class Slot>(Slot* slot) {
                // The check depends on the template parameter, so this compiles whether or not the
                // slot class has a fitting SetData; without one the branch is discarded and the
                // card is only shown.
                if constexpr (requires { slot->SetData(*party[i]); }) {
                    if (slot != nullptr) slot->SetData(*party[i]);
                }
            }(card->GetComponent<InnCharListSlot>());
#else
        // Until the hero card is built the card shows without its hero.
        if (party[i] != nullptr)
            card->runtime().log().Debug(std::string("InnCharListSlot::SetData") + std::string(PendingCall::kLogSuffix));
#endif
    }
}

}  // namespace game
