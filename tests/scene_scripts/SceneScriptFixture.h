#pragma once
// A runtime on a manual clock with a few named scenes, for the base scene scripts.

#include <string>

#include "engine/EngineTestFixture.h"
#include "engine/Scenes.h"

namespace game::testing {

class SceneScriptFixture : public enginetest::EngineTestFixture {
protected:
    SceneScriptFixture() {
        for (const char* name : {"MainMenu", "Loading", "Level1", "Splash"})
            runtime.scenes().Register(name, [](engine::Runtime&) {});
    }
    const std::string& ActiveScene() { return runtime.scenes().activeSceneName(); }
};

}  // namespace game::testing
