#pragma once
// The stat card of one hero: level, attack, HP and death on the battle screen,
// and on the result windows the experience the run brought, eased in over 3 s
// with a level-up banner for every level passed.

#include <optional>
#include <string>

#include "data/CharacterManager.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Slider;
class Sprite;
}  // namespace widgets

namespace game {

class Heron;

enum class InGameCharStatOpenType : int {
    Stage = 0,
    ResultWindow = 1,
};

class InGameCharStat : public engine::Component {
public:
    static constexpr float kExpDelaySeconds = 1.0f;
    static constexpr float kExpEaseSeconds = 3.0f;
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kLevelUpShowSeconds = 1.0f;

    // Builds the card's widgets on the object and the card itself; the option
    // label only where the layout has one.
    static InGameCharStat* Build(engine::SceneObject& cardObject, bool withOptionLabel);

    void Init(Heron* _Unit, InGameCharStatOpenType _Type);
    // The gained experience pops up ("+n", or "Max" at the level cap).
    void ShowGetExp(int _Exp);
    void ShowLevelUp();
    void disapear();
    void Update() override;
    void OnDisable() override;

    // "[22ff22]{0:N0}%[-]" of a quarter of the hero's option values whose buff
    // rows exist; empty for a hero without option values.
    static std::string OptionText(Heron& _Unit);
    // The option share in percent, or nothing when the hero carries no option value.
    static std::optional<int> OptionShare(Heron& _Unit);

    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Sprite* m_FaceSprite = nullptr;
    widgets::Label* m_LevelLabel = nullptr;
    widgets::Label* m_AtkLabel = nullptr;
    widgets::Label* m_HPLabel = nullptr;
    widgets::Slider* m_HpBar = nullptr;
    widgets::Slider* m_ExpBar = nullptr;
    engine::SceneObject* m_DieRoot = nullptr;
    Heron* m_pMasterHeron = nullptr;
    float m_DisplayExp = 0;
    int m_DisplayLevel = 0;
    engine::SceneObject* m_LevelUpPanel = nullptr;
    InGameCharStatOpenType m_OpenType = InGameCharStatOpenType::Stage;
    float m_ExpUpdateDelayTime = kExpDelaySeconds;
    float p_lifetime = 0;
    float m_fExpChangeTime = 1;
    widgets::Label* m_GetExpValueLabel = nullptr;
    widgets::Label* m_EnchantOptionLabel = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("disapear", &InGameCharStat::disapear))

private:
    void UpdateStageType();
    void UpdateResultWindowType();
    // The level span of a shown experience: the table is searched again only
    // when the experience leaves the span, and anew after every Init, once the
    // result window has closed and once the card was hidden.
    const CharacterManager::LevelSpan& DisplaySpan(int exp);
    void SetExpBar(float exp);
    // SetExpBar, unless the bar still holds what it was given for the same
    // whole exp (each reading searches the level table).
    void FollowExpBar(float exp);

    int m_ExpBarExp = 0;        // the whole exp the bar was last given
    float m_ExpBarValue = -1;   // and the value it then took (a bar never holds -1)
    CharacterManager::LevelSpan m_DisplaySpan;
};

}  // namespace game
