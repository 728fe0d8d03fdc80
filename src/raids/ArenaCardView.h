#pragma once
// The card of one opponent (or of the player) on the PvP arena and the
// logbridge board: level of the master hero, battle rating, name, star row,
// the shown and hidden roots, the upgrade label and the hero model.  Both
// cards draw these alike; each adds what its mode shows besides.

#include <memory>
#include <string>

#include "data/CharInvenData.h"
#include "engine/SceneObject.h"
#include "social/FriendData.h"

namespace widgets {
class Label;
}

namespace engine {
class Component;
}

namespace game {

class CharStarController;

class ArenaCardView {
public:
    widgets::Label* m_BattleRatingLabel = nullptr;
    widgets::Label* m_LevelLabel = nullptr;
    widgets::Label* m_CharNameLabel = nullptr;
    widgets::Label* m_UpgradeCntLabel = nullptr;
    CharStarController* m_CharStarController = nullptr;  // absent while the star row is not built
    engine::SceneObject* m_ShowRoot = nullptr;
    engine::SceneObject* m_HideRoot = nullptr;
    engine::SceneObject* m_ChangeBtn = nullptr;
    engine::SceneObject* m_ModelHolder = nullptr;

    // Builds the card's parts under its object; the attack button sends the
    // handler to the card component.
    void Build(engine::SceneObject& card, const char* attackHandler);
    // Level, "BP.{0}", name, stars, roots and the upgrade label.
    void Draw(const engine::Component& owner, const FriendData& user, const CharInvenData& master);
    // Replaces the model under the holder with the named one ("Ch10_Gray" when
    // no resource has that name): its parts on the UI layer, itself on the holder's layer.
    void ShowModel(const std::string& modelName);
    // The model name of the hero's row (empty without a row).
    static std::string ModelNameOf(const CharInvenData& hero);
    // Opens the hero card popup for the master hero.
    static void OpenHeroCard(const CharInvenData& master);
};

}  // namespace game
