// WebKit for the browser test: WebKitGTK's MiniBrowser under its own Xvfb, driven by Debian's
// WebKitWebDriver through classic W3C WebDriver (JSON over HTTP, node's fetch). It offers the
// few calls of puppeteer's Browser and Page that the harness and the cases use (newPage, goto,
// reload, evaluate, the touchscreen, the keyboard, screenshots, console lines), so a case runs
// in either engine unchanged. What only DevTools gives (CDP sessions, scripts before the
// page's own, quota overrides) is not here: those cases stay in chromium.
//
// The driver's browser keeps its storage in memory for the session: a reload or a crashed
// content process keeps the record, a new browser starts with none.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');

const path = require('node:path');

// MiniBrowser ships in the WebKitGTK library's package, in its multiarch folder.
function findMiniBrowser() {
  if (process.env.P38_MINIBROWSER) return process.env.P38_MINIBROWSER;
  for (const dir of fs.readdirSync('/usr/lib')) {
    const file = path.join('/usr/lib', dir, 'webkit2gtk-4.1', 'MiniBrowser');
    if (fs.existsSync(file)) return file;
  }
  throw new Error('no MiniBrowser under /usr/lib/*/webkit2gtk-4.1 (Debian\'s libwebkit2gtk-4.1-0)');
}
const DRIVER = process.env.P38_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const XVFB = process.env.P38_XVFB || '/usr/bin/Xvfb';

// What the page keeps of its console for the test to collect, installed after each load
// (WebDriver has no console of its own); errors not caught become "pageerror" lines.
function installConsoleTap() {  // runs in the page
  if (window.__p38Console) return;
  const lines = [];
  window.__p38Console = lines;
  for (const type of ['log', 'info', 'warn', 'error', 'debug']) {
    const original = console[type].bind(console);
    console[type] = (...args) => {
      lines.push({ type, text: args.map((a) => (a instanceof Error ? a.message : String(a))).join(' ') });
      original(...args);
    };
  }
  window.addEventListener('error', (e) => lines.push({ type: 'pageerror', text: e.message }));
  window.addEventListener('unhandledrejection', (e) =>
    lines.push({ type: 'pageerror', text: String(e.reason && e.reason.message || e.reason) }));
}

// The processes whose parent is `pid`, with their command lines (from /proc).
function childrenOf(pid) {
  const children = [];
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      if (Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) !== pid) continue;
      children.push({ pid: Number(name), command: fs.readFileSync(`/proc/${name}/cmdline`, 'utf8') });
    } catch (e) { /* gone meanwhile */ }
  }
  return children;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The servers this process started go with it however it ends (a failed case, ctest's time
// limit), so none is left behind holding a display or a port.
const children = new Set();
process.on('exit', () => {
  for (const child of children) {
    // The driver's browser first: WebKit's own processes end with it.
    for (const browser of childrenOf(child.pid)) {
      try { process.kill(browser.pid, 'SIGKILL'); } catch (e) { /* gone meanwhile */ }
    }
    child.kill('SIGKILL');
  }
});
function started(child) {
  children.add(child);
  child.once('exit', () => children.delete(child));
  return child;
}

// Xvfb on a display number it picks itself (-displayfd: no race with other tests' servers).
function startXvfb(width, height) {
  return new Promise((resolve, reject) => {
    const child = started(spawn(XVFB, ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`,
                                       '-nolisten', 'tcp', '-noreset'],
                                { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] }));
    let err = '', out = '';
    const timer = setTimeout(() => reject(new Error('Xvfb did not start: ' + err)), 20000);
    child.stderr.on('data', (c) => { err += c; });
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${err}`)));
    child.stdio[3].on('data', (c) => {
      out += c;
      if (!out.includes('\n')) return;
      clearTimeout(timer);
      child.removeAllListeners('exit');
      resolve({ display: ':' + out.trim(), child });
    });
  });
}

