// The page around Pup Care: checks that the browser can run it, shows the loading bar while
// the program and its resources arrive, reads the saved game from the browser's storage, then
// starts the program (pupcare.js + pupcare.wasm, built from the same sources as the desktop
// game) and passes it what only a page sees: the browser's back button, the first touch that
// lets sound play, full screen.
//
//   index.html                         the game; the saved game lives in IndexedDB
//   index.html?scene=Scene_Spa         start on another screen (QA)
//   index.html?trace                   write the game's trace to the console (QA, tests)
//   index.html?touch-areas             box every place a touch would act on (QA)
//   index.html?script=demo/spa.txt     play a script on the virtual clock with a fresh saved
//                                      game: one console message per trace line, and the title
//                                      becomes "pupcare: done" (or "pupcare: error …") at the end
//   index.html?check-music=m_bg.mp3    QA: how the music loops as this browser decodes it
//   index.html?script=…&time-frames    the benchmark: every frame drawn and timed
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const scriptUrl = params.get('script');
  const scene = params.get('scene');
  const musicCheck = params.get('check-music');
  const qaRun = Boolean(scriptUrl || musicCheck);  // no full screen, history entry or offline copy
  const savedGameDir = '/save';
  const resourceDir = '/resources';

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = loading.querySelector('.bar');
  const fill = loading.querySelector('.fill');

  // What tests and the benchmark read: the page's state, timings, saves persisted.
  const page = {
    started: performance.now(),
    firstFrameAt: null,
    savesPersisted: 0,
    persisting: false,
    problem: null,
  };
  window.pupcare = page;

  function showProblem(kind, detail) {
    const texts = {
      wasm: 'This browser cannot run Pup Care: it needs WebAssembly. Please open the game in an up-to-date browser.',
      webgl: 'This browser cannot draw Pup Care: it needs WebGL, which is missing or switched off. ' +
        'Please try another browser, or turn on hardware acceleration in this one.',
      start: 'Pup Care could not start in this browser. Please try another browser, or turn on ' +
        'hardware acceleration in this one.',
      crash: 'Something went wrong and Pup Care stopped. Reloading the page starts it again; ' +
        'the saved coins and presents are kept.',
    };
    page.problem = kind;
    loading.hidden = true;
    const box = document.getElementById('problem');
    box.querySelector('.message').textContent = texts[kind];
    box.hidden = false;
    if (detail) console.error('pupcare:', detail);
  }

  function browserCanPlay() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      showProblem('wasm');
      return false;
    }
    const probe = document.createElement('canvas');
    if (!probe.getContext('webgl')) {
      showProblem('webgl');
      return false;
    }
    return true;
  }

  // ---- loading bar: the program and the resources, by bytes ----------------------------
  const progress = { wasm: [0, 0], data: [0, 0] };
  function showProgress() {
    const done = progress.wasm[0] + progress.data[0];
    const total = progress.wasm[1] + progress.data[1];
    bar.classList.toggle('waiting', total === 0);
    if (total > 0) {
      const percent = Math.min(100, Math.round((100 * done) / total));
      fill.style.width = percent + '%';
      bar.setAttribute('aria-valuenow', String(percent));
    }
  }

  // The program itself, fetched with its progress counted, then compiled as it streams in.
  async function fetchProgram(imports) {
    const response = await fetch('pupcare.wasm', { credentials: 'same-origin' });
    if (!response.ok) throw new Error('pupcare.wasm: ' + response.status);
    progress.wasm[1] = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const parts = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      progress.wasm[0] += value.length;
      if (progress.wasm[1] < progress.wasm[0]) progress.wasm[1] = progress.wasm[0];
      showProgress();
    }
    const bytes = await new Blob(parts).arrayBuffer();
    return WebAssembly.instantiate(bytes, imports);
  }

  // ---- the saved game: IndexedDB behind the folder the program keeps it in ----------------
  let persistAgain = false;
  function persistSavedGame() {
    if (page.persisting) {
      persistAgain = true;  // one more copy once this one is done, with everything saved by then
      return;
    }
    page.persisting = true;
    Module.FS.syncfs(false, (error) => {
      page.persisting = false;
      if (error) console.warn('pupcare: the saved game could not be stored in this browser:', error);
      else page.savesPersisted += 1;
      if (persistAgain) {
        persistAgain = false;
        persistSavedGame();
      }
    });
  }

  function prepareFiles() {
    const FS = Module.FS;
    if (musicCheck) return;
    if (scriptUrl) {
      // A scripted run gets the script as a file and a fresh, unsaved game.
      FS.mkdir('/run');
      Module.addRunDependency('script');
      fetch(scriptUrl)
        .then((r) => (r.ok ? r.text() : Promise.reject(new Error(r.status + ' ' + r.statusText))))
        .then((text) => {
          FS.writeFile('/run/script.txt', text);
          Module.removeRunDependency('script');
        })
        .catch((error) => {
          document.title = 'pupcare: error cannot load script ' + scriptUrl + ': ' + error.message;
        });
      return;
    }
    FS.mkdir(savedGameDir);
    FS.mount(FS.filesystems.IDBFS, {}, savedGameDir);
    Module.addRunDependency('saved-game');
    FS.syncfs(true, (error) => {
      if (error) console.warn('pupcare: the saved game could not be read from this browser:', error);
      Module.removeRunDependency('saved-game');
    });
  }

  function programArguments() {
    if (musicCheck) return ['--check-music', resourceDir + '/' + musicCheck];
    const args = ['--resources', resourceDir];
    if (scriptUrl) args.push('--headless', '--script', '/run/script.txt', '--data-dir', '/run/save');
    if (scriptUrl && params.has('time-frames')) args.push('--time-frames');  // the benchmark
    else args.push('--data-dir', savedGameDir);
    if (!scriptUrl && params.has('trace')) args.push('--trace', '/dev/stdout');  // QA: the trace in the console
    if (params.has('touch-areas')) args.push('--show-touch-areas');  // QA: what a touch would hit
    if (scene) args.push('--scene', scene);
    return args;
  }

  // ---- what only the page sees -------------------------------------------------------------
  function firstFrameShown() {
    page.firstFrameAt = performance.now();
    performance.mark('pupcare-first-frame');
    loading.hidden = true;
    canvas.focus();
    registerOfflineCopy();
  }

  function gameEnded() {
    const ended = document.getElementById('ended');
    ended.hidden = false;
    ended.querySelector('.again').addEventListener('click', () => location.reload());
  }

  // Sound may only start after a touch, a click or a key; SDL's audio context then resumes.
  function resumeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume().catch(() => {});
  }

  let askedFullScreen = false;
  function goFullScreen() {
    if (askedFullScreen || qaRun) return;
    askedFullScreen = true;
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
  }

  // The browser's back button or gesture is the game's back key, as on a phone: a history
  // entry of our own is put back after each touch, so one back press reaches the game and a
  // second one, without touching in between, still leaves the page.
  let backGuarded = false;
  function guardBack() {
    if (backGuarded || qaRun) return;
    history.pushState({ pupcare: 'back' }, '');
    backGuarded = true;
  }
  window.addEventListener('popstate', () => {
    if (!backGuarded) return;
    backGuarded = false;
    if (Module._pupcare_back_key) Module._pupcare_back_key();
  });

  function onGesture() {
    resumeSound();
    goFullScreen();
    guardBack();
  }
  for (const type of ['pointerup', 'touchend', 'keyup']) window.addEventListener(type, onGesture, true);
  window.addEventListener('contextmenu', (e) => e.preventDefault());

  // A copy of every file for playing offline, once the game is running (so that its downloads
  // come from the browser's cache, not the network a second time).
  function registerOfflineCopy() {
    if (!('serviceWorker' in navigator) || qaRun) return;
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('pupcare: no offline copy:', error);
    });
  }

  // ---- start -------------------------------------------------------------------------------
  if (!browserCanPlay()) return;
  showProgress();

  window.Module = {
    canvas,
    arguments: programArguments(),
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    preRun: [prepareFiles],
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        progress.data = [Number(m[1]), Number(m[2])];
        showProgress();
      }
    },
    instantiateWasm: (imports, ready) => {
      fetchProgram(imports)
        .then((result) => ready(result.instance, result.module))
        .catch((error) => showProblem('crash', error));
      return {};
    },
    onAbort: (what) => showProblem('crash', what),
    pupcarePage: { persistSavedGame, firstFrameShown, gameEnded, cannotStart: () => showProblem('start') },
  };

  const program = document.createElement('script');
  program.src = 'pupcare.js';
  program.onerror = () => showProblem('crash', 'pupcare.js could not be loaded');
  document.body.appendChild(program);
})();
