/*
 * Turns one object about its z axis by the clock and logs from two timers that run side by side: a
 * routine that wakes each half second and a repeating call once a second.
 */
#include "app/DemoScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace grovekeep {

namespace {

class DemoSpinner : public engine::Behaviour {
public:
    void Start() override {
        engine::Log::Info("Demo: started");
        StartRoutine(Tick());
        InvokeRepeating("Report", 1.0f, 1.0f, [this] {
            engine::Log::Info("Demo: {:.0f} s, frame {}, angle {:.0f}", engine::Time::time(),
                              engine::Time::frameCount(), transform()->localEulerAngles().z);
        });
    }
    void Update() override {
        // Set from the total time, not added up per frame, so a slow frame loses nothing: 2 s
        // gives 180 degrees.
        transform()->SetLocalEulerAngles({0, 0, engine::Time::time() * degreesPerSecond});
    }

    float degreesPerSecond = 90.0f;

private:
    engine::Routine Tick() {
        for (int i = 1;; ++i) {
            co_await engine::Seconds(0.5f);
            // Four waits of 0.5 s: a line about every 2 s.
            if (i % 4 == 0) engine::Log::Debug("Demo: tick {}", i);
        }
    }
};

}  // namespace

void BuildDemoScene(engine::Scene&) {
    auto* go = engine::GameObject::Create("Spinner");
    go->transform()->SetPosition({640, 360, 0});
    go->AddComponent<DemoSpinner>();
}

}  // namespace grovekeep
