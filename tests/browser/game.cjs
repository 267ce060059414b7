// The browser build played in headless chromium, as a player on a phone would: node
// tests/browser/game.cjs play|hidden|screens (tests/browser/run sets the folders).
//   play     the tutorial's Skip, the menu with the free bonus (the clock synced with the
//            page's own origin), the Starter Table, a bet by tap and one by drag, a spin on
//            a fixed number, the balance after settlement, the balance kept across a reload
//            and that start's Login report delivered to the page's own services, and the
//            shop's packs with the notice that they are bought in the app
//   release  the release site (build-web/site-release, the release settings: their service
//            URLs unfilled) served beside the services: it asks none of them, shows no free
//            bonus, and plays
//   static   the site on a plain static host without the services: the game starts as
//            offline (the time request answered 404 at once, no wait for its time-out), no
//            free bonus and nothing shown broken
//   hidden   a page hidden in the middle of a spin settles and saves at once, and the record
//            is there after the tab and the browser were closed
//   screens  the menu and the table on a phone (2340 × 1080, ratio 3), the turn picture when
//            it is held upright and the table with its bets when turned back, and the table on
//            a tablet (2048 × 1536, ratio 2); shots in P38_SHOT_DIR
//   drags    on a phone two drags and then a tap on the chip and on red, where a stack lies
//   clicks   mouse clicks with no pointer move before them land where they were made
//   tablet-drags  a drag from the tray places its chip at 1024 × 768, 1180 × 820, 1366 × 1024
//   typing   a favourite named through the page's editable element (focused within the tap on
//            rename, as iOS asks for its keyboard), kept across a reload
//   kill, quota, stuck, tabs, earlier   the record under a hostile world and an earlier
//            build's record moved over (record.cjs)
// With P38_BROWSER_ENGINE=webkit the cases run in WebKit (webkit.cjs), with the mouse where
// chromium has a finger, but those record.cjs keeps to chromium; there the typing case types
// its CJK character without a composition, which needs DevTools.
'use strict';
const path = require('node:path');
const { runCase, GamePage, NODES, SCREENS, fail } = require('./harness.cjs');

const { skip: SKIP, rooms: ROOMS, starter: STARTER, balance: BALANCE, tableBalance: TABLE_BALANCE,
        chip10: CHIP_10, spots: SPOTS, spin: SPIN } = NODES;

const TURN_COVER = 'ScreenFitPanel/turn';
const BONUS = 'Canvas/BonusController';
const IN_APP_NOTICE = 'Chip packs are bought in the Pocket 38 app for phones and tablets. ' +
                      'Nothing was bought or charged here.';

// A save the game reports as flushed; its copy to IndexedDB starts within the flush.
const SAVED = /### Save Data done/;

// Resolves when the page's copy of the record to IndexedDB is done and none is queued.
async function persisted(game) {
  await game.until('the record copied to IndexedDB', () => game.page.evaluate(() => {
    const r = window.Module && window.Module.p38Record;
    return !!r && r.settled();
  }));
}

// From a fresh page to the table of the first room with the balance read in the menu.
async function toStarterTable(game) {
  await game.tap(SKIP);
  return menuToStarterTable(game);
}

// From the menu to the table of the first room with the balance read in the menu.
async function menuToStarterTable(game) {
  await game.visible(ROOMS);
  const menuBalance = await game.text(BALANCE);
  await game.tap(STARTER);
  await game.visible(SPIN);
  await game.visible(CHIP_10);
  return menuBalance;
}

// 10 on 17 by a tap, and 10 on red dragged from the chip tray.
async function betOnSeventeenAndRed(game) {
  await game.tap(CHIP_10);
  await game.tap(SPOTS + 'Straight/1_17');
  await game.drag(CHIP_10, SPOTS + 'Outside/red');
}