async function waitForDriver(base, child, limitMs) {
  const start = Date.now();
  for (;;) {
    if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended (${child.exitCode})`);
    try {
      const r = await fetch(base + '/status');
      if (r.ok) return;
    } catch (e) { /* not listening yet */ }
    if (Date.now() - start > limitMs) throw new Error('WebKitWebDriver did not answer');
    await new Promise((r) => setTimeout(r, 50));
  }
}

class WebDriverError extends Error {
  constructor(command, value) {
    super(`WebDriver ${command}: ${value.error}: ${value.message}`);
    this.code = value.error;
  }
}

// One WebKit browser: Xvfb, the driver, and its session with MiniBrowser.
class WebKitBrowser {
  static async launch({ scale = 1, limitMs = 180000 } = {}) {
    const b = new WebKitBrowser();
    b.limitMs = limitMs;
    b.queue = Promise.resolve();
    b.xvfb = await startXvfb(1400 * scale, 1100 * scale);
    const port = await freePort();
    b.base = `http://127.0.0.1:${port}`;
    // GTK's own scale stands for the device's pixel ratio (whole ratios only).
    b.driver = started(spawn(DRIVER, [`--port=${port}`], {
      stdio: ['ignore', 'ignore', 'pipe'],
      env: { ...process.env, DISPLAY: b.xvfb.display, GDK_SCALE: String(scale), GDK_BACKEND: 'x11' },
    }));
    b.driver.stderr.on('data', () => {});
    try {
      await waitForDriver(b.base, b.driver, 20000);
      const caps = { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
        binary: findMiniBrowser(), args: ['--automation', '--autoplay-policy=allow'] } } } };
      const session = await b.raw('POST', '/session', caps);
      b.session = `/session/${session.sessionId}`;
      await b.command('POST', '/timeouts', { script: limitMs, pageLoad: limitMs, implicit: 0 });
      b.current = await b.command('GET', '/window');
      b.openPages = [];
    } catch (e) {
      await b.close();
      throw e;
    }
    return b;
  }

  async raw(method, p, body) {
    const r = await fetch(this.base + p, {
      method, headers: { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await r.json();
    if (!r.ok) throw new WebDriverError(`${method} ${p}`, json.value || {});
    return json.value;
  }

  command(method, p, body) {
    return this.serial(() => this.sessionCommand(method, p, body));
  }

  sessionCommand(method, p, body) {
    if (!this.session) throw new Error('the WebKit browser is closed');
    return this.raw(method, this.session + p, body);
  }

  // One command at a time, each on its page's window: the pages' console polls run beside
  // the cases' own calls.
  serial(job) {
    const run = this.queue.then(job, job);
    this.queue = run.catch(() => {});
    return run;
  }

  // A window of the session no page has yet (its first, or the one a closed last tab left),
  // else a new tab.
  async newPage() {
    const free = (await this.command('GET', '/window/handles'))
      .filter((h) => !this.openPages.some((p) => p.handle === h));
    const handle = free.length ? free[0]
                               : (await this.command('POST', '/window/new', { type: 'tab' })).handle;
    const page = new WebKitPage(this, handle);
    this.openPages.push(page);
    // Shown again should the window have been minimized (setting its size restores it).
    const { width, height } = await page.command('GET', '/window/rect');
    await page.command('POST', '/window/rect', { width, height });
    return page;
  }

  async pages() {
    return this.openPages;
  }

  // The processes that draw pages (WebKitWebProcess), children of MiniBrowser.
  contentPids() {
    return childrenOf(this.driver.pid).flatMap((browser) => childrenOf(browser.pid))
      .filter((child) => child.command.includes('WebKitWebProcess')).map((child) => child.pid);
  }

  async close() {
    for (const p of this.openPages || []) p.stopPolling();
    if (this.session) {
      const s = this.session;
      this.session = null;
      await this.raw('DELETE', s).catch(() => {});
    }
    for (const child of [this.driver, this.xvfb && this.xvfb.child]) {
      if (!child || child.exitCode !== null || child.signalCode) continue;
      await new Promise((done) => {
        child.once('exit', done);
        child.kill('SIGTERM');
      });
    }
  }
}

function jsArgs(args) {
  return args.map((a) => (a === undefined ? null : a));
}

// A tab of the WebKit browser, with the calls of puppeteer's Page the cases use.
class WebKitPage {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.listeners = { console: [], pageerror: [] };
    this.polling = null;
    this.pointer = { x: 0, y: 0 };
    const self = this;
    const finger = (type, x, y) => self.pointerActions(type, x, y);
    this.touchscreen = {
      tap: async (x, y) => {
        await finger('move', x, y);
        await finger('down');
        await finger('up');
      },
      touchStart: (x, y) => finger('move', x, y).then(() => finger('down')),
      touchMove: (x, y) => finger('move', x, y),
      touchEnd: () => finger('up'),
    };
    this.keyboard = {
      press: (key) => self.keys([KEYS[key] || key]),
      sendCharacter: (text) => self.keys([...text]),
      type: (text) => self.keys([...text]),
    };
  }

  on(event, fn) {
    if (this.listeners[event]) this.listeners[event].push(fn);
    return this;
  }

  off(event, fn) {
    if (this.listeners[event]) this.listeners[event] = this.listeners[event].filter((f) => f !== fn);
    return this;
  }

  async select() {
    return this.browser.serial(() => this.selected());
  }

  async selected() {
    if (this.browser.current === this.handle) return;
    await this.browser.sessionCommand('POST', '/window', { handle: this.handle });
    this.browser.current = this.handle;
  }

  command(method, p, body) {
    return this.browser.serial(async () => {
      await this.selected();
      return this.browser.sessionCommand(method, p, body);
    });
  }

  async goto(url) {
    await this.command('POST', '/url', { url });
    await this.afterLoad();
  }

  async reload() {
    await this.command('POST', '/refresh', {});
    await this.afterLoad();
  }

  async afterLoad() {
    await this.command('POST', '/execute/sync', { script: `(${installConsoleTap})()`, args: [] });
    this.startPolling();
  }

  startPolling() {
    if (this.polling) return;
    const tick = async () => {
      this.polling = setTimeout(tick, 100);
      try {
        const lines = await this.command('POST', '/execute/sync', {
          script: 'const l = window.__p38Console || []; return l.splice(0, l.length);', args: [] });
        this.deliver(lines);
      } catch (e) { /* between pages, or closed */ }
    };
    this.polling = setTimeout(tick, 100);
  }

  stopPolling() {
    clearTimeout(this.polling);
    this.polling = null;
  }

  deliver(lines) {
    for (const l of lines || []) {
      if (l.type === 'pageerror') {
        for (const f of this.listeners.pageerror) f(new Error(l.text));
      } else {
        const message = { type: () => l.type, text: () => l.text };
        for (const f of this.listeners.console) f(message);
      }
    }
  }

  // `fn` run in the page with `args`; its result (awaited) comes back as JSON.
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      const args = Array.prototype.slice.call(arguments, 0, -1);
      Promise.resolve().then(() => (${fn})(...args)).then(
        (v) => done({ value: v === undefined ? null : v }),
        (e) => done({ error: String(e && e.stack || e) }));`;
    const r = await this.command('POST', '/execute/async', { script, args: jsArgs(args) });
    if (r && r.error) throw new Error('in the page: ' + r.error);
    return r ? r.value : undefined;
  }

  // The mouse stands for the finger: WebKitGTK's driver takes a "touch" pointer but gives the
  // page mouse events for it, and without a touchscreen the page has no touch events at all.
  async pointerActions(kind, x, y) {
    const step = kind === 'move'
      ? { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 }
      : { type: kind === 'down' ? 'pointerDown' : 'pointerUp', button: 0 };
    await this.command('POST', '/actions', { actions: [{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [step] }] });
  }

  async keys(values) {
    const actions = [];
    for (const v of values) actions.push({ type: 'keyDown', value: v }, { type: 'keyUp', value: v });
    await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  // The page's CSS viewport made `width` × `height` (the window around it sized to fit); the
  // pixel ratio is the browser's, set when it started. MiniBrowser's window has a least width
  // (about 450 CSS pixels): narrower is said on stderr and left at that.
  async setViewport({ width, height }) {
    let inner = null;
    for (let i = 0; i < 3; ++i) {
      inner = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
      if (inner[0] === width && inner[1] === height) return;
      const rect = await this.command('GET', '/window/rect');
      await this.command('POST', '/window/rect', { width: rect.width + width - inner[0],
                                                   height: rect.height + height - inner[1] });
      await new Promise((r) => setTimeout(r, 100));
    }
    process.stderr.write(`WebKit: asked for a ${width} × ${height} page, it is ` +
                         `${inner[0]} × ${inner[1]}\n`);
  }

  async screenshot({ path }) {
    const png = await this.command('GET', '/screenshot');
    fs.writeFileSync(path, Buffer.from(png, 'base64'));
  }

  async bringToFront() {
    await this.select();
  }

  // The window minimized: every tab of it hidden, as a phone's browser sent to the background
  // (MiniBrowser's tabs share a window, and WebDriver cannot switch the one shown).
  async minimize() {
    await this.command('POST', '/window/minimize', {});
  }

  // The last tab closed leaves a blank one, as a phone's browser stays open: the session, and
  // with it the storage it keeps in memory, lives on.
  async close() {
    this.stopPolling();
    if (this.browser.openPages.length === 1) await this.command('POST', '/window/new', { type: 'tab' });
    await this.command('DELETE', '/window').catch(() => {});
    this.browser.openPages = this.browser.openPages.filter((p) => p !== this);
    this.browser.current = null;
  }
}

// The keys the cases press by name, as WebDriver's code points.
const KEYS = { Enter: '\uE007', Backspace: '\uE003', Escape: '\uE00C', Tab: '\uE004' };

module.exports = { WebKitBrowser };
