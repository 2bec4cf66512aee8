// A whole stage in the browser: the page opens Classic 1-1-14 through the developer entry in its query, and
// three real mouse drags in headless Chromium put its three blocks on their solution cells. Checks, through
// the page's console and the game's automation values, that the stage opens, that it does not end before
// the last block is down, and that the last drop ends it and asks for the stage result popup. Screenshots
// (before the first drag, after the first drop, at the end) go to the out folder for a look.
// No display, no sound card, no network beyond 127.0.0.1.
//
// node stage.js --app DIR --out DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve} = require('./server');

const QUERY = '?stage=1+1+14&debug&seed=1';
const STAGE = '1-1-14';
const OPENED_LOG = 'Debug stage: mode 1 theme 1 stage 14';
const END_LOG = 'End Game';
const RESULT_POPUP = 'PopupResultClearStage';
// The container the waiting blocks slide in with when the stage starts; once it stands still the blocks
// can be picked up.
const WAIT_ROW = 'Canvas/SceneRoot/SceneInGame/InGameScreen/Play/Blocks/Wait';
// The three drags that clear the stage, in layout units (x right, y up, origin at the canvas centre):
// each is the points the pointer passes through, pressed at the first and released at the last.
const DRAGS = [
  [[-158.7, -330.9], [-100, -200], [12, -88], [-1.5, -68.5]],
  [[-6.9, -197.2], [-208.5, -68.5]],
  [[-158.7, -197.8], [171.0, -28.0]],
];
const STEPS = 8;  // pointer moves per leg of a drag, one frame apart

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
    timeout: 60000,
  });
}

async function main() {
  const opt = args();
  const out = path.resolve(opt.out);
  fs.mkdirSync(out, {recursive: true});
  const {server, url: root} = await serve(opt.app);
  const origin = root.replace(/\/$/, '');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hexfit-chromium-stage-'));
  let context;
  try {
    context = await launch(profile);
    // Everything but the local server is refused (and counted as a failure).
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
    const logged = (text, since = 0) => lines.slice(since).some((l) => l.includes(text));
    const state = (name) =>
      page.evaluate((n) => Module.ccall('hexfit_web_state', 'string', ['string'], [n]), name).catch(() => null);
    const canvasPoint = (p) =>
      page.evaluate((n) => Module.ccall('hexfit_web_node_point', 'string', ['string'], [n]), p).catch(() => '');
    const frames = (n) => page.evaluate((count) => new Promise((done) => {
      let left = count;
      const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), n);
    // Polls `test` once a frame until it holds or `timeout` ms pass.
    async function until(test, timeout) {
      const end = Date.now() + timeout;
      while (Date.now() < end) {
        if (await test()) return true;
        await frames(1).catch(() => page.waitForTimeout(16));
      }
      return false;
    }
    // A layout point (x right, y up, from the canvas centre) in page pixels, through the canvas's box.
    const box = async () => page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
    async function toPage([x, y]) {
      const r = await box();
      return {x: r.left + ((x + 360) * r.width) / 720, y: r.top + ((640 - y) * r.height) / 1280};
    }
    async function drag(points) {
      const pts = [];
      for (const p of points) pts.push(await toPage(p));
      await page.mouse.move(pts[0].x, pts[0].y);
      await frames(2);
      await page.mouse.down();
      await frames(2);
      for (let leg = 1; leg < pts.length; leg++) {
        const a = pts[leg - 1], b = pts[leg];
        for (let i = 1; i <= STEPS; i++) {
          await page.mouse.move(a.x + ((b.x - a.x) * i) / STEPS, a.y + ((b.y - a.y) * i) / STEPS);
          await frames(1);
        }
      }
      await frames(2);
      await page.mouse.up();
    }

    await page.goto(`${root}index.html${QUERY}`, {waitUntil: 'load'});
    // The loading scene first, then the main scene opens the stage.
    const opened = await until(async () => logged(OPENED_LOG), 60000);
    if (!check(opened, `the page's query opens the stage ("${OPENED_LOG}")`)) {
      console.log(lines.join('\n'));
      throw new Error('the stage did not open');
    }
    check(logged('Scene: Main'), 'it was opened from the main scene');
    check((await state('ui.scene')) === 'SceneInGame' && (await state('ui.stage')) === STAGE,
      `the in-game screen shows ${STAGE} (ui.scene ${await state('ui.scene')}, ui.stage ${await state('ui.stage')})`);
    // The waiting blocks slide in from off the left edge; they are ready once their row is on the canvas and
    // has stood still for a few frames.
    let last = '', still = 0;
    const settled = await until(async () => {
      const p = await canvasPoint(WAIT_ROW);
      still = p && p === last && Number(p.split(',')[0]) >= 0 ? still + 1 : 0;
      last = p;
      return still >= 10 && (await state('ui.fade')) === 'NONE';
    }, 20000);
    check(settled, `the blocks have slid in and stand still (${WAIT_ROW} at ${last})`);
    await page.screenshot({path: path.join(out, 'stage-1-start.png')});

    const since = lines.length;
    for (let i = 0; i < DRAGS.length; i++) {
      if (i === DRAGS.length - 1)
        check(!logged(END_LOG, since), `the stage is still in play before the last block is put (${i} put)`);
      await drag(DRAGS[i]);
      await frames(20);
      if (i === 0) await page.screenshot({path: path.join(out, 'stage-2-first-drop.png')});
    }
    check(await until(async () => logged(END_LOG, since), 10000), `the last drop ends the stage ("${END_LOG}")`);
    let popups = '';
    const result = await until(async () => (popups = (await state('ui.popups')) || '').split(',').includes(RESULT_POPUP), 15000);
    check(result, `the stage result popup opens (ui.popups: ${popups})`);
    await frames(30);
    await page.screenshot({path: path.join(out, 'stage-3-end.png')});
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