const cases = {
  async play(ctx) {
    const browser = await ctx.browser();
    const url = ctx.services.url + '/';
    let game = await GamePage.open(browser, url, SCREENS.phone, ctx.log);
    await game.tap(SKIP);
    await game.visible(BONUS + '/collect');  // synced with the page's own /time
    await game.shot(path.join(ctx.shotDir, 'bonus-menu.png'));
    const start = await menuToStarterTable(game);
    if (start !== '20,000') fail(`a new player's menu shows ${start}, not 20,000`);
    await betOnSeventeenAndRed(game);
    await game.textIs(TABLE_BALANCE, '19,980');  // the bets leave the display, not the record
    await game.forceNext(17);
    const from = game.lines.length;
    await game.tap(SPIN);
    // The straight up pays 35 to 1 with its stake back; red loses.
    await game.line(/Round 17: stake 20, paid 360/, from);
    await game.textIs(TABLE_BALANCE, '20,340');
    await game.line(SAVED, from);
    await persisted(game);

    await game.page.reload({ waitUntil: 'load' });
    game.lines.length = 0;
    await game.visible(ROOMS);  // a returning player starts in the menu
    await game.textIs(BALANCE, '20,340');
    // The first start registered with the user center, so this one's Login went out, to the
    // page's own origin.
    const logins = await game.until('a Login report at the services', async () => {
      const rows = await (await fetch(ctx.services.url + '/admin/reports?table=Login')).json();
      return rows.length > 0 ? rows : null;
    });
    if (logins.length !== 1) fail(`${logins.length} Login reports, not 1`);

    // The shop shows its packs; a pack tapped says it is bought in the app, and pays nothing.
    await game.tap('Canvas/shopBtn');
    await game.textIs('Canvas/ShopPanel/panel/rows/row5/amount', '46,000');
    await game.tap('Canvas/ShopPanel/panel/rows/row5');
    await game.textIs('IAPHelper/IAPCanvas/MessagePanel/panel/desc', IN_APP_NOTICE);
    await game.tap('IAPHelper/IAPCanvas/MessagePanel/panel/okBtn');
    await game.until('the notice closed',
                     async () => !(await game.node('IAPHelper/IAPCanvas/MessagePanel')).found);
    await game.textIs(BALANCE, '20,340');
    await game.page.close();
  },

  async release(ctx) {
    const site = path.join(path.dirname(path.resolve(process.env.P38_WEB_SITE)), 'site-release');
    const services = await ctx.servicesFor(site);
    const browser = await ctx.browser();
    const game = await GamePage.open(browser, services.url + '/', SCREENS.phone, ctx.log);
    await game.tap(SKIP);
    await game.visible(ROOMS);
    await game.textIs(BALANCE, '20,000');
    const bonus = await game.node(BONUS);
    if (bonus.found && bonus.visible) fail('the release build shows the free bonus unsynced');
    await menuToStarterTable(game);
    const asked = (await (await fetch(services.url + '/admin/requests')).json())
      .filter((r) => !r.endpoint.startsWith('admin'));
    if (asked.length) fail('the release build asked ' + asked.map((r) => r.path).join(', '));
  },

  async static(ctx) {
    const host = await ctx.staticHost();
    const browser = await ctx.browser();
    const game = await GamePage.open(browser, host.url + '/', SCREENS.phone, ctx.log);
    await game.line(/Time sync failed: HTTP 404/);
    await game.tap(SKIP);
    await game.visible(ROOMS);
    await game.textIs(BALANCE, '20,000');
    await game.shot(path.join(ctx.shotDir, 'static-menu.png'));
    const bonus = await game.node(BONUS);
    if (bonus.found && bonus.visible) fail('the free bonus shows without a synced clock');
    const fatalShown = await game.page.evaluate(() => !document.getElementById('fatal').hidden);
    if (fatalShown) fail('the page shows its error cover');
    const errors = game.lines.filter((l) => /^pageerror|^E /.test(l));
    if (errors.length) fail('errors on the page:\n  ' + errors.join('\n  '));
  },

  async hidden(ctx) {
    let browser = await ctx.browser();
    const url = ctx.services.url + '/';
    const game = await GamePage.open(browser, url, SCREENS.phone, ctx.log);
    await toStarterTable(game);
    await betOnSeventeenAndRed(game);
    await game.forceNext(17);
    const from = game.lines.length;
    await game.tap(SPIN);
    // The press taken (on a busy machine the tap may wait a frame or two): the wheel turns.
    await game.line(/Round 17: fixed by a test driver/, from);
    // Another tab in front hides this one mid-spin: it gets no more frames, so the round can
    // only be settled by the hide itself.
    await game.hide();
    await game.until('the game page hidden',
                     async () => (await game.page.evaluate(() => document.visibilityState)) === 'hidden');
    await game.line(/Round 17: stake 20, paid 360/, from);
    await game.line(SAVED, from);
    await persisted(game);
    // The tab closed without a chance to run anything more, then the whole browser (the
    // driven WebKit keeps its storage only while it runs: there the tab alone).
    await game.page.close({ runBeforeUnload: false });
    if (ctx.engine !== 'webkit') {
      await browser.close();
      browser = await ctx.browser();
    }
    const again = await GamePage.open(browser, url, SCREENS.phone, ctx.log);
    await again.visible(ROOMS);
    await again.textIs(BALANCE, '20,340');
  },

  async screens(ctx) {
    const browser = await ctx.browser();
    const url = ctx.services.url + '/';
    const game = await GamePage.open(browser, url, SCREENS.phone, ctx.log);
    await game.visible(SKIP);
    await game.tap(SKIP);
    await game.visible(STARTER);
    await game.shot(path.join(ctx.shotDir, 'phone-menu.png'));
    await game.tap(STARTER);
    await game.visible(SPIN);
    await betOnSeventeenAndRed(game);
    const needed = [SPIN, CHIP_10, SPOTS + 'Straight/1_17', SPOTS + 'Outside/red',
                    SPOTS + 'Outside/row_1', TABLE_BALANCE];
    await checkBackingSize(game, SCREENS.phone);
    await checkOnScreen(game, SCREENS.phone, needed);
    await game.shot(path.join(ctx.shotDir, 'phone-table.png'));

    // The phone turned upright shows the turn picture, turned back the table with its bets.
    await game.page.setViewport({ ...SCREENS.portrait, isMobile: true, hasTouch: true,
                                  isLandscape: false });
    await game.until('the turn picture in portrait', () => turnPictureShown(game));
    await game.shot(path.join(ctx.shotDir, 'phone-portrait.png'));
    await game.page.setViewport({ ...SCREENS.phone, isMobile: true, hasTouch: true,
                                  isLandscape: true });
    await game.until('the table back in landscape',
                     async () => !(await turnPictureShown(game)));
    await checkOnScreen(game, SCREENS.phone, needed);
    await game.textIs(TABLE_BALANCE, '19,980');
    await game.page.close();

    // A tablet: a new player in a browser context of its own (WebKit: a browser of its own
    // at the tablet's pixel ratio).
    const context = ctx.engine === 'webkit' ? await ctx.browser(SCREENS.tablet)
                                            : await browser.createBrowserContext();
    const tablet = await GamePage.open(context, url, SCREENS.tablet, ctx.log);
    await tablet.tap(SKIP);
    await tablet.tap(STARTER);
    await tablet.visible(SPIN);
    await betOnSeventeenAndRed(tablet);
    await checkBackingSize(tablet, SCREENS.tablet);
    await checkOnScreen(tablet, SCREENS.tablet, needed);
    await tablet.shot(path.join(ctx.shotDir, 'tablet-table.png'));

    // A first visit on which the player chooses Chinese: the fonts for it come after the first
    // frame, and the table's labels are drawn in Chinese once they have (never as boxes).
    const zhContext = ctx.engine === 'webkit' ? await ctx.browser(SCREENS.phone)
                                              : await browser.createBrowserContext();
    const zh = await GamePage.open(zhContext, url, SCREENS.phone, ctx.log);
    await toStarterTable(zh);  // the menu's other buttons wait for a first table
    await zh.tap('Canvas/InfoParent/backBtn');
    await zh.visible(ROOMS);
    await zh.tap('Canvas/settingBtn');
    await zh.tap('Canvas/SettingPanel/panel/language/btn');
    await zh.tap('Canvas/SettingPanel/panel/LanguageChangeObj/Chinese');
    await zh.tap('Canvas/SettingPanel/panel/closeBtn');
    await zh.tap(STARTER);
    await zh.visible(SPIN);
    const labels = ['betInfo/betTitle', 'Tools/undoBtn/Text', 'autoplayBtn/Text', 'limits/plate/Text'];
    await zh.until('the table\'s Chinese labels drawn', async () => {
      for (const label of labels) {
        const n = await zh.node('Canvas/TableParent/' + label);
        if (!n.found || !/[\u4e00-\u9fff]/.test(n.text || '') || n.drawn !== n.text) return false;
      }
      return true;
    });
    await zh.shot(path.join(ctx.shotDir, 'phone-table-chinese.png'));
  },

  // On a phone two drags and then a tap on the chip and on red, where a stack now lies: each
  // places its chip.
  async drags(ctx) {
    const browser = await ctx.browser();
    const phone = await GamePage.open(browser, ctx.services.url + '/', SCREENS.phone, ctx.log);
    const bets = (text) => phone.textIs('Canvas/TableParent/betInfo/betText', text);
    await toStarterTable(phone);
    await phone.drag(CHIP_10, SPOTS + 'Outside/red');
    await phone.drag(CHIP_10, SPOTS + 'Outside/black');
    await bets('20');
    await phone.tap(CHIP_10);
    await phone.tap(SPOTS + 'Outside/red');  // on the stack there now
    await bets('30');
  },

  // Clicks whose press and release come with no pointer move to them (a pointer that jumped
  // there): each lands where it was made, and the round pays them there.
  async clicks(ctx) {
    const browser = await ctx.browser();
    const game = await GamePage.open(browser, ctx.services.url + '/', SCREENS.phone, ctx.log);
    await toStarterTable(game);
    for (const spot of [CHIP_10, SPOTS + 'Straight/1_17', SPOTS + 'Outside/red']) {
      const n = await game.settled(spot);
      for (const type of ['mousedown', 'mouseup']) {
        await game.page.evaluate((type, x, y) => new Promise((done) => {
          window.Module.canvas.dispatchEvent(new MouseEvent(type, {
            bubbles: true, cancelable: true, view: window, clientX: x, clientY: y, button: 0,
            buttons: type === 'mousedown' ? 1 : 0 }));
          requestAnimationFrame(() => done());
        }), type, n.cssX, n.cssY);
      }
    }
    await game.textIs('Canvas/TableParent/betInfo/betText', '20');
    await game.forceNext(1);  // red: the straight up loses, red pays even money
    const from = game.lines.length;
    await game.tap(SPIN);
    await game.line(/Round 1: stake 20, paid 20/, from);
  },

  // A finger's drag from the tray places its chip on tablets too (4:3, 1.44:1), where the
  // tray lies low on a tall screen: each shape a new player's first table, as a tablet opens it.
  async 'tablet-drags'(ctx) {
    const browser = await ctx.browser();
    for (const shape of ['tablet', 'tablet1180', 'tablet1366']) {
      const context = await browser.createBrowserContext();
      const game = await GamePage.open(context, ctx.services.url + '/', SCREENS[shape], ctx.log);
      await toStarterTable(game);
      await game.drag(CHIP_10, SPOTS + 'Outside/red');
      await game.textIs('Canvas/TableParent/betInfo/betText', '10');
      await context.close();
    }
  },

  // A favourite named on a phone through the page's editable element (its keyboard, a
  // composition, a paste): Cyrillic, CJK and a combining mark kept, a control character
  // dropped, an emoji (no font of the game draws it) refused with the game's notice, and the
  // name the same after a reload, each character drawn by a font that has its glyph (the
  // fonts of the first load have none for Cyrillic, 龘 or the mark: their pieces are fetched).
  async typing(ctx) {
    const browser = await ctx.browser();
    const url = ctx.services.url + '/';
    const F = 'Canvas/TableParent/Favourites/';
    let game = await GamePage.open(browser, url, SCREENS.phone, ctx.log);
    await toStarterTable(game);
    await game.tap(CHIP_10);
    await game.tap(SPOTS + 'Straight/1_17');
    await game.tap(F + 'favBtn');
    await game.tap(F + 'drawer/saveBtn');
    // What has the focus once the page has dispatched the lift of the finger (a touch's
    // touchend comes after its pointerup; a mouse's lift is its pointerup): iOS opens its
    // keyboard only for a focus given within that event, not in a later frame of the game.
    await game.page.evaluate(() => {
      window.p38FocusAtLift = [];
      for (const type of ['pointerup', 'touchend']) {
        window.addEventListener(type, () => window.p38FocusAtLift.push(
          document.activeElement ? document.activeElement.id : ''));
      }
    });
    await game.tap(F + 'drawer/slots/slot0/rename');
    const focused = await game.page.evaluate(() => window.p38FocusAtLift.slice(-1)[0]);
    if (focused !== 'p38-textbox') fail(`the tap on rename left the focus on "${focused}"`);
    // The field's text box has the focus: what a phone's keyboard types into.
    await game.until('the text box focused', () => game.page.evaluate(() =>
      document.activeElement && document.activeElement.id === 'p38-textbox'));
    await game.page.evaluate(() => document.getElementById('p38-textbox').select());
    await game.page.keyboard.sendCharacter('Жук ');
    // A composition needs DevTools: in WebKit its character is typed as it is.
    if (ctx.engine !== 'webkit') {
      const cdp = await game.page.createCDPSession();
      await cdp.send('Input.imeSetComposition', { text: 'lo', selectionStart: 2, selectionEnd: 2 });
    }
    await game.page.keyboard.sendCharacter('龘');  // the composition's end
    await game.page.keyboard.sendCharacter(' e\u0301\u0007\u{1F600}!');
    const name = 'Жук 龘 e\u0301!';
    await game.until('the field showing the typed name', async () =>
      (await game.text(F + 'drawer/field/Text') || '').startsWith(name));
    await game.textIs(F + 'drawer/status',
                      'Characters the game cannot show were left out.');
    await game.shot(path.join(ctx.shotDir, 'phone-favourite-refused.png'));
    await game.page.keyboard.press('Enter');
    await game.textIs(F + 'drawer/slots/slot0/name', name);
    const drawnWhole = async () => {
      const n = await game.node(F + 'drawer/slots/slot0/name');
      return n.found && n.text === name && n.drawn === name;
    };
    await game.until('every character of the name drawn', drawnWhole);
    await game.page.reload({ waitUntil: 'load' });
    await game.visible(ROOMS);
    await game.tap(STARTER);
    await game.tap(F + 'favBtn');
    await game.textIs(F + 'drawer/slots/slot0/name', name);
    await game.until('every character of the name drawn after the reload', drawnWhole);
    await game.shot(path.join(ctx.shotDir, 'phone-favourite-name.png'));
  },
};

