#pragma once
// The holder of a 3D model shown inside a UI view (dress window, equipment
// slot, hero cards, PvP and logbridge slots).  Init collects the renderers of
// the model placed below it, which can then be shown normally (white "_Color")
// or as a black silhouette.  On an NPC picture it plays one of three idle
// states at random whenever it is shown.

#include <vector>

#include "engine/Component.h"
#include "widgets/ComponentRef.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine

namespace game {

class InGUICharSortingController : public engine::Component {
public:
    static constexpr int kIdleStateCount = 3;

    std::vector<widgets::ComponentRef<engine::Renderer>> m_pSkinnedMeshRenderer;
    bool m_isStop = false;
    bool bForNPC = false;
    engine::Animator* m_NPCAnimator = nullptr;
    bool m_NPCAniChange = false;
    // Kept with the object; no behaviour reads them.
    int m_CharMinSortOrder = 0;
    std::vector<int> m_pSpriteRendererDefaultSortingOrder;
    std::vector<float> m_pSpriteRendererLastZ;
    std::vector<engine::Material*> m_pDefaultMaterial;

    // Clears the stop flag, notes the sorting order of the nearest UI panel
    // among the parents plus 1, and collects every renderer on the object and
    // its descendants, inactive ones included.  Call it again after placing a
    // new model.
    void Init();
    void Stop() { m_isStop = true; }
    // The normal look: "_Color" white on every collected renderer.
    void ResetMaterial();
    // A black silhouette; the material is not used.
    void ChangeMaterial(engine::Material* _Material);

    void Start() override;
    void OnEnable() override;

private:
    void SetColor(bool white);
};

}  // namespace game
