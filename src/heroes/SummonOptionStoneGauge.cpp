/*
 * Keeps a slider and a number input agreeing on one count from 0 to 100. A typed number does not
 * store the count; it moves the slider, whose change callback stores it and refreshes the input
 * and the label colour. The chosen count is then checked against the owned count of one material
 * row.
 */
#include "heroes/SummonOptionStoneGauge.h"

#include <algorithm>
#include <cmath>

#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/TextInput.h"

namespace game {

void SummonOptionStoneGauge::Hook() {
    if (m_Gauge) {
        m_Gauge->SetNumberOfSteps(kMaxCount);
        m_Gauge->SetValue(0.0f);  // the slider starts where the count does
        // Subscribed after the starting value is set, so the setup does not run ChangeCntSlider
        // and turn m_SummonEnable on.
        m_Gauge->AddOnChange([this](float value) { ChangeCntSlider(value); });
    }
    if (m_CurUseCntInput) m_CurUseCntInput->AddOnChange([this](const std::string& text) { OnSummit(text); });
}

// Looked up on first need and kept; a failed lookup is tried again on the next call.
MaterialItemTable* SummonOptionStoneGauge::Material() {
    if (m_pMIT == nullptr && Main::m_GameTableManager) m_pMIT = Main::m_GameTableManager->Find_MIT_Table(m_MITItemIndex);
    return m_pMIT;
}

bool SummonOptionStoneGauge::Enough() {
    const MaterialItemTable* row = Material();
    return row == nullptr || row->m_CurCnt >= m_CurUseCnt;
}

void SummonOptionStoneGauge::UpdateWindow() {
    if (m_CurUseCntInput && m_CurUseCntInput->value() != std::to_string(m_CurUseCnt))
        m_CurUseCntInput->SetValue(text::Format("{0}", m_CurUseCnt));
    if (Material() == nullptr) return;
    const bool enough = Enough();
    // This can just clear the flag; ChangeCntSlider raises it before calling here.
    if (!enough) m_SummonEnable = false;
    if (m_InputLabel) m_InputLabel->SetColor(enough ? engine::Color::Black() : engine::Color(1, 0, 0, 1));
}

void SummonOptionStoneGauge::ChangeCntSlider(float value) {
    m_SummonEnable = true;
    const float scaled = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) * kMaxCount : 0.0f;
    // The small addition absorbs float error before truncation: 28.99999 gives 29, while 28.9
    // stays 28.
    m_CurUseCnt = static_cast<int>(std::trunc(scaled + 1e-4f));
    UpdateWindow();
}

void SummonOptionStoneGauge::OnSummit(const std::string& text) {
    int typed = 0;
    if (!CellParsers::ParseInt(text, typed)) return;
    typed = std::clamp(typed, 0, kMaxCount);
    // Ends the round trip when the input is rewritten with the count already stored.
    if (typed == m_CurUseCnt) return;
    if (m_Gauge) m_Gauge->SetValue(static_cast<float>(typed) * (1.0f / kMaxCount));
}

SummonOptionStoneGauge* SummonOptionStoneGauge::Build(engine::SceneObject& object) {
    auto* gauge = object.AddComponent<SummonOptionStoneGauge>();
    gauge->m_Gauge = object.CreateChild("Gauge")->AddComponent<widgets::Slider>();
    engine::SceneObject* input = object.CreateChild("CountInput");
    gauge->m_CurUseCntInput = input->AddComponent<widgets::TextInput>();
    gauge->m_InputLabel = input->AddComponent<widgets::Label>();
    gauge->m_StoneName = object.CreateChild("StoneName")->AddComponent<widgets::Label>();
    gauge->Hook();
    return gauge;
}

}  // namespace game
