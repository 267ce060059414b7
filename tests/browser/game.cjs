// The browser build played in headless chromium, as a player on a phone would: node
// tests/browser/game.cjs play|hidden|screens (tests/browser/run sets the folders).
//   play     the tutorial's Skip, the menu, the Starter Table, a bet by tap and one by drag,
//            a spin on a fixed number, the balance after settlement, the balance kept
//            across a reload, and the shop's packs with the notice that they are bought in
//            the app
//   hidden   a page hidden in the middle of a spin settles and saves at once, and the record
//            is there after the tab and the browser were closed
//   screens  the menu and the table on a phone (2340 × 1080, ratio 3) and a tablet
//            (2048 × 1536, ratio 2), and the turn picture in portrait; shots in P38_SHOT_DIR
'use strict';
const path = require('node:path');
const { runCase, GamePage, NODES, SCREENS, fail } = require('./harness.cjs');

const { skip: SKIP, rooms: ROOMS, starter: STARTER, balance: BALANCE, tableBalance: TABLE_BALANCE,
        chip10: CHIP_10, spots: SPOTS, spin: SPIN } = NODES;

const IN_APP_NOTICE = 'Chip packs are bought in the Pocket 38 app for phones and tablets. ' +
                      'Nothing was bought or charged here.';

// A save the game reports as flushed has reached the browser's storage.
const SAVED = /### Save Data done/;
const PERSISTED = new RegExp(process.env.P38_PERSISTED_LINE || 'IndexedDB: saved');

// From a fresh page to the table of the first room with the balance read in the menu.
async function toStarterTable(game) {
  await game.tap(SKIP);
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
    const start = await toStarterTable(game);
    if (start !== '20,000') fail(`a new player's menu shows ${start}, not 20,000`);
    await betOnSeventeenAndRed(game);
    await game.textIs(TABLE_BALANCE, '19,980');  // the bets leave the display, not the record
    await game.forceNext(17);
    const from = game.lines.length;
    await game.tap(SPIN);
    // The straight up pays 35 to 1 with its stake back; red loses.
    await game.line(/Round 17: stake 20, paid 360/, from);
    await game.textIs(TABLE_BALANCE, '20,340');
    const saved = await game.line(SAVED, from);
    await game.line(PERSISTED, saved);

    await game.page.reload({ waitUntil: 'load' });
    game.lines.length = 0;
    await game.visible(ROOMS);  // a returning player starts in the menu
    await game.textIs(BALANCE, '20,340');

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

  async hidden(ctx) {
    let browser = await ctx.browser();
    const url = ctx.services.url + '/';
    const game = await GamePage.open(browser, url, SCREENS.phone, ctx.log);
    await toStarterTable(game);
    await betOnSeventeenAndRed(game);
    await game.forceNext(17);
    const from = game.lines.length;
    await game.tap(SPIN);
    // Another tab in front hides this one mid-spin: it gets no more frames, so the round can
    // only be settled by the hide itself.
    const other = await browser.newPage();
    await other.bringToFront();
    await game.until('the game page hidden',
                     async () => (await game.page.evaluate(() => document.visibilityState)) === 'hidden');
    await game.line(/Round 17: stake 20, paid 360/, from);
    const saved = await game.line(SAVED, from);
    await game.line(PERSISTED, saved);
    // The tab closed without a chance to run anything more, then the whole browser.
    await game.page.close({ runBeforeUnload: false });
    await browser.close();

    browser = await ctx.browser();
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
    await game.shot(path.join(ctx.shotDir, 'phone-table.png'));
    await checkBackingSize(game, SCREENS.phone);

    await game.page.setViewport({ ...SCREENS.tablet, isMobile: true, hasTouch: true,
                                  isLandscape: true });
    await checkBackingSize(game, SCREENS.tablet);
    await game.visible(SPIN);
    await game.shot(path.join(ctx.shotDir, 'tablet-table.png'));

    await game.page.setViewport({ ...SCREENS.portrait, isMobile: true, hasTouch: true,
                                  isLandscape: false });
    await game.until('the turn picture in portrait', () => game.page.evaluate(turnPictureShown));
    await game.shot(path.join(ctx.shotDir, 'phone-portrait.png'));

    // Back to landscape: the table again, with the bets still on it.
    await game.page.setViewport({ ...SCREENS.phone, isMobile: true, hasTouch: true,
                                  isLandscape: true });
    await game.until('the table back in landscape',
                     async () => !(await game.page.evaluate(turnPictureShown)));
    await game.textIs(TABLE_BALANCE, '19,980');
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

// Whether the page shows its "turn your phone" picture in place of the table (runs in the page).
function turnPictureShown() {
  const turn = document.getElementById('turn');
  if (!turn) return false;
  const style = getComputedStyle(turn);
  const r = turn.getBoundingClientRect();
  return style.display !== 'none' && style.visibility !== 'hidden' && r.width > 0 && r.height > 0;
}

const name = process.argv[2];
if (!cases[name]) {
  process.stderr.write(`usage: game.cjs ${Object.keys(cases).join('|')}\n`);
  process.exit(2);
}
runCase(name, cases[name]);
