// The way in, in the browser as a new player takes it: the plain page (no query, no developer entry) on a
// fresh profile loads, shows the title, and real touch input in headless Chromium goes title -> Classic ->
// theme 1 -> stage 1, plays the tutorial stage by two touch drags (CDP Input.dispatchTouchEvent), taps Next
// on the result, and comes back from stage 2 to the stage list, which shows stage 1 cleared and stage 2
// open. Checks go through the game's automation values; screenshots of every screen go to the out folder.
// No display, no sound card, no network beyond 127.0.0.1.
//
// node first_stage.js --app DIR --out DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve} = require('./server');

const TITLE_CLASSIC = 'Canvas/SceneRoot/SceneTitle/Modes/Classic';
const BONUS_OK = 'Canvas/PopupRoot/PopupDailyBonus/OK';
// The tutorial's two drags of Classic 1-1-1 in layout units (x right, y up, from the canvas centre):
// the upper waiting block first, then the lower one.
const TUTORIAL_DRAGS = [
  [[-82.8, -241.8], [-105.0, 12.5]],
  [[-82.8, -331.4], [102.0, -109.0]],
];
const STEPS = 10;

function args() {
  const out = {};
  const a = process.argv.slice(2);
  for (let i = 0; i < a.length; i += 2) out[a[i].replace(/^--/, '')] = a[i + 1];
  for (const k of ['app', 'out']) if (!out[k]) throw new Error(`missing --${k}`);
  return out;
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}

async function launch(profile) {
  const flags = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', '--mute-audio',
    '--autoplay-policy=no-user-gesture-required',
  ];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return chromium.launchPersistentContext(profile, {
    executablePath: process.env.HEXFIT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: flags,
    viewport: {width: 720, height: 1280},
    deviceScaleFactor: 1,
    hasTouch: true,
    timeout: 60000,
  });
}

