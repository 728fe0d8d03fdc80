#include "social/ClanRowParts.h"

#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"

#include "heroes/InnCharListSlot.h"

namespace game {

widgets::Label* ClanRowParts::Label(engine::SceneObject& parent, const char* name) {
    return parent.CreateChild(name)->AddComponent<widgets::Label>();
}

engine::SceneObject* ClanRowParts::Button(engine::SceneObject& parent, engine::SceneObject& row, const char* name,
                                          const char* handler) {
    engine::SceneObject* object = parent.CreateChild(name);
    object->AddComponent<widgets::Button>();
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

}  // namespace game
