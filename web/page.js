// The page's side of the game: the arguments from its address and the browser, the saves kept
// in IndexedDB, the first tap that lets sound play, and the lines the page shows on its own.
var bricktownPage = (function () {
  var params = new URLSearchParams(window.location.search);
  var args = [];
  if (params.has('autoplay')) args.push('--autoplay');
  if (params.has('noadfill')) args.push('--no-ad-fill');
  if (params.get('seed')) args.push('--seed', params.get('seed'));
  if (params.get('step')) args.push('--step', params.get('step'));
  args.push('--locale', params.get('lang') || navigator.language || 'en-US');
  Module['arguments'] = args;
  Module['canvas'] = document.getElementById('canvas');

  function say(id, text) {
    var line = document.getElementById(id);
    if (!line) return;
    line.textContent = text;
    line.hidden = !text;
  }
  Module['setStatus'] = function (text) {
    // emscripten reports the download as "Downloading data... (got/total)".
    var m = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text || '');
    say('status', m ? 'Loading ' + Math.round(100 * m[1] / m[3]) + '%' : '');
  };

  var SAVE_DIR = '/save';
  var state = {
    kept: true,          // IndexedDB took the saves when the page opened
    syncing: false,
    again: false,        // a change came while a flush was on its way
    seen: -1,            // the newest change of the save folder already flushed, ms
    firstFrameAt: 0,     // performance.now() at the first frame drawn
    frames: 0,
    frameStarts: [],     // performance.now() of the latest frames, for the benchmarks
    flushes: 0,
    retries: 0,          // copies in a row that met a file going away
  };

  function newestChange() {
    var newest = 0;
    try {
      var dir = FS.lookupPath(SAVE_DIR).node;
      newest = dir.timestamp;
      for (var name in dir.contents) newest = Math.max(newest, dir.contents[name].timestamp);
    } catch (e) {
      return newest;
    }
    return newest;
  }

  function flush() {
    if (!state.kept) return;
    if (state.syncing) {
      state.again = true;
      return;
    }
    state.syncing = true;
    state.seen = newestChange();
    FS.syncfs(false, function (err) {
      state.syncing = false;
      state.flushes++;
      // A file the store let go of while the copy was on its way (the log, when the game
      // closes) is missed by this copy and is no reason to give up: the next copy sees it gone.
      if (err instanceof FS.ErrnoError && state.retries < 3) {
        state.retries++;
        flush();
        return;
      }
      if (err) {
        console.warn('bricktown: the saves could not be kept:', err);
        storageRefused();
        return;
      }
      state.retries = 0;
      if (state.again || newestChange() > state.seen) {
        state.again = false;
        flush();
      }
    });
  }

  function storageRefused() {
    state.kept = false;
    say('notice', 'Progress is not kept: this browser gives the page no storage.');
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir(SAVE_DIR);
    var storage = null;
    try {
      storage = window.indexedDB;
    } catch (e) {
      storage = null;
    }
    if (!storage) {
      storageRefused();
      return;
    }
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency('saves');
    FS.syncfs(true, function (err) {
      if (err) storageRefused();
      state.seen = newestChange();
      removeRunDependency('saves');
    });
  });

  // Browsers let a page make sound only after the player touched it. A browser with no sound
  // output may leave the resume pending for good: one is asked for at a time.
  var resuming = false;
  function unlockSound() {
    var audio = typeof SDL2 !== 'undefined' && SDL2.audioContext;
    if (!audio) return;
    if (audio.state !== 'suspended') {
      ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
        document.removeEventListener(type, unlockSound, true);
      });
      return;
    }
    if (resuming) return;
    resuming = true;
    audio.resume().then(unlockSound, function () {}).finally(function () {
      resuming = false;
    });
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    document.addEventListener(type, unlockSound, true);
  });
  // A resume still pending when the game closes its sound (the player left it) has nothing
  // left to resume.
  window.addEventListener('unhandledrejection', function (event) {
    var reason = event.reason;
    if (reason && reason.name === 'InvalidStateError' && /AudioContext/.test(reason.message)) {
      event.preventDefault();
    }
  });
  // The game's keys go to the canvas: it has the keyboard from the start, and a tap or click
  // on it gives it back.
  Module['canvas'].addEventListener('pointerdown', function () {
    Module['canvas'].focus();
  });
  Module['postRun'] = Module['postRun'] || [];
  Module['postRun'].push(function () {
    Module['canvas'].focus();
  });

  // The last changes go on their way when the page is put away or closed.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && newestChange() > state.seen) flush();
  });
  window.addEventListener('pagehide', function () {
    if (newestChange() > state.seen) flush();
  });

  Module['bricktown'] = {
    state: state,
    afterFrame: function () {
      var now = performance.now();
      if (!state.frames++) state.firstFrameAt = now;
      state.frameStarts.push(now);
      if (state.frameStarts.length > 2000) state.frameStarts.splice(0, 1000);
      if (state.kept && newestChange() > state.seen) flush();
    },
    closed: function () {
      flush();
      say('notice', 'Brick Town was closed. Reload the page to play again.');
    },
    failed: function (why) {
      say('notice', 'Brick Town stopped: ' + why);
    },
  };
  return Module['bricktown'];
})();
