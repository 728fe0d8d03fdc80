/*
 * Registers the logo scene and loads it, after which the runtime calls Build to create the one
 * animated object. Build settles the clip's timing before it starts the clip, because the end
 * event in that timing is what moves the client on to the main scene.
 */
#include "core/LogoScene.h"

#include <algorithm>
#include <string>

#include "core/LogoAniEvent.h"
#include "core/RoadLog.h"
#include "engine/Animator.h"
#include "engine/ClipTimings.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "text/ToText.h"

namespace game {

namespace {
constexpr const char* kEndEvent = "EndLogoAniEvent";
}

void LogoScene::Register(engine::Runtime& runtime) { runtime.scenes().Register(kSceneName, &LogoScene::Build); }

void LogoScene::Start(engine::Runtime& runtime) {
    Register(runtime);
    runtime.log().Debug(RoadLog::SceneLine(kSceneName));
    runtime.scenes().LoadScene(kSceneName);
}

void LogoScene::Build(engine::Runtime& runtime) {
    EnsureClipTiming(runtime);
    engine::SceneObject* logo = runtime.CreateObject(kObjectName);
    logo->AddComponent<LogoAniEvent>();
    auto* animation = logo->AddComponent<engine::Animator>();
    animation->SetModel(kModel);
    animation->Play(kClip);
}

void LogoScene::EnsureClipTiming(engine::Runtime& runtime) {
    engine::ClipTimings& timings = runtime.clipTimings();
    if (const engine::ClipTiming* clip = timings.Find(kModel, kClip)) {
        const bool ends = std::any_of(clip->events.begin(), clip->events.end(),
                                      [](const engine::ClipEvent& event) { return event.name == kEndEvent; });
        // A looping clip is refused even when it has the event, and gets the default entry below.
        if (ends && !clip->loop) return;
    }
    runtime.log().Warning(std::string("clip timings: ") + kModel + "|" + kClip + " has no " + kEndEvent +
                          "; the logo plays " + text::ToString(kDefaultSeconds) + " s");
    // The event sits at the clip's full length, 2.0 s of 2.0 s, so the whole clip plays first.
    timings.Set(kModel, engine::ClipTiming{kClip, kDefaultSeconds, false, {{kEndEvent, kDefaultSeconds}}});
}

}  // namespace game
