// The page around the game: loading, the assets that come after the first screen, the record
// (web/record.js), one game per record (a second tab waits, saying so: web/one-game.js), full
// screen and sound from the first tap, the page's hide and close events, and the service
// worker. The game itself (pocket38.js) reads `Module` from here.
'use strict';

(function () {
  const lang = (navigator.language || 'en').toLowerCase();
  const zh = lang.startsWith('zh');
  const traditional = zh && /(tw|hk|mo|hant)/.test(lang);
  const TEXT = {
    en: {
      loading: 'Loading…',
      turn: 'Turn your phone sideways to play',
      otherTab: 'Pocket 38 is open in another tab. The game goes on here as soon as that tab is closed.',
      takenOver: 'Pocket 38 was opened in another tab, which plays now: this tab no longer saves. Reload it to play here.',
      noData: 'The game could not be loaded. Check your connection and reload.',
      crashed: 'The game stopped unexpectedly. Reload to go on: your last save is kept.',
      memoryOnly: 'This browser is not letting the game save (private browsing?): your progress lasts only until this page is closed. The game keeps trying.',
      storageFull: 'The browser\'s storage for this site is full: the game keeps a smaller copy and keeps trying. Free some space so that nothing is lost.',
      storageStuck: 'The browser\'s storage is not answering: the game keeps a smaller copy and keeps trying.',
      newerElsewhere: 'A later save of your game, which this page could not read in time, is back: this page no longer saves. Reload to go on with it.',
      reload: 'Reload',
      ended: 'Thanks for playing Pocket 38! Your progress is saved.',
    },
    zh: {
      loading: '加载中…',
      turn: '请横置手机进行游戏',
      otherTab: 'Pocket 38 已在另一个标签页中打开。关闭那个标签页后，游戏会在这里继续。',
      takenOver: 'Pocket 38 已在另一个标签页中打开并正在进行：此页不再存档。重新加载即可在此继续。',
      noData: '游戏无法加载。请检查网络连接后重新加载。',
      crashed: '游戏意外停止。重新加载即可继续：最后一次存档仍然保留。',
      memoryOnly: '此浏览器不允许游戏存档（无痕模式？）：关闭此页后进度将不会保留。游戏会继续尝试。',
      storageFull: '此网站的浏览器存储空间已满：游戏保留了一份较小的副本并会继续尝试。请释放空间以免丢失进度。',
      storageStuck: '浏览器存储没有响应：游戏保留了一份较小的副本并会继续尝试。',
      newerElsewhere: '此页未能及时读取的较新存档已恢复：此页不再存档。重新加载即可继续该存档。',
      reload: '重新加载',
      ended: '感谢游玩 Pocket 38！进度已保存。',
    },
    tw: {
      loading: '載入中…',
      turn: '請橫置手機進行遊戲',
      otherTab: 'Pocket 38 已在另一個分頁中開啟。關閉那個分頁後，遊戲會在這裡繼續。',
      takenOver: 'Pocket 38 已在另一個分頁中開啟並正在進行：此頁不再存檔。重新載入即可在此繼續。',
      noData: '遊戲無法載入。請檢查網路連線後重新載入。',
      crashed: '遊戲意外停止。重新載入即可繼續：最後一次存檔仍然保留。',
      memoryOnly: '此瀏覽器不允許遊戲存檔（無痕模式？）：關閉此頁後進度將不會保留。遊戲會繼續嘗試。',
      storageFull: '此網站的瀏覽器儲存空間已滿：遊戲保留了一份較小的副本並會繼續嘗試。請釋放空間以免遺失進度。',
      storageStuck: '瀏覽器儲存沒有回應：遊戲保留了一份較小的副本並會繼續嘗試。',
      newerElsewhere: '此頁未能及時讀取的較新存檔已恢復：此頁不再存檔。重新載入即可繼續該存檔。',
      reload: '重新載入',
      ended: '感謝遊玩 Pocket 38！進度已儲存。',
    },
  }[traditional ? 'tw' : zh ? 'zh' : 'en'];

  const $ = (id) => document.getElementById(id);
  $('loading-text').textContent = TEXT.loading;
  $('turn-text').textContent = TEXT.turn;
  $('fatal-reload').textContent = TEXT.reload;
  $('fatal-reload').addEventListener('click', () => location.reload());

  // The game's data folder (its log; the earlier builds' record).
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
    if (!n.hidden && n.textContent === text) return;
    n.textContent = text;
    n.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { n.hidden = true; }, 12000);
  }

  // ---- The record (web/record.js) ----
  const record = window.P38Record;
  let recordLoaded = false;
  let recordLoad = null;
  // What the page says of the record's copies: nothing while both keep every save.
  function sayRecordState() {
    const st = record.status;
    if (st.idb === 'newer' || st.local === 'newer') {
      notice(st.local === 'newer' ? TEXT.takenOver : TEXT.newerElsewhere);
    } else if (st.idb !== 'ok' && st.local !== 'ok') {
      notice(TEXT.memoryOnly);
    } else if (st.idb === 'full') {
      notice(TEXT.storageFull);
    } else if (st.idb !== 'ok') {
      notice(TEXT.storageStuck);
    } else {
      $('notice').hidden = true;
    }
  }
  record.onChange = () => { if (recordLoaded) sayRecordState(); };

  // The earlier builds kept the record as an SQLite file in a folder IndexedDB mirrored (an
  // IndexedDB database named after the folder). While the new copies are empty and that
  // database exists, a small module of its own (earlier/record.js: the game carries no SQLite)
  // reads the file, and its values become the record before the game starts. A first visit
  // never fetches it. An IndexedDB that never answers must not keep the game away; the
  // module's download may take its time.
  function moveEarlierRecord(done) {
    let answered = false;
    const finish = () => { if (!answered) { answered = true; done(); } };
    let limit = setTimeout(finish, 4000);
    const renewLimit = () => { clearTimeout(limit); limit = setTimeout(finish, 4000); };
    let earlier = Promise.resolve([{ name: DATA_DIR }]);
    try {
      if (indexedDB.databases) earlier = indexedDB.databases();
    } catch (e) {}
    earlier.then((dbs) => {
      if (answered || !dbs.some((d) => d.name === DATA_DIR)) return finish();
      clearTimeout(limit);
      const s = document.createElement('script');
      s.src = 'earlier/record.js';
      // Without it (offline, before the worker held it) the game must not start empty and
      // save over the record it could have moved: the page asks for a reload instead.
      const unread = (why) => { answered = true; fatal(TEXT.noData, 'earlier/record.js: ' + why); };
      s.onerror = () => unread('cannot load');
      s.onload = () => window.P38EarlierRecord().then((m) => {
        if (answered) return;
        renewLimit();
        m.FS.mkdir(DATA_DIR);
        m.FS.mount(m.IDBFS, {}, DATA_DIR);
        m.FS.syncfs(true, (err) => {
          if (answered) return;
          const file = DATA_DIR + '/store.sqlite3';
          if (err) console.warn('pocket38: the earlier record folder:', err);
          else if (m.FS.analyzePath(file).exists) {
            const count = m.ccall('p38_earlier_read', 'number', ['string'], [file]);
            const entry = (i, v) => m.ccall('p38_earlier_entry', 'string', ['number', 'number'], [i, v]);
            const values = new Map();
            for (let i = 0; i < count; ++i) values.set(entry(i, 0), entry(i, 1));
            if (values.size > 0) record.save(values, false);
            console.log(`pocket38: ${values.size} values taken over from ${file}`);
          }
          finish();
        });
      }, unread);
      document.body.appendChild(s);
    }).catch(finish);
  }

  // ---- Assets after the first screen ----
  // The first load holds what the first screens need; late/list.json names the rest (the full
  // fonts, the spoken numbers, the music), fetched one after another once the game shows its
  // first screen (the menu or the tutorial: until then its start has the network and the
  // page's time to itself) and written into its assets folder, each announced to the game,
  // which waits for what is still on its way rather than showing it broken. A
  // Chinese-speaking browser gets the fonts before the game starts: its first screen is in
  // Chinese.
  const ASSETS = '/assets/';
  const late = { done: false, list: null, pending: [] };
  const lateList = fetch('late/list.json').then((r) => {
    if (!r.ok) throw new Error('late/list.json: ' + r.status);
    return r.json();
  });
  const fontsNow = zh ? lateList.then((list) => Promise.all(list.fonts.map(fetchAsset))) : null;

  function fetchAsset(path, from = 'late/') {
    return fetch(from + path).then((r) => {
      if (!r.ok) throw new Error(from + path + ': ' + r.status);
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
  // After the first screen: the late assets fetched a few at a time, each written and
  // announced in order as it comes; one that fails is tried again a little later.
  function fetchWithRetry(path, attempt = 0, from = 'late/') {
    return fetchAsset(path, from).catch((e) => {
      console.warn('pocket38: ' + path + ' did not arrive:', e);
      if (attempt >= 5) return null;
      return new Promise((r) => setTimeout(r, 3000 * (attempt + 1)))
        .then(() => fetchWithRetry(path, attempt + 1, from));
    });
  }
  // The font pieces (more/, late/list.json's "more"): fetched when the game asks for one, for a
  // character a text needs (engine/core/LatePageBrowser.cpp), and announced when written;
  // one that never came is announced too, so the game stops waiting and leaves it out.
  const wanted = new Map();
  late.want = (path) => {
    if (!late.list || !(late.list.more || []).includes(path)) return false;
    if (wanted.has(path)) return wanted.get(path) !== 'failed';
    wanted.set(path, 'fetching');
    fetchWithRetry(path, 0, 'more/').then((asset) => {
      if (asset) writeAsset(asset);
      wanted.set(path, asset ? 'written' : 'failed');
      Module.ccall('p38_asset_arrived', null, ['string'], [path]);
    });
    return true;
  };
  let lateStarted = false;
  async function fetchLateAssets() {
    if (lateStarted) return;
    lateStarted = true;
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
  document.addEventListener('visibilitychange', () => {
    pageHidden(document.visibilityState === 'hidden');
    if (document.visibilityState === 'visible') oneGame.renew();  // still ours after a long hide?
  });
  window.addEventListener('pagehide', () => {
    pageHidden(true);
    oneGame.release();  // that save is in localStorage already: a waiting tab may go on
  });
  window.addEventListener('pageshow', (e) => {
    // Back from the back-forward cache after it gave the game away: start again.
    if (e.persisted && !oneGame.holding() && Module.calledRun) location.reload();
    else if (e.persisted) pageHidden(document.visibilityState === 'hidden');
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
        Module.FS.mkdir(DATA_DIR);
        Module.addRunDependency('p38-record');
        recordLoad.then(() => {
          if (!record.status.legacy) return Module.removeRunDependency('p38-record');
          moveEarlierRecord(() => Module.removeRunDependency('p38-record'));
        });
        expectLateAssets();
      },
    ],
    postRun: [
      () => {
        $('loading').hidden = true;
        recordLoaded = true;
        sayRecordState();
        if (late.done) lateDone();
        // A game that never says it shows its first screen gets the rest all the same.
        else setTimeout(fetchLateAssets, 15000);
      },
    ],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) $('progress').style.width = ((100 * Number(m[1])) / Number(m[2])).toFixed(1) + '%';
    },
    onAbort: (what) => fatal(Module.calledRun ? TEXT.crashed : TEXT.noData, what),
    // The game's side of the record (engine/store/RecordStoreBrowser.cpp).
    p38Record: record,
    p38Late: late,
    // The game shows its first screen (engine/core/LateAssets.h): the rest once it is drawn.
    p38FirstScreenShown: () => {
      if (!late.done) requestAnimationFrame(() => setTimeout(fetchLateAssets, 0));
    },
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

  // SDL places a mouse button where the pointer last moved, not where the button event says;
  // a press can come with no move to it first (WebKit's driven clicks, a pointer that jumped),
  // and then a chip landed on the spot tapped before. Such a button gets its move first.
  let pointerAt = null;
  window.addEventListener('mousemove', (e) => (pointerAt = [e.clientX, e.clientY]), true);
  const moveFirst = (e) => {
    if (pointerAt && pointerAt[0] === e.clientX && pointerAt[1] === e.clientY) return;
    if (e.type === 'mousedown' && e.target !== canvas) return;
    canvas.dispatchEvent(new MouseEvent('mousemove', {
      bubbles: true, cancelable: true, view: window, clientX: e.clientX, clientY: e.clientY,
      screenX: e.screenX, screenY: e.screenY, buttons: e.buttons,
    }));
  };
  window.addEventListener('mousedown', moveFirst, true);
  window.addEventListener('mouseup', moveFirst, true);

  function loadScript(src) {
    const s = document.createElement('script');
    s.src = src;
    s.onerror = () => fatal(TEXT.noData, 'cannot load ' + src);
    document.body.appendChild(s);
    return s;
  }
  // ---- One game per record (web/one-game.js) ----
  const oneGame = window.P38OneGame;
  oneGame.onLost = () => {
    // Paused, but not saved: the other tab plays on from the last save, and this tab's pause
    // save would read there as a later one than its own (it would stop saving).
    record.handOver();
    pageHidden(true);
    fatal(TEXT.takenOver, 'another tab took the game over');
  };

  function start() {
    // This page must hold the game before it reads the record: a second tab waits here, with
    // its notice, and goes on by itself once the first is closed.
    oneGame.acquire(() => {
      $('loading-text').textContent = TEXT.otherTab;
      console.log('pocket38: waiting for the game open in another tab');
    }).then(() => {
      $('loading-text').textContent = TEXT.loading;
      recordLoad = record.load();
      // The packed assets first: their loader registers with Module before the game runs.
      loadScript('pocket38.data.js').onload = () => loadScript('pocket38.js');
    });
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
    // The registration as it stands, not register(): that waits in line behind the browser's
    // own update check of the worker (scheduled a second after the last visit's loads, a
    // second and more of nothing on a returning visit), and the navigation has asked for
    // that check already.
    navigator.serviceWorker.getRegistration().then((reg) => {
      if (reg && reg.waiting && navigator.serviceWorker.controller) {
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
