/*
 * Builds the scene that counter tests derive from and gives them frame steps and readers for it.
 * The constructor hands the managers to Main through its temp_ members, registers them and runs
 * one frame, so start-up is over when a test body begins. A test then changes the user state,
 * calls Step as needed and reads label texts, notices or sound counts. The managers are reached
 * through static pointers, so fixtures existing at the same time would share them.
 */
#pragma once
// A small main scene for the player state and its counters: the hub with its UI
// registry, a UI root holding a label under every counter id, the floating
// notices, the sounds and the player state, stepped frame by frame on a manual
// clock.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Main.h"
#include "data/UserData.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "ui/RewardText.h"
#include "ui/RewardTextManager.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"

namespace game::countertest {

class CounterSceneFixture : public ::testing::Test {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;
    static constexpr int kCounterLabelIds[] = {6140, 6141, 6143, 6144, 6145, 6146, 8501, 8502, 1808, 1809};

    CounterSceneFixture() : runtime(clock) {
        Main::ResetRegistry();
        engine::SceneObject* root = runtime.CreateObject("marbletop");
        main = root->AddComponent<Main>();
        engine::SceneObject* uiRoot = root->CreateChild(Vesk_IDManager::kUIRootName);
        for (int id : kCounterLabelIds) {
            engine::SceneObject* labelObject = uiRoot->CreateChild("CounterLabel");
            labelObject->AddComponent<Vesk_ID>(id);
            labels[id] = labelObject->AddComponent<widgets::Label>();
        }
        main->temp_RewardTextManager = root->CreateChild("RewardTextManager")->AddComponent<RewardTextManager>();
        main->temp_SFXManager = root->CreateChild("SFXManager")->AddComponent<SFXManager>();
        main->temp_UserData = root->CreateChild("UserData")->AddComponent<UserData>();
        // Has to follow the temp_ assignments above and come before the next line, which uses a
        // static pointer of Main.
        main->RegisterInstances();
        Main::m_Vesk_IDManager->Init(runtime);
        Step();  // start-up
    }
    // The static pointers outlive the fixture; without the reset they would still point into the
    // destroyed scene.
    ~CounterSceneFixture() override { Main::ResetRegistry(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Time moves on first, so the frame that follows already sees the new time.
            clock.Advance(kFrameSeconds);
            runtime.Step();
        }
    }
    UserData& user() { return *Main::m_UserData; }
    std::string LabelText(int id) { return labels.at(id)->text(); }
    std::vector<std::string> NoticeTexts() const {
        std::vector<std::string> texts;
        for (RewardText* line : Main::m_RewardTextManager->m_RewardTextList)
            if (line->m_Enable) texts.push_back(line->m_MessageLabel->text());
        return texts;
    }
    std::size_t Plays(const char* clip) { return runtime.audio().PlayCount(clip); }

    engine::ManualClock clock;
    engine::Runtime runtime;
    Main* main = nullptr;
    std::map<int, widgets::Label*> labels;
};

}  // namespace game::countertest
