// The browser build's figures for bench/run, printed as Google Benchmark JSON on stdout:
//   web_first_visit[_4g|_mobile]
//                    a first visit on a phone's screen (780 x 360 CSS pixels at ratio 3, touch)
//                    to the tutorial's first frame (its Skip shown), timed in the page from the
//                    navigation: unthrottled, and with the DevTools protocol's throttling of
//                    the page and of its service worker alike: 4G (60 ms round trip, 9 Mbit/s
//                    down, 1.5 up) or Lighthouse's mobile profile (150 ms, 1.6 Mbit/s, 750
//                    kbit/s), each with the CPU 4 times slower. Counters: the bytes on the wire
//                    before the first frame and in all (the page's and the worker's, until the
//                    worker holds the version and the late assets have arrived), and the
//                    request count
//   web_return_visit[_4x]
//                    the same browser's next visit, served by the service worker, unthrottled
//                    and with the CPU 4 times slower
//   web_download     a first visit's bytes as served (compressed), measured in chromium over
//                    the page and its service worker; goal <= 3 MB
//   web_menu_load    navigation to the first menu frame, cold HTTP cache and no service
//                    worker, for a returning player (the record kept in IndexedDB)
//   web_spin_frame[_4x]
//                    the table's frames during spins (update + draw of one main-loop
//                    iteration, timed around it in the page): mean and slowest, and with the
//                    CPU 4 times slower mean, 99th percentile (goal <= 33 ms) and slowest
//                    (goal <= 50 ms); record_safe_ms: the slowest spin's save, from the
//                    game's flush in the frame its number is drawn to IndexedDB's commit (goal
//                    <= 1000 ms: the result shows some 8 s after the press)
// node bench/web.cjs (bench/run sets P38_BUILD_DIR, P38_WEB_SITE and NODE_PATH).
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServices, launchChromium, GamePage, NODES, SCREENS, LIMIT_MS } =
  require('../tests/browser/harness.cjs');

const { skip: SKIP, rooms: ROOMS, starter: STARTER, chip10: CHIP_10, spots: SPOTS, spin: SPIN } = NODES;
const LOADS = Number(process.env.P38_BENCH_WEB_LOADS || 5);
const SPINS = Number(process.env.P38_BENCH_WEB_SPINS || 3);
const VISITS_ONLY = process.env.P38_BENCH_WEB_VISITS_ONLY === '1';  // the visits' rows alone

const quiet = () => {};

// Bytes on the wire of every response a target's network saw (encodedDataLength is after
// Content-Encoding, headers included).
async function countBytes(session, into) {
  await session.send('Network.enable');
  session.on('Network.loadingFinished', (e) => { into.bytes += e.encodedDataLength; });
}

