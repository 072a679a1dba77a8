/*
 * Turns the command line into one run of the game. The flags are parsed first, then the data
 * folder, save folder and screen size are checked, and only then does control pass to the scenario
 * driver or the window run, whose result becomes the exit code. Bad usage ends with 2, while a
 * missing data folder, a missing home or an exception caught from the run ends with 1, each with a
 * message on stderr.
 */
#include "app/Launcher.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/DataDir.h"
#include "app/WindowRun.h"
#include "app/driver/ScenarioDriver.h"
#include "level/PlayerKind.h"
#include "platform/assets/Assets.h"
#include "platform/backend/sdl/SdlVideoDriver.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"

namespace bt {

namespace {

std::optional<Vec2> ParseSize(const std::string& text) {
    int w = 0;
    int h = 0;
    char x = 0;
    char extra = 0;
    // The fourth conversion is there to catch trailing text: "1080x1920" fills three fields and
    // passes, "1080x1920p" fills four and "1080" only one, so both are refused. Each side must lie
    // in 1 to 16384.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w <= 0 ||
        h <= 0 || w > 16384 || h > 16384)
        return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

int RunLauncher(int argc, char** argv) {
    CLI::App cli{"Brick Town: break numbered bricks, then run a little food town.", "bricktown"};
    cli.set_version_flag("--version", std::string("bricktown ") + BT_VERSION);
    bool fullscreen = false;
    bool windowed = false;
    bool headless = false;
    std::optional<std::string> autoplay;
    bool noAdFill = false;
    std::optional<std::string> dataDir;
    std::string script;
    std::optional<std::string> size;
    std::string locale = "en-US";
    std::optional<uint64_t> seed;
    int scene = SceneIndex::kLoad;
    auto* full = cli.add_flag("--fullscreen", fullscreen, "start in desktop fullscreen");
    cli.add_flag("--windowed", windowed, "start in a window (the default)")->excludes(full);
    cli.add_option("--data-dir", dataDir,
                   "where the saves live (default $XDG_DATA_HOME/bricktown)");
    cli.add_option("--seed", seed, "seed of the random source");
    cli.add_option("--scene", scene, "start in scene N (0 loading, 1 town, 2 level)")
        ->check(CLI::Range(SceneIndex::kLoad, SceneIndex::kLast));
    // The value may be left out; one that is given must be auto or person, or parsing fails.
    // Without the flag the optional stays empty.
    cli.add_option("--autoplay", autoplay,
                   "a built-in player plays the levels: auto (the default) or person")
        ->expected(0, 1)
        ->default_str("auto")
        ->check(CLI::IsMember({"auto", "person"}));
    cli.add_flag("--no-ad-fill", noAdFill, "the ad network has no ads to show (try a no-fill)");
    auto* head = cli.add_flag("--headless", headless, "no window: run a scenario script");
    // The parser enforces one direction only: --script without --headless is a parse error, while
    // --headless without --script is caught after parsing.
    cli.add_option("--script", script, "the scenario script to run (with --headless)")->needs(head);
    cli.add_option(
        "--size", size,
        "screen size in pixels, WxH (headless, default 1080x1920) or window size (default: "
        "the largest portrait window that fits the screen)");
    cli.add_option("--locale", locale, "headless device culture: en-US, zh-CN or invariant")
        ->needs(head)
        ->check(CLI::IsMember({"en-US", "zh-CN", "invariant"}));
    // CLI11 reports help and version requests by throwing types derived from ParseError, so their
    // handlers must stand before the general one, or --help would end as an error with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << cli.version() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "bricktown: " << e.what()
                  << "\nTry 'bricktown --help' for more information.\n";
        return 2;
    }

    // Without its data the game would start to a blank window or die on its first level.
    if (std::error_code ec; !std::filesystem::is_directory(Assets::root(), ec)) {
        std::cerr << "bricktown: the game's data folder " << Assets::root()
                  << " is missing; reinstall the game\n";
        return 1;
    }
    // An empty folder would quietly be the real saves, the very thing a test run keeps away from.
    if (dataDir && dataDir->empty()) {
        std::cerr << "bricktown: --data-dir needs a directory\n";
        return 2;
    }
    // A window with no size asked for fits the screen it opens on.
    std::optional<Vec2> screen = size || headless ? ParseSize(size.value_or("1080x1920")) : Vec2{};
    // Empty only when ParseSize refused the text. A window run without --size holds a default
    // Vec2, which counts as a value and passes.
    if (!screen) {
        std::cerr << "bricktown: --size wants WxH, like 1080x1920\n";
        return 2;
    }
    try {
        if (headless) {
            if (script.empty()) {
                std::cerr << "bricktown: --headless needs --script FILE\n";
                return 2;
            }
            // The seed falls back to a fixed 1 here, whereas a window run without --seed draws one
            // from random_device.
            ScenarioDriver::Options options{script, std::nullopt, seed.value_or(1), *screen,
                                            locale};
            if (dataDir) options.dataDir = *dataDir;
            return ScenarioDriver(std::move(options)).Run();
        }
        // Looked up only after the headless branch has returned, so a scenario run does not fail
        // for want of a home directory.
        std::optional<std::filesystem::path> saves =
            dataDir ? std::optional<std::filesystem::path>(*dataDir) : DefaultDataDir();
        if (!saves) {
            std::cerr << "bricktown: no home directory to keep the saves in ($HOME is not an "
                         "absolute path and the user has none); give one with --data-dir DIR\n";
            return 1;
        }
        // The values go in by position, so their order must match the fields of WindowOptions.
        // Without --autoplay the player kind is nullopt and RunWindow creates no player;
        // --no-ad-fill is inverted because the option says whether ads are filled.
        WindowOptions options{*saves,
                              seed.value_or(std::random_device{}()),
                              fullscreen,
                              scene,
                              autoplay ? PlayerKindNamed(*autoplay) : std::nullopt,
                              static_cast<int>(screen->x),
                              static_cast<int>(screen->y),
                              !noAdFill};
        return RunWindow(options);
    } catch (const SdlNoDisplay& e) {
        std::cerr << "bricktown: no display to show the game on (" << e.what()
                  << "); play it under Xvfb with \"xvfb-run -a " << argv[0]
                  << "\" or headless with \"" << argv[0] << " --headless --script FILE\"\n";
        return 1;
    } catch (const PrefStore::LeftUntouched& e) {
        std::cerr << "bricktown: " << e.what()
                  << "; move it away, or keep other saves with --data-dir DIR\n";
        return 1;
    } catch (const std::exception& e) {
        // Other standard exceptions from either kind of run end as one line and exit code 1
        // instead of terminating the process.
        std::cerr << "bricktown: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace bt
