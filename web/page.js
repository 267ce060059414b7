// The page around the game: loading, the assets that come after the first frame, the record's
// folder in IndexedDB, one game per browser (a second tab says so), full screen and sound from
// the first tap, the page's hide and close events, and the service worker. The game itself
// (pocket38.js) reads `Module` from here.
'use strict';

(function () {
  const lang = (navigator.language || 'en').toLowerCase();
  const zh = lang.startsWith('zh');
  const traditional = zh && /(tw|hk|mo|hant)/.test(lang);
  const TEXT = {
    en: {
      loading: 'Loading…',
      turn: 'Turn your phone sideways to play',
      otherTab: 'Pocket 38 is already open in another tab. Close this one, or close the other and reload.',
      noData: 'The game could not be loaded. Check your connection and reload.',
      crashed: 'The game stopped unexpectedly. Reload to go on: your last save is kept.',
      memoryOnly: 'This browser is not letting the game save (private browsing?): your progress lasts only until this page is closed.',
      storageFull: 'The browser\'s storage for this site is full: the game cannot save until space is freed.',
      reload: 'Reload',
      ended: 'Thanks for playing Pocket 38! Your progress is saved.',
    },
    zh: {
      loading: '加载中…',
      turn: '请横置手机进行游戏',
      otherTab: 'Pocket 38 已在另一个标签页中打开。请关闭此页，或关闭另一页后重新加载。',
      noData: '游戏无法加载。请检查网络连接后重新加载。',
      crashed: '游戏意外停止。重新加载即可继续：最后一次存档仍然保留。',
      memoryOnly: '此浏览器不允许游戏存档（无痕模式？）：关闭此页后进度将不会保留。',
      storageFull: '此网站的浏览器存储空间已满：释放空间前游戏无法存档。',
      reload: '重新加载',
      ended: '感谢游玩 Pocket 38！进度已保存。',
    },
    tw: {
      loading: '載入中…',
      turn: '請橫置手機進行遊戲',
      otherTab: 'Pocket 38 已在另一個分頁中開啟。請關閉此頁，或關閉另一頁後重新載入。',
      noData: '遊戲無法載入。請檢查網路連線後重新載入。',
      crashed: '遊戲意外停止。重新載入即可繼續：最後一次存檔仍然保留。',
      memoryOnly: '此瀏覽器不允許遊戲存檔（無痕模式？）：關閉此頁後進度將不會保留。',
      storageFull: '此網站的瀏覽器儲存空間已滿：釋放空間前遊戲無法存檔。',
      reload: '重新載入',
      ended: '感謝遊玩 Pocket 38！進度已儲存。',
    },
  }[traditional ? 'tw' : zh ? 'zh' : 'en'];

  const $ = (id) => document.getElementById(id);
  $('loading-text').textContent = TEXT.loading;
  $('turn-text').textContent = TEXT.turn;
  $('fatal-reload').textContent = TEXT.reload;
  $('fatal-reload').addEventListener('click', () => location.reload());

  // The record lives in this folder, copied to IndexedDB after every save.
  const DATA_DIR = '/p38';
  let fatalShown = false;
  function fatal(text, detail) {
    if (fatalShown) return;
    fatalShown = true;
    if (detail) console.error('pocket38:', detail);
    $('loading').hidden = true;
    $('fatal-text').textContent = text;
    $('fatal').hidden = false;
  }
  // A notice over the top bar fades after a while: it says its piece without hiding the
  // game's own buttons for the whole session.
  let noticeTimer = 0;
  function notice(text) {
    const n = $('notice');
    n.textContent = text;
    n.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { n.hidden = true; }, 12000);
  }

  // ---- The record in IndexedDB ----
  // state: 'ok', 'unavailable' (never opened: the session is memory-only) or 'full'.
  const storage = { state: 'ok', reason: '', syncing: false, again: false, failed: false };

  function persist() {
    if (storage.state === 'unavailable') return;
    // One copy at a time: a save during a copy is copied again once it ends.
    if (storage.syncing) {
      storage.again = true;
      return;
    }
    storage.syncing = true;
    Module.FS.syncfs(false, (err) => {
      storage.syncing = false;
      if (err) {
        storage.failed = true;
        storage.state = 'full';
        console.error('pocket38: the copy to IndexedDB failed:', err);
        notice(TEXT.storageFull);
      } else {
        console.log('pocket38: IndexedDB: saved');
        storage.failed = false;
        if (storage.state === 'full') {
          storage.state = 'ok';
          $('notice').hidden = true;
        }
      }
      if (storage.again) {
        storage.again = false;
        persist();
      }
    });
  }

  function mountRecord() {
    const FS = Module.FS;
    FS.mkdir(DATA_DIR);
    let idb = null;
    try {
      idb = typeof indexedDB !== 'undefined' ? indexedDB : null;
    } catch (e) {
      idb = null;  // some browsers throw on the mere access in private windows
    }
    if (!idb) {
      storage.state = 'unavailable';
      storage.reason = 'IndexedDB is not available';
      return;
    }
    FS.mount(Module.IDBFS, {}, DATA_DIR);
    Module.addRunDependency('p38-record');
    Module.FS.syncfs(true, (err) => {
      if (err) {
        // Unusable: the game gets a memory-only store and says so (below, once it runs).
        storage.state = 'unavailable';
        storage.reason = 'IndexedDB refused to open: ' + err;
        try {
          FS.unmount(DATA_DIR);
        } catch (e) {}
      }
      Module.removeRunDependency('p38-record');
    });
  }

  // ---- One game per browser ----
  function holdTheGameLock() {
    if (!navigator.locks || !navigator.locks.request) return;  // e.g. plain http on a LAN
    Module.addRunDependency('p38-lock');
    navigator.locks
      .request('pocket38-game', { ifAvailable: true }, (lock) => {
        if (!lock) {
          fatal(TEXT.otherTab, 'the game is open in another tab');
          return;
        }
        Module.removeRunDependency('p38-lock');
        return new Promise(() => {});  // held while this page lives
      })
      .catch((e) => Module.removeRunDependency('p38-lock'));
  }

  // ---- Assets after the first frame ----
  // The first load holds what the first screens need; late/list.json names the rest (the full
  // fonts, the spoken numbers, the music), fetched one after another once the game shows its
  // first frame and written into its assets folder, each announced to the game, which waits
  // for what is still on its way rather than showing it broken. A Chinese-speaking browser
  // gets the fonts before the game starts: its first screen is in Chinese.
  const ASSETS = '/assets/';
  const late = { done: false, list: null, pending: [] };
  const lateList = fetch('late/list.json').then((r) => {
    if (!r.ok) throw new Error('late/list.json: ' + r.status);
    return r.json();
  });
  const fontsNow = zh ? lateList.then((list) => Promise.all(list.fonts.map(fetchAsset))) : null;

  function fetchAsset(path) {
    return fetch('late/' + path).then((r) => {
      if (!r.ok) throw new Error('late/' + path + ': ' + r.status);
      return r.arrayBuffer();
    }).then((bytes) => ({ path, bytes }));
  }
  function writeAsset({ path, bytes }) {
    const file = ASSETS + path;
    Module.FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
    Module.FS.writeFile(file, new Uint8Array(bytes));
  }
  // preRun: the list known (and a Chinese page's fonts written) before the game runs.
  function expectLateAssets() {
    Module.addRunDependency('p38-late');
    Promise.all([lateList, fontsNow]).then(([list, fonts]) => {
      late.list = list;
      for (const f of fonts || []) writeAsset(f);
      const now = new Set((fonts || []).map((f) => f.path));
      late.pending = list.files.map((f) => f.path).filter((p) => !now.has(p));
      Module.ENV.P38_LATE_ASSETS = late.pending.join(':');
    }).catch((e) => {
      console.warn('pocket38: the late assets cannot be listed:', e);
      late.done = true;
    }).then(() => Module.removeRunDependency('p38-late'));
  }
  // After the first frame: the late assets fetched a few at a time, each written and
  // announced in order as it comes; one that fails is tried again a little later.
  function fetchWithRetry(path, attempt = 0) {
    return fetchAsset(path).catch((e) => {
      console.warn('pocket38: ' + path + ' did not arrive:', e);
      if (attempt >= 5) return null;
      return new Promise((r) => setTimeout(r, 3000 * (attempt + 1)))
        .then(() => fetchWithRetry(path, attempt + 1));
    });
  }
  async function fetchLateAssets() {
    const AT_ONCE = 4;
    const fetching = [];
    for (let i = 0; i < late.pending.length; ++i) {
      while (fetching.length < Math.min(late.pending.length, i + AT_ONCE))
        fetching.push(fetchWithRetry(late.pending[fetching.length]));
      const asset = await fetching[i];
      if (!asset) continue;
      writeAsset(asset);
      Module.ccall('p38_asset_arrived', null, ['string'], [asset.path]);
    }
    late.done = true;
    lateDone();
  }
  let lateDone = () => {};

  // ---- Hidden and closed ----
  // A hidden page gets no frames: pause and save at once, before the browser may discard it.
  function pageHidden(hidden) {
    if (!Module.calledRun || fatalShown) return;
    try {
      Module._p38_page_hidden(hidden ? 1 : 0);
    } catch (e) {
      console.error('pocket38:', e);
    }
  }
  document.addEventListener('visibilitychange', () => pageHidden(document.visibilityState === 'hidden'));
  window.addEventListener('pagehide', () => pageHidden(true));
  window.addEventListener('pageshow', (e) => {
    if (e.persisted) pageHidden(document.visibilityState === 'hidden');
  });

  // ---- Full screen and sound from the first tap ----
  const phone = window.matchMedia('(pointer: coarse)').matches;
  function firstTap() {
    const root = document.documentElement;
    if (phone && !document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});
    }
    // SDL resumes its audio context on the same gesture (autoResumeAudioContext).
  }
  document.addEventListener('pointerup', firstTap, { once: true, capture: true });
  // No double-tap zoom, pinch or long-press menu on the page.
  document.addEventListener('gesturestart', (e) => e.preventDefault());
  document.addEventListener('dblclick', (e) => e.preventDefault());
  document.addEventListener('contextmenu', (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => { if (e.touches.length > 1) e.preventDefault(); }, { passive: false });

  // ---- Errors ----
  window.addEventListener('error', (e) => {
    const text = String((e && e.message) || '');
    if (!Module.calledRun) fatal(TEXT.noData, text);
  });
  window.addEventListener('unhandledrejection', (e) => {
    if (!Module.calledRun) fatal(TEXT.noData, String(e.reason));
  });

  // ---- The game ----
  const canvas = $('canvas');
  window.Module = {
    canvas,
    arguments: ['--data-dir', DATA_DIR],
    preRun: [
      () => {
        Module.ENV.LANG = navigator.language || 'en';
        holdTheGameLock();
        mountRecord();
        expectLateAssets();
      },
    ],
    postRun: [
      () => {
        $('loading').hidden = true;
        if (storage.state === 'unavailable') notice(TEXT.memoryOnly);
        // The game's first frame is drawn in the next animation frame: the rest after it.
        requestAnimationFrame(() => setTimeout(() => (late.done ? lateDone() : fetchLateAssets()), 0));
      },
    ],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) $('progress').style.width = ((100 * Number(m[1])) / Number(m[2])).toFixed(1) + '%';
    },
    onAbort: (what) => fatal(Module.calledRun ? TEXT.crashed : TEXT.noData, what),
    // The game's side of the record (engine/device/PlatformServicesBrowser.cpp).
    p38Storage: storage,
    p38Persist: persist,
    p38Late: late,
    // The game quit (its own Quit button): save what is left and say so.
    p38Ended: () => {
      try {
        Module._p38_page_hidden(1);
      } catch (e) {}
      fatal(TEXT.ended);
    },
  };
  // The file packager's loader and the game's own download report fetch failures here.
  canvas.addEventListener('webglcontextlost', (e) => e.preventDefault());

  function loadScript(src) {
    const s = document.createElement('script');
    s.src = src;
    s.onerror = () => fatal(TEXT.noData, 'cannot load ' + src);
    document.body.appendChild(s);
    return s;
  }
  function start() {
    // The packed assets first: their loader registers with Module before the game runs.
    loadScript('pocket38.data.js').onload = () => loadScript('pocket38.js');
  }

  // ---- Offline and installable ----
  // A version the worker installed while an older one ran takes over before anything of the
  // game is loaded, and the page starts again from it: a page never mixes two versions' files.
  // On a first visit (no worker yet) the worker is registered once the page has loaded
  // everything itself, late assets included: its install then finds every file in the
  // browser's cache, so a first visit fetches each byte once.
  if ('serviceWorker' in navigator && window.isSecureContext && !navigator.serviceWorker.controller) {
    lateDone = () => navigator.serviceWorker.register('sw.js').catch((e) => {
      console.warn('pocket38: no service worker:', e);
    });
    start();
  } else if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').then((reg) => {
      if (reg.waiting && navigator.serviceWorker.controller) {
        navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
        reg.waiting.postMessage('take-over');
        setTimeout(start, 4000);  // a worker that never answers must not keep the game away
      } else {
        start();
      }
    }, (e) => {
      console.warn('pocket38: no service worker:', e);
      start();
    });
  } else {
    start();
  }
})();
