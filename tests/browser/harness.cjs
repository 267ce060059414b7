// The browser test's harness: p38-services serving the web build and the services on one
// origin, Debian's chromium driven headless through puppeteer-core (or WebKit through its
// WebDriver, webkit.cjs, when P38_BROWSER_ENGINE=webkit), and the game seen the way
// a player sees it (nodes found through the build's test hooks, touched with touch events,
// results read from the game's own log lines and texts). Every wait is on observable state
// with a generous limit, never a fixed sleep, so a slow machine is slow, not red.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { WebKitBrowser } = require('./webkit.cjs');

const LIMIT_MS = Number(process.env.P38_BROWSER_WAIT_MS || 180000);
const ENGINE = process.env.P38_BROWSER_ENGINE || 'chromium';

function fail(message) {
  throw new Error(message);
}

// Starts build/p38-services on a free loopback port, serving the site and, as the
// configuration server, the desktop build's shipped copy; resolves with {url, port, stop()}.
function startServices(buildDir, siteDir, dbFile) {
  return new Promise((resolve, reject) => {
    const exe = path.join(buildDir, 'p38-services');
    const args = ['--port', '0', '--db', dbFile, '--static-dir', siteDir];
    const config = path.join(buildDir, 'assets', 'Data', 'config');
    if (fs.existsSync(config)) args.push('--config-file', config);
    const child = spawn(exe, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    const timer = setTimeout(() => reject(new Error('p38-services did not start: ' + out)), 20000);
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`p38-services ended (${code}): ${out}`)));
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /listening 127\.0\.0\.1:(\d+)/.exec(out);
      if (!m) return;
      clearTimeout(timer);
      child.removeAllListeners('exit');
      const port = Number(m[1]);
      resolve({
        port,
        url: `http://127.0.0.1:${port}`,
        stop: () => new Promise((done) => {
          if (child.exitCode !== null) return done();
          child.once('exit', () => done());
          child.kill('SIGTERM');
        }),
      });
    });
  });
}

