#pragma once
// One option-stone gauge of the special summon: a slider of 100 steps and a
// number input for how many stones of its material to use (0 to 100).

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Slider;
class TextInput;
}  // namespace widgets

namespace game {

struct MaterialItemTable;

class SummonOptionStoneGauge : public engine::Component {
public:
    static constexpr int kMaxCount = 100;

    widgets::Slider* m_Gauge = nullptr;
    widgets::TextInput* m_CurUseCntInput = nullptr;
    widgets::Label* m_InputLabel = nullptr;  // the input's text, coloured by the stock
    widgets::Label* m_StoneName = nullptr;
    int m_MITItemIndex = 0;
    int m_CurUseCnt = 0;
    MaterialItemTable* m_pMIT = nullptr;
    bool m_SummonEnable = false;

    void UpdateWindow();
    void ChangeCntSlider(float value);
    // A typed count: a whole number, clamped to 0..100, moves the slider; any other text changes nothing.
    void OnSummit(const std::string& text);
    // The chosen count fits the owned count of the material.
    bool Enough();

    static SummonOptionStoneGauge* Build(engine::SceneObject& object);

private:
    // The slider and the input report their changes to the gauge.
    void Hook();
    MaterialItemTable* Material();
};

}  // namespace game