// The canvas is drawn at the device's pixels: sharp on a 3× phone.
async function checkBackingSize(game, screen) {
  await game.until(`a ${screen.width * screen.deviceScaleFactor} × ` +
                   `${screen.height * screen.deviceScaleFactor} canvas`, async () => {
    const size = await game.page.evaluate(() => {
      const c = (window.Module && window.Module.canvas) || document.querySelector('canvas');
      return [c.width, c.height];
    });
    return size[0] === screen.width * screen.deviceScaleFactor &&
           size[1] === screen.height * screen.deviceScaleFactor;
  });
}

// After a resize the game lays itself out for the new screen: it knows the canvas's size, and
// what the player needs is wholly on it.
async function checkOnScreen(game, screen, paths) {
  const w = screen.width * screen.deviceScaleFactor, h = screen.height * screen.deviceScaleFactor;
  for (const p of paths) {
    await game.until(`${p} wholly on the ${w} × ${h} screen`, async () => {
      const n = await game.node(p);
      return n.found && n.visible && n.screenWidth === w && n.screenHeight === h && n.x >= 0 &&
             n.y >= 0 && n.x + n.width <= w + 0.5 && n.y + n.height <= h + 0.5;
    });
  }
}

// Whether a "turn your phone" picture shows in place of the table: the game's own cover over
// every scene, or one of the page's.
async function turnPictureShown(game) {
  const cover = await game.node(TURN_COVER);
  return (cover.found && cover.visible) || game.page.evaluate(pageTurnPictureShown);
}

function pageTurnPictureShown() {  // runs in the page
  const turn = document.getElementById('turn');
  if (!turn) return false;
  const style = getComputedStyle(turn);
  const r = turn.getBoundingClientRect();
  return style.display !== 'none' && style.visibility !== 'hidden' && r.width > 0 && r.height > 0;
}

Object.assign(cases, require('./record.cjs').cases);

const name = process.argv[2];
if (!cases[name]) {
  process.stderr.write(`usage: game.cjs ${Object.keys(cases).join('|')}\n`);
  process.exit(2);
}
runCase(name, cases[name]);
