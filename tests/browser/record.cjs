// The record in the browser under a hostile world (cases of tests/browser/game.cjs):
//   kill     chromium killed by its pid (or closed, the page reloaded and reloaded again while
//            the late assets come, or hidden, frozen and then killed; in WebKit the tab closed
//            or the page reloaded twice) at random moments from the spin press to the next bet,
//            over and over on one profile: each reopened
//            balance is the last settled one (a result once shown is never lost, a loss never
//            undone), and the round's save is in IndexedDB before its result shows
//   quota    the site's storage quota cut to almost nothing: the page says so, the game plays
//            on, the IndexedDB copy keeps the save it had, and the balance is still there after
//            a reload; with localStorage full too the session says it is memory-only; once
//            there is room the next try brings both copies up to the last save, which a kill
//            then keeps
//   stuck    an IndexedDB connection the browser drops mid-session: a new one takes the saves
//            on; an indexedDB.open that never answers: the game starts after the time limit and
//            says so; a round is kept across a reload; with no localStorage either the session
//            is memory-only and says so, and the record stored before is not written over
//   tabs     a second tab on an origin without Web Locks waits, saying so, and takes the game
//            over by itself when the first is closed, with the first's last round; a tab whose
//            lease another took says so and writes nothing more
//   earlier  a record as the earlier builds kept it (an SQLite file in a folder IndexedDB
//            mirrored) moves over at the first load, every value of it, its balance shown;
//            a reload does not move it again over the rounds played since; a first visit
//            never fetches the module that reads it, and a page that cannot fetch it asks
//            for a reload rather than start afresh over it
// kill runs in WebKit too; quota, stuck, tabs and earlier in chromium only: they change the page's
// storage or its APIs through DevTools (a quota override, a script that runs before the
// page's own), which WebDriver does not offer.
'use strict';
const { execFileSync } = require('node:child_process');
const { GamePage, NODES, SCREENS, fail } = require('./harness.cjs');

const { skip: SKIP, rooms: ROOMS, starter: STARTER, balance: BALANCE, tableBalance: TABLE_BALANCE,
        chip10: CHIP_10, spots: SPOTS, spin: SPIN } = NODES;

const chips = (text) => Number(String(text || '').replace(/,/g, ''));

// The menu's balance once the game is there (a new player skips the tutorial first).
async function menuBalance(game) {
  await game.until('the tutorial or the menu', async () =>
    (await game.node(SKIP)).visible || (await game.node(ROOMS)).visible);
  if ((await game.node(SKIP)).visible) await game.tap(SKIP);
  await game.visible(ROOMS);
  await game.until('the balance shown', async () => chips(await game.text(BALANCE)) > 0);
  return chips(await game.text(BALANCE));
}

// 10 on 17 at the Starter Table, a spin on `number`, and its round settled; the index of the
// first page line of the round.
async function straightUp(game, number) {
  await game.tap(STARTER);
  await game.visible(SPIN);
  await game.tap(CHIP_10);
  await game.tap(SPOTS + 'Straight/1_17');
  await game.forceNext(number);
  const from = game.lines.length;
  await game.tap(SPIN);
  await game.line(new RegExp(`Round ${number}: stake 10, paid ${number === 17 ? 360 : 0}`), from);
  return from;
}

// What 10 on 17 and 10 on red do on a number of the test's (17, red 1, black 2, 0).
const ROUNDS = [{ number: 17, change: 340 }, { number: 2, change: -20 }, { number: 1, change: 0 },
                { number: 0, change: -20 }];

async function openGame(ctx, browser, screen = SCREENS.phone) {
  return GamePage.open(browser, ctx.services.url + '/', screen, ctx.log);
}

// The game opened on a page the case has prepared (scripts run before the page's, a quota).
async function openOn(ctx, page) {
  await page.setViewport({ ...SCREENS.phone, isMobile: true, hasTouch: true, isLandscape: true });
  const game = new GamePage(page, ctx.log);
  await page.goto(ctx.services.url + '/', { waitUntil: 'load' });
  return game;
}