// Throttling profiles: latency in ms, throughput in bytes a second.
const PROFILES = {
  none: null,
  '4g': { latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 },
  mobile: { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
};

// A target's network counted (and throttled, when `network` is given) and its CPU slowed.
async function watch(session, wire, network, cpu) {
  await session.send('Network.enable');
  if (network) await session.send('Network.emulateNetworkConditions', { offline: false, ...network });
  if (cpu > 1) await session.send('Emulation.setCPUThrottlingRate', { rate: cpu }).catch(() => {});
  session.on('Network.loadingFinished', (e) => { wire.bytes += e.encodedDataLength; wire.requests += 1; });
}

// Sets window.__p38FirstFrame to the page's clock at the first animation frame in which `node`
// is shown (the clock starts at the navigation).
function markFirstFrame(node) {
  const look = () => {
    const m = window.Module;
    try {
      if (m && m.calledRun && typeof m.ccall === 'function') {
        const n = JSON.parse(m.ccall('p38_test_node', 'string', ['string'], [node]));
        if (n.found && n.visible) {
          window.__p38FirstFrame = performance.now();
          return;
        }
      }
    } catch (e) { /* not ready yet */ }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// The page's bytes on the wire that had arrived by its clock's `at` (resource timing: the
// document, and every load of the page's own; the worker fetches nothing before the game runs).
function bytesBy(at) {
  const nav = performance.getEntriesByType('navigation')[0];
  let bytes = nav ? nav.transferSize : 0;
  for (const r of performance.getEntriesByType('resource')) if (r.responseEnd <= at) bytes += r.transferSize;
  return bytes;
}

// In the page: the late assets are in and the worker holds this version (a first visit's end).
async function firstVisitDone() {
  const late = !window.Module || !window.Module.p38Late || window.Module.p38Late.done;
  if (!navigator.serviceWorker) return late;
  const reg = await navigator.serviceWorker.getRegistration();
  return late && !!reg && !!reg.active && !reg.installing && !reg.waiting;
}

// One visit in `browser` to the first frame; then, on a first visit, until the worker holds the
// version and the late assets arrived.
async function visit(browser, url, profile, cpu, first) {
  const wire = { bytes: 0, requests: 0 };
  const network = PROFILES[profile];
  const onTarget = async (target) => {
    if (target.type() !== 'service_worker') return;
    try { await watch(await target.createCDPSession(), wire, network, 1); } catch (e) { /* gone */ }
  };
  browser.on('targetcreated', onTarget);
  for (const t of browser.targets()) await onTarget(t);
  const page = await browser.newPage();
  await page.setViewport({ ...SCREENS.phone, isMobile: true, hasTouch: true, isLandscape: true });
  await watch(await page.createCDPSession(), wire, network, cpu);
  await page.evaluateOnNewDocument(markFirstFrame, SKIP);
  const game = new GamePage(page, quiet);
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: LIMIT_MS });
  const at = await game.until('the first frame', () => page.evaluate(() => window.__p38FirstFrame));
  const before = await page.evaluate(bytesBy, at);
  if (first) {
    await game.until('the service worker settled and the late assets in',
                     () => page.evaluate(firstVisitDone));
    await new Promise((r) => setTimeout(r, 1500));  // the last responses finish being counted
  }
  browser.off('targetcreated', onTarget);
  await page.close();
  return { at, before, wire };
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'p38-bench-web-'));
  const services = await startServices(process.env.P38_BUILD_DIR || 'build', process.env.P38_WEB_SITE,
                                       path.join(work, 'requests.db'));
  const url = services.url + '/';
  const results = [];
  try {
    // First visits, each in a browser of its own, then its return visits.
    for (const [name, profile, cpu] of [['web_first_visit', 'none', 1], ['web_first_visit_4g', '4g', 4],
                                        ['web_first_visit_mobile', 'mobile', 4]]) {
      const browser = await launchChromium(path.join(work, 'profile-' + name));
      try {
        const v = await visit(browser, url, profile, cpu, true);
        results.push({ name, run_type: 'iteration', iterations: 1, real_time: v.at, cpu_time: v.at,
                       time_unit: 'ms', first_frame_ms: v.at, mb_before_frame: v.before / 1e6,
                       wire_mb: v.wire.bytes / 1e6, requests: v.wire.requests });
        if (profile !== 'none') continue;
        for (const [back, backCpu] of [['web_return_visit', 1], ['web_return_visit_4x', 4]]) {
          const times = [];
          let bytes = 0;
          for (let i = 0; i < 3; ++i) {
            const r = await visit(browser, url, 'none', backCpu, false);
            times.push(r.at);
            bytes = r.wire.bytes;
          }
          const t = median(times);
          results.push({ name: back, run_type: 'iteration', iterations: times.length, real_time: t,
                         cpu_time: t, time_unit: 'ms', first_frame_ms: t, slowest_ms: Math.max(...times),
                         wire_mb: bytes / 1e6 });
        }
      } finally {
        await browser.close();
      }
    }

    if (!VISITS_ONLY) await others(url, work, results);
  } finally {
    await services.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.stdout.write(JSON.stringify({ benchmarks: results }, null, 2) + '\n');
}

