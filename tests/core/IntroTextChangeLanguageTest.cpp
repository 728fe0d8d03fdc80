// The intro picture's language choice, when its object starts.

#include "core/IntroTextChangeLanguage.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "data/UserData.h"
#include "engine/Clock.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

namespace game {
namespace {

TEST(IntroTextChangeLanguageTest, ThePictureOfTheSelectedLanguageShowsWhenTheObjectStarts) {
    // Indexes 3 and -1 have no picture of their own, so the renderer must keep the sprite it
    // already had.
    const struct {
        int language;
        const char* sprite;
    } cases[] = {{0, "intro_kor"}, {1, "intro_eng"}, {2, "intro_jap"}, {3, "scene_picture"}, {-1, "scene_picture"}};
    for (const auto& c : cases) {
        // Main keeps plain pointers to objects of the runtime, which lives for one pass of the
        // loop. They are reset before each case and again at its end, so that none outlives its
        // runtime.
        Main::ResetRegistry();
        engine::ManualClock clock;
        engine::Runtime runtime(clock);
        auto* user = runtime.CreateObject("UserData")->AddComponent<UserData>();
        user->m_SelectedLanguageIndex = c.language;
        Main::m_UserData = user;
        engine::SceneObject* picture = runtime.CreateObject("IntroPicture");
        auto* renderer = picture->AddComponent<engine::Renderer>();
        renderer->spriteName = "scene_picture";
        auto* intro = picture->AddComponent<IntroTextChangeLanguage>();
        // The fields are filled in after the component is added but before the first step, which
        // is when the start uses them.
        intro->pSP = renderer;
        intro->m_Sprite_Kor = "intro_kor";
        intro->m_Sprite_Eng = "intro_eng";
        intro->m_Sprite_Jap = "intro_jap";
        EXPECT_EQ(renderer->spriteName, "scene_picture");  // nothing before the start
        clock.Advance(1.0 / 30);
        runtime.Step();
        EXPECT_EQ(renderer->spriteName, c.sprite) << c.language;
        // For every row except language 1, choosing again on a later frame would now show
        // "intro_eng".
        user->m_SelectedLanguageIndex = 1;
        runtime.Step();
        EXPECT_EQ(renderer->spriteName, c.sprite) << c.language;  // it acts once
        Main::ResetRegistry();
    }
}

}  // namespace
}  // namespace game