// The save numbers the two copies hold, read beside the page's own connection.
async function storedSaves(game) {
  return game.page.evaluate(() => new Promise((resolve, reject) => {
    const m = /^\{"g":(\d+)/.exec(localStorage.getItem('pocket38.record') || '');
    const r = indexedDB.open('pocket38');
    r.onerror = () => reject(r.error);
    r.onsuccess = () => {
      const get = r.result.transaction('record').objectStore('record').get('#generation');
      get.onsuccess = () => {
        r.result.close();
        resolve({ local: m ? Number(m[1]) : 0, idb: Number(get.result) || 0 });
      };
      get.onerror = () => reject(get.error);
    };
  }));
}

// Chromium killed by its pid ('kill') or closed, and gone.
async function endBrowser(browser, how) {
  const child = browser.process();
  if (how === 'kill') process.kill(child.pid, 'SIGKILL');
  else await browser.close();
  await new Promise((r) => (child.exitCode !== null || child.signalCode ? r() : child.once('exit', r)));
}

// Waits for the page's record to be written to IndexedDB up to the last save.
async function recordSettled(game) {
  await game.until('the record in IndexedDB', () => game.page.evaluate(() => {
    const r = window.Module && window.Module.p38Record;
    return !!r && r.settled();
  }));
}

const cases = {
  async kill(ctx) {
    const kills = Number(process.env.P38_BROWSER_KILLS || 8);
    // The driven WebKit keeps its storage only while it runs, and a page's process killed ends
    // its session: there the ends are the tab closed and the page reloaded.
    const ends = ctx.engine === 'webkit'
      ? ['tab', 'reload']
      : ['kill', 'kill', 'kill', 'close', 'kill', 'reload', 'kill', 'freeze'];
    let expected = null;
    let worstDurableMs = 0;
    let worstSafeMs = 0;
    let shownEarliestMs = Infinity;
    const seen = { lost: 0, undone: 0, before: 0, after: 0 };
    let browser = await ctx.browser();
    let game = await openGame(ctx, browser);
    for (let k = 0; k < kills; ++k) {
      const balance = await menuBalance(game);
      if (expected !== null) {
        if (balance !== expected.after && !(balance === expected.before && !expected.shown)) {
          if (expected.change < 0 && balance === expected.before) seen.undone += 1;
          else seen.lost += 1;
          fail(`kill ${k}: reopened with ${balance}, the last settled balance is ` +
               `${expected.shown ? expected.after : expected.before + ' or ' + expected.after} ` +
               `(${expected.end} ${expected.atMs} ms after the press, result ` +
               `${expected.shown ? 'shown' : 'not shown yet'})`);
        }
        seen[balance === expected.after ? 'after' : 'before'] += 1;
      }
      const round = ROUNDS[k % ROUNDS.length];
      await game.tap(STARTER);
      await game.visible(SPIN);
      await game.tap(CHIP_10);
      await game.tap(SPOTS + 'Straight/1_17');
      await game.tap(SPOTS + 'Outside/red');
      await game.textIs(TABLE_BALANCE, (balance - 20).toLocaleString('en-US'));
      await game.forceNext(round.number);
      const generation = await game.page.evaluate(() => window.Module.p38Record.generation());
      const from = game.lines.length;
      const times = [];
      const onLine = (m) => times.push([Date.now(), m.text()]);
      game.page.on('console', onLine);
      // Half the ends fall within the first second, where the round's save is on its way; the
      // others anywhere up to the next bet (the result shows about eight seconds after the
      // press, its chips land two seconds later).
      const atMs = Math.floor(k % 2 === 0 ? Math.random() * 1000 : Math.random() * 11000);
      const end = ends[k % ends.length];
      const spin = await game.settled(SPIN);
      const pressed = Date.now();
      await game.page.touchscreen.tap(spin.cssX, spin.cssY);
      await new Promise((r) => setTimeout(r, Math.max(0, atMs - (Date.now() - pressed))));
      const endedAt = Date.now();
      const shown = game.lines.slice(from).some((l) => /Round \d+: stake 20, paid/.test(l));
      expected = { before: balance, after: balance + round.change, change: round.change, shown,
                   end, atMs: endedAt - pressed };
      if (end === 'reload') {
        game.page.off('console', onLine);
        await game.page.reload({ waitUntil: 'load' });
        // And again as soon as the game runs, while its late assets are on their way.
        const during = await game.until('the game running', () => game.page.evaluate(() => {
          const m = window.Module;
          return m && m.calledRun ? { late: !m.p38Late.done } : null;
        }));
        await game.page.reload({ waitUntil: 'load' });
        if (!during.late) ctx.log('(the late assets had all arrived before the second reload)');
        game.lines.length = 0;
      } else if (end === 'tab') {
        await game.page.close({ runBeforeUnload: true });
        game = await openGame(ctx, browser);
      } else {
        if (end === 'freeze') {
          // Another tab in front hides the page, which the browser then freezes (as a phone
          // does to a tab left in the background) and later kills.
          await (await browser.newPage()).bringToFront();
          await game.until('the page hidden', async () =>
            (await game.page.evaluate(() => document.visibilityState)) === 'hidden');
          const cdp = await game.page.createCDPSession();
          await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
        }
        await endBrowser(browser, end === 'close' ? 'close' : 'kill');
        browser = await ctx.browser();
        game = await openGame(ctx, browser);
      }
      // How soon the round's save reached IndexedDB, and how soon its result showed. The page
      // times the save from the game's flush in the frame the number is drawn (an upper bound
      // when the write also carried an earlier save).
      let safeMs = null;
      const saved = times.find(([, text]) => {
        const m = /IndexedDB: saved (\d+) in \d+ ms(?:; save \d+ safe (\d+) ms)?/.exec(text);
        if (!m || Number(m[1]) <= generation) return false;
        safeMs = m[2] === undefined ? null : Number(m[2]);
        return true;
      });
      const result = times.find(([, text]) => /Round \d+: stake 20/.test(text));
      if (saved) worstDurableMs = Math.max(worstDurableMs, saved[0] - pressed);
      if (safeMs !== null) worstSafeMs = Math.max(worstSafeMs, safeMs);
      if (result) shownEarliestMs = Math.min(shownEarliestMs, result[0] - pressed);
      if (result && (!saved || saved[0] > result[0]))
        fail(`kill ${k}: the round's result showed ${result[0] - pressed} ms after the press, ` +
             `before its save reached IndexedDB` + (saved ? ` (${saved[0] - pressed} ms)` : ''));
      ctx.log(`end ${k + 1}/${kills}: ${end} ${expected.atMs} ms after the press` +
              (saved ? `, saved in IndexedDB at ${saved[0] - pressed} ms` : '') +
              (safeMs !== null ? ` (${safeMs} ms after the number was drawn)` : '') +
              (result ? `, result at ${result[0] - pressed} ms` : ''));
    }
    const last = await menuBalance(game);
    if (last !== expected.after && !(last === expected.before && !expected.shown))
      fail(`the last reopening shows ${last}, the last settled balance is ${expected.after}`);
    ctx.log(`ends: ${kills}, lost 0, undone 0; reopened after the round ${seen.after}, before ` +
            `it (ended before its result showed) ${seen.before}; the round in IndexedDB at ` +
            `most ${worstSafeMs} ms after its number was drawn (${worstDurableMs} ms after the ` +
            `press)` +
            (shownEarliestMs < Infinity ? `, its result at the earliest ${shownEarliestMs} ms` : ''));
  },

  async quota(ctx) {
    let browser = await ctx.browser();
    let game = await openGame(ctx, browser);
    const start = await menuBalance(game);
    await recordSettled(game);
    const before = await storedSaves(game);
    await browser.close();
    // The site's quota cut to almost nothing before this browser opens its storage: chromium's
    // IndexedDB goes on with the room it found left at its last check for a while (a write 15 s
    // after a later cut still passed), so a cut made once the page runs fails no write of the
    // round's. localStorage has a limit of its own, outside the quota.
    browser = await ctx.browser();
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    const origin = ctx.services.url;
    await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 2000 });
    game = await openOn(ctx, page);
    // Said as the game starts (its first save brings IndexedDB up to date), for a while.
    const full = /storage for this site is full/;
    const said = noticeSays(game, full);
    if ((await menuBalance(game)) !== start) fail('the record stored before did not open');
    await said;
    await straightUp(game, 17);
    await game.textIs(TABLE_BALANCE, (start + 350).toLocaleString('en-US'));
    let saves = await storedSaves(game);
    if (saves.idb !== before.idb || saves.local <= before.local)
      fail(`with IndexedDB full the copies hold saves ${JSON.stringify(saves)}, before ` +
           JSON.stringify(before));
    await game.page.reload({ waitUntil: 'load' });
    game.lines.length = 0;
    const saidAgain = noticeSays(game, full);
    if ((await menuBalance(game)) !== start + 350) fail('the round is gone after the reload');
    await saidAgain;

    // localStorage full as well (filled to its last byte by another part of the site) when the
    // spin is pressed: the session keeps the round in memory alone and says so, and keeps
    // trying.
    await game.tap(STARTER);
    await game.visible(SPIN);
    await game.tap(CHIP_10);
    await game.tap(SPOTS + 'Straight/1_17');
    await game.forceNext(2);
    await game.page.evaluate(() => {
      let low = 0, high = 16 << 20;
      while (low < high) {
        const size = Math.ceil((low + high) / 2);
        try {
          localStorage.setItem('filler', 'f'.repeat(size));
          low = size;
        } catch (e) {
          high = size - 1;
        }
      }
      localStorage.setItem('filler', 'f'.repeat(low));
    });
    const from = game.lines.length;
    const memoryOnly = noticeSays(game, /your progress lasts only until this page is closed/);
    await game.tap(SPIN);
    await memoryOnly;
    await game.line(/Round 2: stake 10, paid 0/, from);
    // Room again: the next try brings both copies up to the game's last save.
    await game.page.evaluate(() => localStorage.removeItem('filler'));
    await cdp.send('Storage.overrideQuotaForOrigin', { origin });
    await recordSettled(game);
    const generation = await game.page.evaluate(() => window.Module.p38Record.generation());
    saves = await storedSaves(game);
    if (saves.idb !== generation || saves.local !== generation)
      fail(`with room again the copies hold saves ${JSON.stringify(saves)}, the game's last is ` +
           generation);
    await game.until('the notice gone',
                     () => game.page.evaluate(() => document.getElementById('notice').hidden));
    await endBrowser(browser, 'kill');
    browser = await ctx.browser();
    game = await openGame(ctx, browser);
    const back = await menuBalance(game);
    if (back !== start + 340) fail(`after the kill the record shows ${back}, not ${start + 340}`);
  },

  async stuck(ctx) {
    const browser = await ctx.browser();
    // The browser lets go of the page's IndexedDB connection mid-session (WebKit does after a
    // while in the background): the page opens another and goes on saving there, taking the
    // saves it finds for its own.
    const losing = await browser.newPage();
    await losing.evaluateOnNewDocument(() => {
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (...args) {
        if (window.p38DropConnection && args[1] === 'readwrite') {
          window.p38DropConnection = false;
          this.close();  // a closed connection refuses the transaction, as a lost one does
        }
        return transaction.apply(this, args);
      };
    });
    let game = await openOn(ctx, losing);
    const first = await menuBalance(game);
    await recordSettled(game);
    await game.page.evaluate(() => { window.p38DropConnection = true; });
    await straightUp(game, 17);
    await recordSettled(game);
    const start = first + 350;
    const saves = await storedSaves(game);
    const generation = await game.page.evaluate(() => window.Module.p38Record.generation());
    if (saves.idb !== generation)
      fail(`after the lost connection IndexedDB holds save ${saves.idb}, the game's last is ${generation}`);
    await game.page.close();
    // From now on indexedDB.open never answers.
    const stuckPage = async (noLocalStorage) => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument((noLocal) => {
        const never = () => ({ set onsuccess(f) {}, set onerror(f) {}, set onupgradeneeded(f) {},
                               set onblocked(f) {}, result: null });
        indexedDB.open = never;
        if (noLocal) {
          Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('no', 'SecurityError'); } });
        }
      }, noLocalStorage);
      return openOn(ctx, page);
    };
    game = await stuckPage(false);
    if ((await menuBalance(game)) !== start) fail('the stuck session did not start from the record');
    await noticeSays(game, /storage is not answering/);
    const from = await straightUp(game, 17);
    await game.line(/### Save Data done/, from);
    await game.page.close();
    game = await stuckPage(false);
    if ((await menuBalance(game)) !== start + 350) fail('the round played while IndexedDB was stuck is gone');
    await game.page.close();

    // Neither copy: a memory-only session that says so, starting fresh, and never writing
    // over the record it could not read.
    game = await stuckPage(true);
    await noticeSays(game, /your progress lasts only until this page is closed/);
    const fresh = await menuBalance(game);
    await straightUp(game, 2);
    await game.page.close();
    game = await openGame(ctx, browser);
    const back = await menuBalance(game);
    if (back !== start + 350)
      fail(`after the memory-only session (${fresh} there) the record shows ${back}, not ${start + 350}`);
  },

  async tabs(ctx) {
    const browser = await ctx.browser();
    const noLocks = async () => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
      });
      return openOn(ctx, page);
    };
    const first = await noLocks();
    const start = await menuBalance(first);
    const second = await noLocks();
    await second.until('the second tab saying the game is open elsewhere', () =>
      second.page.evaluate(() => /open in another tab/.test(document.getElementById('loading-text').textContent)));
    const running = await second.page.evaluate(() => !!(window.Module && window.Module.calledRun));
    if (running) fail('the second tab runs a game of its own');
    await first.page.bringToFront();
    await straightUp(first, 17);
    // The first tab closes right away; the second goes on by itself with that round.
    await first.page.close({ runBeforeUnload: true });
    await second.page.bringToFront();
    if ((await menuBalance(second)) !== start + 350) fail('the second tab did not get the first tab\'s round');

    // Its lease taken by another tab while it could not renew it (its timers stopped): the tab
    // says so and writes nothing more, not even the save of its own pause.
    const before = await storedSaves(second);
    await second.page.evaluate(() => {
      localStorage.setItem('pocket38.lease', JSON.stringify({ id: 'another tab', until: Date.now() + 5000 }));
      window.P38OneGame.renew();
    });
    await second.until('the tab saying another took the game over', () => second.page.evaluate(() =>
      !document.getElementById('fatal').hidden &&
      /opened in another tab/.test(document.getElementById('fatal-text').textContent)));
    const after = await storedSaves(second);
    if (after.local !== before.local || after.idb !== before.idb)
      fail(`a tab that lost the game wrote saves ${JSON.stringify(after)} over ${JSON.stringify(before)}`);
  },

  async earlier(ctx) {
    const browser = await ctx.browser();
    const fetchedEarlier = [];
    const watched = async () => {
      const page = await browser.newPage();
      page.on('request', (r) => { if (/\/earlier\//.test(r.url())) fetchedEarlier.push(r.url()); });
      return openOn(ctx, page);
    };
    // A record worth moving: a round played, its values as the game keeps them.
    let game = await watched();
    const start = await menuBalance(game);
    await straightUp(game, 17);
    await recordSettled(game);
    const kept = await game.page.evaluate(() => Object.fromEntries(window.Module.p38Record.values));
    await game.page.close();
    if (fetchedEarlier.length) fail(`a first visit fetched ${fetchedEarlier.join(', ')}`);

    // The same values in the earlier builds' file (their store's one table), in the folder's
    // IndexedDB database as the file system's mirror kept it, and the new copies gone.
    const file = execFileSync('python3', ['-c', `
import base64, json, os, sqlite3, sys, tempfile
path = os.path.join(tempfile.mkdtemp(), "store.sqlite3")
db = sqlite3.connect(path)
db.execute("PRAGMA journal_mode=WAL")
db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
db.executemany("INSERT INTO kv VALUES (?, ?)", json.load(sys.stdin).items())
db.commit()
db.close()
sys.stdout.write(base64.b64encode(open(path, "rb").read()).decode())`], { input: JSON.stringify(kept) }).toString();
    const setup = await browser.newPage();
    await setup.goto(ctx.services.url + '/manifest.webmanifest', { waitUntil: 'load' });
    await setup.evaluate((b64) => new Promise((resolve, reject) => {
      localStorage.clear();
      const gone = indexedDB.deleteDatabase('pocket38');
      gone.onerror = () => reject(gone.error);
      gone.onblocked = () => reject(new Error('the record database is still open'));
      gone.onsuccess = () => {
        const r = indexedDB.open('/p38', 21);
        r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA')
          .createIndex('timestamp', 'timestamp', { unique: false });
        r.onerror = () => reject(r.error);
        r.onsuccess = () => {
          const contents = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
          const tx = r.result.transaction('FILE_DATA', 'readwrite');
          tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100666, contents },
                                           '/p38/store.sqlite3');
          tx.oncomplete = () => { r.result.close(); resolve(); };
          tx.onerror = () => reject(tx.error);
        };
      };
    }), file);
    await setup.close();

    // Without its module (offline) the page asks for a reload rather than start empty.
    const offline = await browser.newPage();
    await offline.setBypassServiceWorker(true);
    await offline.setRequestInterception(true);
    offline.on('request', (r) => (/\/earlier\//.test(r.url()) ? r.abort() : r.continue()));
    game = await openOn(ctx, offline);
    await game.until('the page asking for a reload', () => game.page.evaluate(() =>
      !document.getElementById('fatal').hidden));
    await game.page.close();

    game = await watched();
    if ((await menuBalance(game)) !== start + 350) fail('the earlier record\'s balance did not move over');
    await game.line(new RegExp(`${Object.keys(kept).length} values taken over`));
    const moved = await game.page.evaluate(() => Object.fromEntries(window.Module.p38Record.values));
    const lost = Object.keys(kept).filter((k) => !(k in moved));
    if (lost.length) fail(`values that did not move over: ${lost.join(', ')}`);
    if (!fetchedEarlier.length) fail('the move-over never fetched its module');
    await straightUp(game, 2);
    await recordSettled(game);
    await game.page.close();

    // The earlier file is still there; the record now is the newer one.
    game = await watched();
    if ((await menuBalance(game)) !== start + 340) fail('a reload moved the earlier record over again');
    if (game.lines.some((l) => /values taken over/.test(l))) fail('the move-over ran twice');
  },
};

// The page's own notice shows `pattern`.
async function noticeSays(game, pattern) {
  await game.until(`the notice ${pattern}`, () => game.page.evaluate((source) => {
    const n = document.getElementById('notice');
    return !!n && !n.hidden && new RegExp(source).test(n.textContent);
  }, pattern.source));
}

module.exports = { cases };