// A plain static host of the site on a free loopback port, with none of the services: every
// other path is a 404, as on any file host. Resolves with {url, stop()}.
function startStaticHost(siteDir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                  '.wasm': 'application/wasm', '.json': 'application/json',
                  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://host').pathname);
    const file = path.join(siteDir, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(siteDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}`,
      stop: () => new Promise((done) => { server.closeAllConnections(); server.close(() => done()); }),
    }));
  });
}

// Screen shapes the game is looked at on: CSS pixels × device pixel ratio.
const SCREENS = {
  phone: { width: 780, height: 360, deviceScaleFactor: 3 },      // 2340 × 1080
  tablet: { width: 1024, height: 768, deviceScaleFactor: 2 },    // 2048 × 1536
  portrait: { width: 360, height: 780, deviceScaleFactor: 3 },   // the phone held upright
  tablet1180: { width: 1180, height: 820, deviceScaleFactor: 2 },
  tablet1366: { width: 1366, height: 1024, deviceScaleFactor: 2 },
};

// The flags the project runs chromium with; --no-sandbox only where it must (as root).
// The page goes full screen at a phone's or tablet's first tap, and headless chromium's full
// screen window is its own screen's size (800 × 600 unless told), not the emulated one: the
// compositor then finds no touch handler beyond 800 × 600 and drops the moves of a drag that
// starts there. Its screen is made as large as the largest shape a test emulates.
function chromiumArgs() {
  const w = Math.max(...Object.values(SCREENS).map((s) => s.width));
  const h = Math.max(...Object.values(SCREENS).map((s) => s.height));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=no-user-gesture-required', '--mute-audio',
                `--screen-info={${w}x${h}}`];
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

async function launchChromium(profileDir) {
  return puppeteer.launch({
    executablePath: process.env.P38_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: chromiumArgs(),
    userDataDir: profileDir,
    protocolTimeout: LIMIT_MS,
  });
}

// The game's nodes the browser test and bench/web.cjs touch and read.
const NODES = {
  skip: 'Canvas/TutorialPanel/skipBtn',
  rooms: 'Canvas/RoomItems',
  starter: 'Canvas/RoomItems/Viewport/Content/Room0',
  balance: 'Canvas/ChipInfo/ChipText',  // in the menu
  tableBalance: 'Canvas/ChipInfo/text',
  chip10: 'Canvas/TableParent/chipBg/1chip',
  spots: 'Canvas/TableParent/ColliderLayer/',
  spin: 'Canvas/TableParent/spinBtn',
};

// One game page: its console lines, and the game's nodes by path.
class GamePage {
  constructor(page, log) {
    this.page = page;
    this.lines = [];
    this.log = log;
    page.on('console', (m) => {
      const text = m.text();
      this.lines.push(text);
      log(`page ${m.type()}: ${text}`);
    });
    page.on('pageerror', (e) => {
      this.lines.push('pageerror: ' + e.message);
      log('page error: ' + e.message);
    });
  }

  static async open(browser, url, screen, log) {
    const page = await browser.newPage();
    await page.setViewport({ ...screen, isMobile: true, hasTouch: true,
                             isLandscape: screen.width > screen.height });
    const game = new GamePage(page, log);
    await page.goto(url, { waitUntil: 'load', timeout: LIMIT_MS });
    return game;
  }

  // Resolves when `test()` returns a truthy value (polled); fails with `what` after the limit.
  async until(what, test, limitMs = LIMIT_MS) {
    const start = Date.now();
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() - start > limitMs) {
        fail(`waited ${Math.round(limitMs / 1000)} s for ${what}; last page lines:\n  ` +
             this.lines.slice(-25).join('\n  '));
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // The index of the first console line from `from` on that matches `pattern`, waited for.
  async line(pattern, from = 0, limitMs = LIMIT_MS) {
    const found = await this.until(`a page line matching ${pattern}`, () => {
      for (let i = from; i < this.lines.length; ++i) if (pattern.test(this.lines[i])) return i + 1;
      return 0;
    }, limitMs);
    return found - 1;
  }

  // The node at `path` as the game describes it (NodeProbe), plus its centre in CSS pixels.
  async node(pathText) {
    return this.page.evaluate((p) => {
      const m = window.Module;
      if (!m || typeof m.ccall !== 'function' || !m.calledRun) return { found: false, ready: false };
      const n = JSON.parse(m.ccall('p38_test_node', 'string', ['string'], [p]));
      if (!n.found) return n;
      const canvas = m.canvas || document.querySelector('canvas');
      const r = canvas.getBoundingClientRect();
      const sx = r.width / n.screenWidth, sy = r.height / n.screenHeight;
      n.cssX = r.left + (n.x + n.width / 2) * sx;
      n.cssY = r.top + (n.y + n.height / 2) * sy;
      return n;
    }, pathText);
  }

  async visible(pathText, limitMs = LIMIT_MS) {
    return this.until(`${pathText} on screen`, async () => {
      const n = await this.node(pathText);
      return n.found && n.visible ? n : null;
    }, limitMs);
  }

  async text(pathText) {
    const n = await this.node(pathText);
    return n.found ? n.text : undefined;
  }

  async textIs(pathText, expected, limitMs = LIMIT_MS) {
    await this.until(`${pathText} to show "${expected}"`,
                     async () => (await this.text(pathText)) === expected, limitMs);
  }

  // The node shown, its centre on the screen, and at rest (the same place on two looks a few
  // frames apart): where a player would put a finger.
  async settled(pathText, limitMs = LIMIT_MS) {
    let last = null;
    return this.until(`${pathText} on screen and at rest`, async () => {
      const n = await this.node(pathText);
      const cx = n.x + n.width / 2, cy = n.y + n.height / 2;
      const onScreen = n.found && n.visible && cx >= 0 && cy >= 0 && cx <= n.screenWidth &&
                       cy <= n.screenHeight;
      const still = onScreen && last && Math.abs(last.cssX - n.cssX) < 0.5 &&
                    Math.abs(last.cssY - n.cssY) < 0.5;
      last = onScreen ? n : null;
      return still ? n : null;
    }, limitMs);
  }

  // A finger's tap on the node's centre.
  async tap(pathText) {
    const n = await this.settled(pathText);
    await this.page.touchscreen.tap(n.cssX, n.cssY);
    return n;
  }

  // A finger pressed on one node, moved in steps over a few frames, lifted on the other.
  async drag(fromPath, toPath, steps = 12) {
    const a = await this.settled(fromPath);
    const b = await this.settled(toPath);
    const frame = () => this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    await this.page.touchscreen.touchStart(a.cssX, a.cssY);
    await frame();
    for (let i = 1; i <= steps; ++i) {
      await this.page.touchscreen.touchMove(a.cssX + (b.cssX - a.cssX) * i / steps,
                                            a.cssY + (b.cssY - a.cssY) * i / steps);
      await frame();
    }
    await this.page.touchscreen.touchEnd();
    await frame();
  }

  // The page hidden as when the player switches away: another tab brought to the front
  // (WebKit: the browser's window minimized).
  async hide() {
    if (ENGINE === 'webkit') return this.page.minimize();
    const other = await this.page.browser().newPage();
    await other.bringToFront();
  }

  async forceNext(number) {
    await this.page.evaluate((n) => window.Module.ccall('p38_test_force_next', null, ['number'], [n]),
                             number);
  }

  async shot(file) {
    await this.page.screenshot({ path: file });
    this.log('shot ' + file);
  }
}

// A test case: a fresh folder, the services, and a log that goes to stderr with times.
async function runCase(name, body) {
  const buildDir = process.env.P38_BUILD_DIR || 'build';
  const siteDir = process.env.P38_WEB_SITE || fail('P38_WEB_SITE is not set');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), `p38-browser-${name}-`));
  const shotDir = process.env.P38_SHOT_DIR || work;
  fs.mkdirSync(shotDir, { recursive: true });
  const t0 = Date.now();
  const log = (text) => process.stderr.write(`[${((Date.now() - t0) / 1000).toFixed(1)}s] ${text}\n`);
  const services = await startServices(buildDir, siteDir, path.join(work, 'requests.db'));
  log(`services and site on ${services.url}`);
  const browsers = [];
  const hosts = [];
  const ctx = {
    services, log, work, shotDir,
    // Another p38-services serving `dir` (the release site) with the services beside it.
    async servicesFor(dir) {
      const s = await startServices(buildDir, path.resolve(dir),
                                    path.join(work, `requests-${hosts.length}.db`));
      hosts.push(s);
      return s;
    },
    async staticHost() {
      const h = await startStaticHost(path.resolve(siteDir));
      hosts.push(h);
      return h;
    },
    engine: ENGINE,
    profile: path.join(work, 'profile'),
    // A browser whose pages `screen` suits: WebKit's pixel ratio is the whole browser's.
    async browser(screen = SCREENS.phone) {
      const b = ENGINE === 'webkit'
        ? await WebKitBrowser.launch({ scale: screen.deviceScaleFactor, limitMs: LIMIT_MS })
        : await launchChromium(ctx.profile);
      browsers.push(b);
      return b;
    },
  };
  let ok = false;
  try {
    await body(ctx);
    ok = true;
  } catch (e) {
    log('FAILED: ' + (e && e.stack ? e.stack : e));
    // What each page showed when it failed, kept with the case's folder.
    let n = 0;
    for (const b of browsers) {
      for (const page of await b.pages().catch(() => [])) {
        const file = path.join(work, `failed-${++n}.png`);
        await page.screenshot({ path: file }).then(() => log('shot ' + file), () => {});
      }
    }
  } finally {
    for (const b of browsers) await b.close().catch(() => {});
    for (const h of hosts) await h.stop();
    await services.stop();
    if (ok && !process.env.P38_SHOT_DIR && !process.env.P38_KEEP) fs.rmSync(work, { recursive: true, force: true });
    else log('kept ' + work);
  }
  log(ok ? `${name}: passed in ${ENGINE}` : `${name}: FAILED in ${ENGINE}`);
  process.exitCode = ok ? 0 : 1;
}

module.exports = { runCase, startServices, NODES, launchChromium, GamePage, SCREENS, fail, LIMIT_MS };
