#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "tests/helpers/FontDevice.h"

namespace bt {

// Walks the real scenes, headless but with the real fonts, in each language and on the default
// window and a landscape one, and reports every label that does not fit.
class ScreenWalk : public ::testing::Test {
  protected:
    struct Shape {
        Vec2 screen;
        int minPixels;  // the smallest text drawn; held at the default window only
    };
    static constexpr Shape kShapes[]{{{540, 960}, 14}, {{1200, 600}, 1}};
    static constexpr const char* kLanguages[]{"Chinese", "English", "Arabic"};  // by value

    ~ScreenWalk() override {
        app.reset();
        LocalizationManager::Reset();
    }
    void SetUp() override {
        if (!FontDevice(Vec2{1, 1}).HasFonts()) GTEST_SKIP() << "no Noto fonts";
    }

    // A fresh store in `language` (a Language value) with the tutorial done, filled by `prefs`.
    template <class Prefs>
    void Start(int scene, int language, const Shape& shape, Prefs prefs) {
        app.reset();
        LocalizationManager::Reset();
        services.reset();
        store = PrefStore::InMemory();
        services = std::make_unique<Services>(*store, clock);
        PlayerPrefs::SetInt("CurrentLanguage", language);
        PlayerPrefs::SetInt("Novice", 1);
        prefs();
        auto owned = std::make_unique<FontBackend>(shape.screen);
        backend = owned.get();
        minPixels = shape.minPixels;
        where = std::string(kLanguages[language]) + " at " +
                std::to_string(static_cast<int>(shape.screen.x)) + "x" +
                std::to_string(static_cast<int>(shape.screen.y));
        app = std::make_unique<GameApp>(std::move(owned), 1);
        app->Start(scene);
        Seconds(0.1f);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) app->engine().Frame(1.0f / 60);
    }
    // The object at `path`, names joined by '/', each one inside the one before.
    [[nodiscard]] GameObject& Find(const std::string& path) const {
        size_t cut = path.find('/');
        GameObject* o = app->engine().scenes().activeScene().Find(path.substr(0, cut));
        while (o && cut != std::string::npos) {
            size_t next = path.find('/', cut + 1);
            o = o->FindDescendant(path.substr(cut + 1, next - cut - 1));
            cut = next;
        }
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Presses the button at `path` and lets what it opens come up.
    void Press(const std::string& path) {
        auto* button = Find(path).GetComponent<Button>();
        ASSERT_TRUE(button) << path;
        button->Press();
        Seconds(0.7f);
    }
    // Every label now on screen fits.
    void Check(const std::string& screen) {
        for (const std::string& fault :
             LabelFaults(app->engine().scenes().activeScene(), backend->device(), minPixels))
            ADD_FAILURE() << screen << ", " << where << ": " << fault;
    }

    std::unique_ptr<PrefStore> store;
    FakeClock clock;
    std::unique_ptr<Services> services;
    std::unique_ptr<GameApp> app;
    FontBackend* backend = nullptr;
    int minPixels = 1;
    std::string where;
};

}  // namespace bt
