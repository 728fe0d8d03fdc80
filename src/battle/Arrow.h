#pragma once
// One pooled projectile: every attack leaves its unit as one, melee blows
// included.  It flies from the attacker to the landing point its skill row
// chooses (or is placed there at once) and delivers the attack's hits to one
// unit, to the units near it, or to every unit it passes.  Stepped by the
// ArrowManager at the engine's fixed rate.
//
// A projectile made from a resource of the scene has that object: it is
// active while the projectile is in use and stands at its position, and its
// sound sources play at volume 0.6, muted while the sound-effect option is
// off (checked each time the projectile is enabled).  The invisible carrier
// of a missing resource has no object.

#include <cstddef>
#include <string>
#include <vector>

#include "battle/AttackData.h"
#include "battle/BattleEnums.h"
#include "engine/Math.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class Heron;

class Arrow {
public:
    // Room for every unit an area search can find: a full battle fields four
    // ally groups of four heroes and a princess against a monster group (the
    // largest of the tables holds 14), all alive at once at most.
    static constexpr std::size_t kNearUnitsRoom = 40;
    // Room for the units one piercing or multi-target shot takes.
    static constexpr std::size_t kTakenUnitsRoom = 8;
    static constexpr float kSoundVolume = 0.6f;

    // Built with the room of its lists, so firing it never allocates.
    Arrow();

    bool m_Enable = false;
    std::string m_ResourceName;
    bool m_isDie = false;
    AttackData m_pAttackData;
    ArrowState m_ArrowState = ArrowState::None;
    engine::Vector3 m_Position;  // local position under the projectile root
    engine::Vector3 m_RightDir{1, 0, 0};
    engine::Vector3 m_UpForce;
    engine::Vector3 m_vOldPos;
    float m_AddSpeed = 0;
    engine::Vector3 m_TargetPos;
    engine::Vector3 m_TargetOffset;
    engine::Vector3 m_MasterOffset;
    float m_fAttackLeftTime = 0;
    int m_iCurAttackCnt = 0;
    std::vector<Heron*> m_AlreadySendDamage;
    engine::SceneObject* m_MyObject = nullptr;          // made from the resource; none for a carrier
    std::vector<engine::AudioSource*> m_AudioSources;  // the sound sources inside it
    bool m_isFXSoundOn = true;
    bool m_StateChangeActiveOnce = false;
    // Seconds left of the fade after the last hit of a single-hit row; below 0: none.
    float m_fReleaseTime = -1;

    // Takes the object made from the resource: collects its sound sources,
    // inactive ones included, and sets their volume.
    void Attach(engine::SceneObject& _Object);
    void Enable();
    void Disable();
    // Mutes (play false) or unmutes every sound source.
    void SetFXSoundOnOff(bool _Play);
    void SetState(ArrowState _State);
    void SetArrow(const AttackData& _Data, float _FixedDeltaTime);
    // One fixed-rate step.
    void Step(float _DeltaTime);

private:
    void StepMove(float _DeltaTime);
    void StepArrive(float _DeltaTime);
    void HitVolley();
    void Pierce();
    void LifeSteal(int _HitIndex);
    void Release() { Disable(); }
    void PlaceObject();

    std::vector<Heron*> m_NearUnits;  // reused by every area search
};

}  // namespace game
