#pragma once

namespace bt {

// The browser build: the game on the page's canvas, its saves in /save (the page keeps that
// folder in IndexedDB), one frame per animation frame of the page. Returns at once; the page's
// main loop goes on after. Arguments, from the page's address and the browser:
//   --autoplay        the built-in player plays the levels
//   --seed N          the random seed (default: a fresh one)
//   --locale TAG      the browser's language: the first run's language and the date culture
//   --no-ad-fill      the ad network has no ads to give
//   --step S          every frame is S seconds of game time (up to 0.1), however long it took:
//                     the benchmarks' fast, repeatable play
// An argument it does not know is said on the console and left alone.
void StartWebRun(int argc, char** argv);

}  // namespace bt