async function main() {
  const opt = args();
  const out = path.resolve(opt.out);
  fs.mkdirSync(out, {recursive: true});
  const {server, url: root} = await serve(opt.app);
  const origin = root.replace(/\/$/, '');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hexfit-chromium-way-in-'));
  let context;
  try {
    context = await launch(profile);
    await context.route('**/*', (route) => {
      const u = route.request().url();
      if (u.startsWith(origin) || u.startsWith('data:')) return route.continue();
      console.log(`  refused a request to ${u}`);
      failures++;
      return route.abort();
    });
    const page = context.pages()[0] || (await context.newPage());
    const lines = [];
    page.on('console', (m) => {
      lines.push(m.text());
      if (process.env.HEXFIT_WEB_TEST_VERBOSE) console.log(`  ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => {
      lines.push('pageerror: ' + e.message);
      console.log(`  page error: ${e.message}`);
    });
    const logged = (text) => lines.some((l) => l.includes(text));
    const state = (name) =>
      page.evaluate((n) => Module.ccall('hexfit_web_state', 'string', ['string'], [n]), name).catch(() => null);
    const frames = (n) => page.evaluate((count) => new Promise((done) => {
      let left = count;
      const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), n);
    async function until(test, timeout) {
      const end = Date.now() + timeout;
      while (Date.now() < end) {
        if (await test()) return true;
        await frames(1).catch(() => page.waitForTimeout(16));
      }
      return false;
    }
    async function waitState(name, value, timeout = 10000) {
      let v = null;
      const ok = await until(async () => (v = await state(name)) === value, timeout);
      if (!ok) console.log(`  ${name} is ${JSON.stringify(v)}, expected ${JSON.stringify(value)}`);
      return ok;
    }
    // Page pixels of a layout point, and of a node's centre.
    const box = async () => page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
    async function toPage([x, y]) {
      const r = await box();
      return {x: r.left + ((x + 360) * r.width) / 720, y: r.top + ((640 - y) * r.height) / 1280};
    }
    async function nodePoint(nodePath) {
      const text = await page.evaluate(
        (p) => Module.ccall('hexfit_web_node_point', 'string', ['string'], [p]), nodePath).catch(() => '');
      if (!text) return null;
      const [x, y] = text.split(',').map(Number);
      const r = await box();
      const size = await page.evaluate(() => ({w: Module.canvas.width, h: Module.canvas.height}));
      return {x: r.left + (x * r.width) / size.w, y: r.top + (y * r.height) / size.h};
    }
    const cdp = await context.newCDPSession(page);
    const finger = (p) => [{x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
    async function touchTap(p) {
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: finger(p)});
      await frames(2);
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await frames(2);
    }
    async function tapNode(nodePath, what) {
      const p = await nodePoint(nodePath);
      if (!check(p !== null, `${what} is on the screen (${nodePath})`)) return false;
      await touchTap(p);
      return true;
    }
    async function touchDrag(points) {
      const [from, to] = [await toPage(points[0]), await toPage(points[1])];
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: finger(from)});
      await frames(2);
      for (let i = 1; i <= STEPS; i++) {
        const p = {x: from.x + ((to.x - from.x) * i) / STEPS, y: from.y + ((to.y - from.y) * i) / STEPS};
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: finger(p)});
        await frames(1);
      }
      await frames(2);
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    }
    const shot = (name) => page.screenshot({path: path.join(out, name)});
    const settle = async () => {
      await until(async () => (await state('ui.fade')) === 'NONE', 5000);
      await frames(20);
    };

    await page.goto(`${root}index.html`, {waitUntil: 'load'});
    const started = await until(async () => logged('Scene: Main'), 60000);
    if (!check(started, 'the plain page loads and opens the main scene')) {
      console.log(lines.join('\n'));
      throw new Error('the game did not start');
    }
    check(logged('Scene: Intro'), 'through the loading scene');
    check(await waitState('ui.scene', 'SceneTitle'), 'the title is the first screen');
    // A first launch's daily bonus comes first: cast its die and close it.
    check(await waitState('ui.popups', 'PopupDailyBonus'), 'the daily bonus opens over the title');
    await page.waitForTimeout(500);
    await tapNode(BONUS_OK, 'the daily bonus OK button');
    await page.waitForTimeout(1800);
    await tapNode(BONUS_OK, 'the daily bonus OK button');
    check(await waitState('ui.popups', '-'), 'the daily bonus closes');
    await shot('way-in-1-title.png');
    // The share button: the page's share function where the browser has one, else the clipboard and a
    // short notice that says so.
    const hasShare = await page.evaluate(() => !!navigator.share);
    await tapNode('Canvas/SceneRoot/SceneTitle/Menu/Share', 'the title\'s share button');
    if (hasShare) {
      check(await until(async () => logged('Share: handed to the share sheet'), 5000), 'the share button opens the page\'s share sheet');
    } else {
      check(await waitState('share.notice', 'Link copied. Paste it to share.'), 'without a share sheet the link is copied and a notice says so');
      await shot('way-in-1b-share-notice.png');
      check(await waitState('share.notice', '', 5000), 'the notice leaves after its time');
    }

    await tapNode(TITLE_CLASSIC, 'the Classic button');
    check(await waitState('ui.scene', 'SceneThemeList'), 'a tap on Classic opens the theme list');
    await settle();
    await shot('way-in-2-themes.png');
    // The first theme is the list's first row.
    await touchTap(await toPage([0, 337]));
    check(await waitState('ui.scene', 'SceneStageList'), 'a tap on the first theme opens its stage list');
    await settle();
    check(await waitState('ui.stage_buttons', '1:next,2:lock,3:lock,4:lock'), 'stage 1 is the next stage, the rest closed');
    await shot('way-in-3-stages.png');
    // Stage 1: the first button of the row below the advert.
    await touchTap(await toPage([-255, 190]));
    check(await waitState('ui.scene', 'SceneInGame'), 'a tap on stage 1 opens the in-game screen');
    check(await waitState('ui.stage', '1-1-1'), 'on Classic 1-1-1');
    await settle();
    await page.waitForTimeout(1500);  // the start effect and the tutorial's first step
    await shot('way-in-4-tutorial.png');
    for (const points of TUTORIAL_DRAGS) {
      await touchDrag(points);
      await page.waitForTimeout(600);
    }
    check(await waitState('ui.popups', 'PopupResultClearStage', 15000), 'two touch drags clear the stage and the result opens');
    check((await state('ui.stars')) === '1', 'the first clear paid one star');
    await page.waitForTimeout(800);
    await shot('way-in-5-result.png');
    await tapNode('Canvas/PopupRoot/PopupResultClearStage/Buttons/Next', 'the result popup\'s Next button');
    check(await waitState('ui.stage', '1-1-2'), 'Next starts stage 2');
    check(await waitState('ui.popups', '-'), 'the result popup is gone');
    await settle();
    // Stage 2 is the fifth screen shown: the full-screen ad comes up and is closed by a touch once its
    // close button shows.
    check(await waitState('ads.showing', 'interstitial'), 'the fifth screen brings a full-screen ad');
    await page.waitForTimeout(3200);
    await tapNode('SimulatedAds/Interstitial/Close', 'the ad\'s close button');
    check(await waitState('ads.showing', 'none'), 'the close button closes the ad');
    await page.waitForTimeout(500);
    await shot('way-in-6-stage-2.png');
    await tapNode('Canvas/SceneRoot/SceneInGame/InGameScreen/HUD/Top/Back', 'the in-game back button');
    check(await waitState('ui.scene', 'SceneStageList'), 'the back button returns to the stage list');
    await settle();
    check(await waitState('ui.stage_buttons', '1:star,2:next,3:lock,4:lock'), 'the list shows stage 1 cleared with its star and stage 2 open');
    await shot('way-in-7-stages-after.png');
    // The analytics files live in the persisted data folder: after a reload the game reads back the
    // last event it wrote before.
    const lastEvent = await state('analytics.cloud_last');
    check(/^Start_Stage CLASSIC01=002$/.test(lastEvent || ''), `the analytics file holds the stage start (${lastEvent})`);
    check(lines.some((l) => /AnalyticsManager Init: events go to \/libsdl\//.test(l)), 'the analytics files are in the persisted folder');
    const mains = lines.filter((l) => l.includes('Scene: Main')).length;
    await page.reload({waitUntil: 'load'});
    check(await until(async () => lines.filter((l) => l.includes('Scene: Main')).length > mains, 60000), 'the reloaded page opens the main scene');
    check(await waitState('analytics.cloud_last', lastEvent), 'after the reload the analytics file still ends with that event');
    const errors = lines.filter((l) => /^pageerror/.test(l));
    check(errors.length === 0, `the page raised no errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    if (context) await context.close().catch(() => {});
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(failures ? `${failures} check(s) failed; screenshots in ${out}` : `all checks passed; screenshots in ${out}`);
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.error(e && e.stack ? e.stack : e);
  process.exit(1);
});