// The download as the first visit's page and worker see it, the menu's cold loads and the spin
// frames.
async function others(url, work, results) {
  {
    // A first visit: the page and, once it has taken control, the service worker's precache.
    const browser = await launchChromium(path.join(work, 'profile'));
    const wire = { bytes: 0 };
    browser.on('targetcreated', async (target) => {
      if (target.type() !== 'service_worker') return;
      try { await countBytes(await target.createCDPSession(), wire); } catch (e) { /* gone */ }
    });
    const page = await browser.newPage();
    await page.setViewport({ ...SCREENS.phone, isMobile: true, hasTouch: true, isLandscape: true });
    await countBytes(await page.createCDPSession(), wire);
    const game = new GamePage(page, quiet);
    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await game.visible(SKIP);
    const firstFrameMs = Date.now() - t0;
    // The late assets and whatever the worker still fetches for offline play belong to the
    // first visit too (the worker registers once the late assets are in).
    await game.until('the service worker settled and the late assets in',
                     () => page.evaluate(firstVisitDone));
    await new Promise((r) => setTimeout(r, 1000));  // the last responses finish being counted
    results.push({ name: 'web_download', run_type: 'iteration', iterations: 1,
                   real_time: firstFrameMs, cpu_time: firstFrameMs, time_unit: 'ms',
                   download_mb: wire.bytes / 1e6 });

    // A returning player: the tutorial skipped once, then cold loads to the menu.
    await game.tap(SKIP);
    await game.visible(ROOMS);
    // The skip is kept at the next save: the page hidden a moment (another tab in front) saves
    // and copies the record to IndexedDB.
    const from = game.lines.length;
    const other = await browser.newPage();
    await other.bringToFront();
    await game.line(/### Save Data done/, from);
    await game.until('the record copied to IndexedDB', () => page.evaluate(() => {
      const r = window.Module && window.Module.p38Record;
      return !!r && r.settled();
    }));
    await page.bringToFront();
    await other.close();
    const cdp = await page.createCDPSession();
    const loads = [];
    for (let i = 0; i < LOADS; ++i) {
      await page.evaluate(async () => {
        for (const r of (await navigator.serviceWorker?.getRegistrations()) || []) await r.unregister();
        for (const k of (await caches?.keys()) || []) await caches.delete(k);
      });
      await cdp.send('Network.clearBrowserCache');
      await page.goto('about:blank');
      await page.goto(url, { waitUntil: 'domcontentloaded' });
      // Timed in the page: the first animation frame in which the menu's rooms are shown.
      const menuAt = await page.evaluate((rooms, limitMs) => new Promise((resolve) => {
        const look = () => {
          if (performance.now() > limitMs) return resolve(null);
          const m = window.Module;
          if (m && m.calledRun && typeof m.ccall === 'function') {
            const n = JSON.parse(m.ccall('p38_test_node', 'string', ['string'], [rooms]));
            if (n.found && n.visible) return resolve(performance.now());
          }
          requestAnimationFrame(look);
        };
        look();
      }), ROOMS, LIMIT_MS);
      if (menuAt === null) throw new Error(`no menu within ${LIMIT_MS / 1000} s of a reload`);
      loads.push(menuAt);  // the new document's clock starts at its navigation
    }
    const menuMs = median(loads);
    results.push({ name: 'web_menu_load', run_type: 'iteration', iterations: LOADS,
                   real_time: menuMs, cpu_time: menuMs, time_unit: 'ms',
                   slowest_ms: Math.max(...loads) });

    // Spins at the Starter Table, each main-loop iteration timed around itself.
    const table = game;
    await table.tap(STARTER);
    await table.visible(SPIN);
    await page.evaluate(() => {
      const m = window.Module;
      window.__p38frames = [];
      let began = 0, frame = 0;
      m.preMainLoop = () => { began = performance.now(); frame = m._p38_test_frame_count(); };
      m.postMainLoop = () => {
        // Only the calls that ran a game frame: the loop skips calls between frames.
        if (window.__p38timing && m._p38_test_frame_count() !== frame)
          window.__p38frames.push(performance.now() - began);
      };
    });
    // The spins' frames, at the machine's speed and then with the CPU 4 times slower (a
    // mid-range phone): mean, 99th percentile and slowest.
    for (const [name, cpu] of [['web_spin_frame', 1], ['web_spin_frame_4x', 4]]) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
      await page.evaluate(() => { window.__p38frames = []; });
      let safeMs = 0;  // the slowest spin's save to reach IndexedDB, from its number drawn
      for (let i = 0; i < SPINS; ++i) {
        await table.tap(CHIP_10);
        await table.tap(SPOTS + 'Straight/1_17');
        const from = table.lines.length;
        await page.evaluate(() => { window.__p38timing = true; });
        await table.tap(SPIN);
        await table.line(/Round \S+: stake/, from);
        await page.evaluate(() => { window.__p38timing = false; });
        for (const l of table.lines.slice(from)) {
          const safe = /; save \d+ safe (\d+) ms/.exec(l);
          if (safe) safeMs = Math.max(safeMs, Number(safe[1]));
        }
        // The tray opens again a moment after the settlement: some 4 s of frames.
        await page.evaluate(() => new Promise((resolve) => {
          let left = 120;
          const step = () => (--left > 0 ? requestAnimationFrame(step) : resolve());
          requestAnimationFrame(step);
        }));
      }
      const frames = await page.evaluate(() => window.__p38frames);
      if (frames.length === 0) throw new Error('no spin frame was timed (is Module.postMainLoop called?)');
      const mean = frames.reduce((a, b) => a + b, 0) / Math.max(1, frames.length);
      const sorted = [...frames].sort((a, b) => a - b);
      const p99 = sorted[Math.min(sorted.length - 1, Math.ceil(0.99 * sorted.length) - 1)];
      const row = { name, run_type: 'iteration', iterations: frames.length, real_time: mean,
                    cpu_time: mean, time_unit: 'ms', frame_ms: mean, frames: frames.length,
                    record_safe_ms: safeMs };
      // The native goal (33 ms) judges the machine's own speed; at 4x the slowest may take 50.
      if (cpu === 1) Object.assign(row, { max_ms: sorted[sorted.length - 1] });
      else Object.assign(row, { p99_ms: p99, slowest_ms: sorted[sorted.length - 1] });
      results.push(row);
    }
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await browser.close();
  }
}

main().catch((e) => { process.stderr.write(String(e && e.stack || e) + '\n'); process.exit(1); });
