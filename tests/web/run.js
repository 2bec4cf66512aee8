// The browser build end to end: serves the wasm build on 127.0.0.1, drives Debian's Chromium headless through
// playwright-core and checks, through screenshots and the page's console, that
//   - the game starts and draws the same layout as the desktop build's headless screenshot of that screen;
//   - a mouse drag, a touch drag and taps reach the game;
//   - a preference the game wrote before a reload is read back after it (IndexedDB);
//   - the browser's back gesture stays in the page and reaches the game as its back key;
//   - the canvas letterboxes a phone-shaped window and renders at the device pixel ratio;
//   - without WebGL the game still runs, on SDL's software renderer;
//   - a Japanese browser fetches the Japanese face, which the package leaves out, for its first text.
// No display, no sound card, no network beyond 127.0.0.1.
//
// node run.js --app DIR --native HEXFIT --out DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {execFileSync} = require('child_process');
const {chromium} = require('playwright-core');
const {serve} = require('./server');
const png = require('./png');

// What the test drives: the engine demo scene (started by name, on the page through its query, on the
// desktop through --start-scene), its nodes and automation values.
const SCENE = {
  name: 'Demo',
  startLog: 'Scene: Demo',
  draggable: 'Canvas/Draggable',
  dragTo: {x: 360, y: 1060},  // canvas pixels at 720x1280 (layout point 0, -420)
  dropLog: 'Demo: dropped at 0 -420',
  button: 'Canvas/Button',
  clicksLabel: 'Canvas/Clicks',  // shows the click count
  clicks: 'demo.clicks',
  savedClicks: 'demo.saved_clicks',  // the preference the button writes
  drops: 'demo.drops',
  block: 'demo.block',
};
// Layout comparison: both screenshots are averaged over BLOCK x BLOCK squares; a square differs when its
// mean colour is more than TOLERANCE (0-255) away. WebGL and software rendering differ in edge pixels and
// the swinging star moves, so a small share of squares may differ.
const BLOCK = 16;
const TOLERANCE = 14;
const MAX_DIFFERING = 0.03;
const SIZE_BUDGET = 5 * 1000 * 1000;

function args() {
  const out = {};
  const a = process.argv.slice(2);
  for (let i = 0; i < a.length; i += 2) out[a[i].replace(/^--/, '')] = a[i + 1];
  for (const k of ['app', 'native', 'out']) if (!out[k]) throw new Error(`missing --${k}`);
  return out;
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}

function mb(n) {
  return `${(n / 1e6).toFixed(2)} MB (${(n / 1048576).toFixed(2)} MiB)`;
}

// --- images -----------------------------------------------------------------------------------------------
function blocks(img) {
  const bw = Math.floor(img.width / BLOCK), bh = Math.floor(img.height / BLOCK);
  const out = new Float64Array(bw * bh * 3);
  for (let by = 0; by < bh; by++)
    for (let bx = 0; bx < bw; bx++)
      for (let y = by * BLOCK; y < (by + 1) * BLOCK; y++)
        for (let x = bx * BLOCK; x < (bx + 1) * BLOCK; x++) {
          const i = (y * img.width + x) * 4, o = (by * bw + bx) * 3;
          out[o] += img.data[i] / (BLOCK * BLOCK);
          out[o + 1] += img.data[i + 1] / (BLOCK * BLOCK);
          out[o + 2] += img.data[i + 2] / (BLOCK * BLOCK);
        }
  return {bw, bh, v: out};
}
// Share of squares that differ, and an image marking them (red) over the first picture, for a look.
function layoutDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return {share: 1, marked: null};
  const A = blocks(a), B = blocks(b);
  const marked = {width: a.width, height: a.height, data: Buffer.from(a.data)};
  let differing = 0;
  for (let i = 0; i < A.bw * A.bh; i++) {
    const d = Math.max(...[0, 1, 2].map((c) => Math.abs(A.v[i * 3 + c] - B.v[i * 3 + c])));
    if (d <= TOLERANCE) continue;
    differing++;
    const bx = i % A.bw, by = Math.floor(i / A.bw);
    for (let y = by * BLOCK; y < (by + 1) * BLOCK; y++)
      for (let x = bx * BLOCK; x < (bx + 1) * BLOCK; x++) {
        const j = (y * a.width + x) * 4;
        marked.data[j] = 255;
        marked.data[j + 1] >>= 2;
        marked.data[j + 2] >>= 2;
      }
  }
  return {share: differing / (A.bw * A.bh), marked};
}
function shifted(img, dx, dy) {
  const out = {width: img.width, height: img.height, data: Buffer.alloc(img.data.length)};
  for (let y = 0; y < img.height; y++)
    for (let x = 0; x < img.width; x++) {
      const sx = Math.min(img.width - 1, Math.max(0, x - dx)), sy = Math.min(img.height - 1, Math.max(0, y - dy));
      img.data.copy(out.data, (y * img.width + x) * 4, (sy * img.width + sx) * 4, (sy * img.width + sx) * 4 + 4);
    }
  return out;
}
// Share of pixels inside the box whose colour changed by more than 48 in some channel.
function regionChanged(a, b, x0, y0, w, h) {
  let n = 0;
  x0 = Math.round(x0);
  y0 = Math.round(y0);
  for (let y = y0; y < y0 + h; y++)
    for (let x = x0; x < x0 + w; x++) {
      const i = (y * a.width + x) * 4;
      if (Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]), Math.abs(a.data[i + 2] - b.data[i + 2])) > 48) n++;
    }
  return n / (w * h);
}
function regionMean(img, x0, y0, w, h) {
  x0 = Math.round(x0);
  y0 = Math.round(y0);
  let s = 0;
  for (let y = y0; y < y0 + h; y++)
    for (let x = x0; x < x0 + w; x++) {
      const i = (y * img.width + x) * 4;
      s += img.data[i] + img.data[i + 1] + img.data[i + 2];
    }
  return s / (w * h * 3);
}

// --- the page -----------------------------------------------------------------------------------------------
class Game {
  constructor(page, label) {
    this.page = page;
    this.label = label;
    this.lines = [];
    page.on('console', (m) => {
      this.lines.push(m.text());
      if (process.env.HEXFIT_WEB_TEST_VERBOSE) console.log(`  [${label}] ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => {
      this.lines.push('pageerror: ' + e.message);
      console.log(`  [${label}] page error: ${e.message}`);
    });
  }
  mark() {
    return this.lines.length;
  }
  logged(text, since = 0) {
    return this.lines.slice(since).some((l) => l.includes(text));
  }
  async waitLog(text, since = 0, timeout = 20000) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      if (this.logged(text, since)) return true;
      await this.page.waitForTimeout(50);
    }
    return false;
  }
  async start(url) {
    const since = this.mark();
    const t0 = Date.now();
    await this.page.goto(url, {waitUntil: 'load'});
    const ok = await this.waitLog(SCENE.startLog, since, 30000);
    if (ok) await this.frames(10);
    return ok ? Date.now() - t0 : -1;
  }
  // Waits for n animation frames of the page (the game draws one per frame).
  async frames(n) {
    await this.page.evaluate(
      (count) => new Promise((done) => {
        let left = count;
        const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
        requestAnimationFrame(step);
      }),
      n);
  }
  async state(name) {
    return this.page.evaluate((n) => Module.ccall('hexfit_web_state', 'string', ['string'], [n]), name)
      .catch(() => null);
  }
  async waitState(name, value, timeout = 5000) {
    const end = Date.now() + timeout;
    let v = null;
    while (Date.now() < end) {
      v = await this.state(name);
      if (v === value) return true;
      await this.page.waitForTimeout(50);
    }
    console.log(`  ${name} is ${JSON.stringify(v)}, expected ${JSON.stringify(value)}`);
    return false;
  }
  // A node's position in page (CSS) pixels.
  async nodePoint(nodePath) {
    return this.page.evaluate((p) => {
      const text = Module.ccall('hexfit_web_node_point', 'string', ['string'], [p]);
      if (!text) return null;
      const [x, y] = text.split(',').map(Number);
      const c = Module.canvas, r = c.getBoundingClientRect();
      return {x: r.left + (x * r.width) / c.width, y: r.top + (y * r.height) / c.height};
    }, nodePath);
  }
  async shot(file) {
    const buf = await this.page.screenshot({path: file});
    return png.decode(buf);
  }
}

async function launch(profile, extra = [], options = {}) {
  const flags = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', '--mute-audio',
    '--autoplay-policy=no-user-gesture-required',
  ];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  fs.rmSync(profile, {recursive: true, force: true});
  fs.mkdirSync(profile, {recursive: true});
  return chromium.launchPersistentContext(profile, Object.assign({
    executablePath: process.env.HEXFIT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: flags.concat(extra),
    viewport: {width: 720, height: 1280},
    deviceScaleFactor: 1,
    hasTouch: true,
    timeout: 60000,
  }, options));
}

// Everything but the local server is refused (and reported).
async function localOnly(context, origin) {
  // (Also: remember every text the loading line shows.)
  await context.addInitScript(() => {
    document.addEventListener('DOMContentLoaded', () => {
      const s = document.getElementById('status');
      if (!s) return;
      window.hexfitStatusSeen = [s.textContent];
      new MutationObserver(() => window.hexfitStatusSeen.push(s.textContent))
        .observe(s, {childList: true, characterData: true, subtree: true});
    });
  });
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith(origin) || url.startsWith('data:')) return route.continue();
    console.log(`  refused a request to ${url}`);
    failures++;
    return route.abort();
  });
}

async function touchDrag(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(from)});
  for (let i = 1; i <= steps; i++) {
    const p = {x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps};
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(p)});
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

async function main() {
  const opt = args();
  const out = path.resolve(opt.out);
  fs.mkdirSync(out, {recursive: true});

  // Sizes of what a player downloads (the CJK fonts only when such a language is chosen).
  let total = 0, totalGzip = 0;
  for (const f of ['hexfit.wasm', 'hexfit.js', 'hexfit.data', 'index.html', 'shell.js', 'logo_hexfit.png', 'bg_title.png']) {
    const file = path.join(opt.app, f);
    if (!check(fs.existsSync(file), `the build has ${f}`)) continue;
    const bytes = fs.readFileSync(file);
    const gz = zlib.gzipSync(bytes, {level: 9}).length;
    total += bytes.length;
    totalGzip += gz;
    console.log(`     ${f}: ${mb(bytes.length)} (${mb(gz)} gzip)`);
  }
  console.log(`     total: ${mb(total)} (${mb(totalGzip)} gzip)${total > SIZE_BUDGET ? ' -- over the 5 MB aim (reported, not failed: the art and tables grow with the game)' : ''}`);
  const fontDir = path.join(opt.app, 'fonts');
  if (fs.existsSync(fontDir)) {
    const fonts = fs.readdirSync(fontDir);
    const bytes = fonts.reduce((n, f) => n + fs.statSync(path.join(fontDir, f)).size, 0);
    console.log(`     fonts/ (fetched when a CJK language is chosen): ${fonts.length} files, ${mb(bytes)}`);
  }

  // The desktop build's headless screenshot of the same screen.
  const script = path.join(out, 'desktop.script');
  fs.writeFileSync(script, 'data-dir fresh\nframes 10\nscreenshot desktop.png\nquit\n');
  const desktopRun = (scene) => execFileSync(opt.native, ['--headless', '--start-scene', scene, '--script', script, '--out', out], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: Object.assign({}, process.env, {SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}),
  });
  desktopRun(SCENE.name);
  const desktop = png.decode(fs.readFileSync(path.join(out, 'desktop.png')));
  // The comparison must tell layouts apart: the same picture moved by 24 pixels has to fail it.
  const moved = layoutDifference(desktop, shifted(desktop, 0, 24)).share;
  check(moved > MAX_DIFFERING * 3, `the layout comparison sees a 24-pixel shift (${(100 * moved).toFixed(1)}% squares differ)`);

  // The scene the desktop build starts with when given no --start-scene.
  const plainScript = path.join(out, 'desktop-plain.script');
  fs.writeFileSync(plainScript, 'data-dir fresh\nframes 2\nquit\n');
  let desktopStart = null;
  try {
    const err = execFileSync('/bin/sh', ['-c', `"$0" --headless --script "$1" 2>&1 >/dev/null`, opt.native, plainScript],
      {env: Object.assign({}, process.env, {SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'})}).toString();
    const m = /Scene: (\S+)/.exec(err);
    desktopStart = m ? m[1] : null;
  } catch (e) {
    desktopStart = null;
  }
  check(desktopStart !== null, `the desktop build names its start scene (${desktopStart})`);

  const {server, url: root} = await serve(opt.app);
  const url = `${root}index.html?start-scene=${SCENE.name}`;
  const origin = root.replace(/\/$/, '');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hexfit-chromium-'));
  let context;
  try {
    // --- WebGL run ------------------------------------------------------------------------------------------
    context = await launch(path.join(profile, 'webgl'));
    await localOnly(context, origin);
    const page = context.pages()[0] || (await context.newPage());
    const game = new Game(page, 'webgl');
    const ms = await game.start(url);
    if (!check(ms >= 0, `the game starts in Chromium (${ms} ms from navigation to the first scene)`)) {
      console.log(game.lines.join('\n'));
      throw new Error('the game did not start');
    }
    check(game.logged('Web: data folder restored from IndexedDB'), 'the data folder is restored before main');
    check(!game.logged('no accelerated renderer'), 'the game draws through WebGL');
    const status = await page.evaluate(() => {
      const s = document.getElementById('status');
      return {shown: getComputedStyle(s).display !== 'none', text: s.textContent};
    });
    const seen = await page.evaluate(() => window.hexfitStatusSeen || []);
    check(seen.some((t) => /^Loading/.test(t)), `a loading line shows while the game loads (${JSON.stringify(seen.slice(0, 4))}...)`);
    check(!status.shown, `the loading line is gone once the game runs (last text "${status.text}")`);
    // The loading screen's art stood on the page while the data downloaded, and gave way to the game.
    const splash = await page.evaluate(() => {
      const s = document.getElementById('splash');
      const img = s ? s.querySelector('img') : null;
      return {logo: img ? img.naturalWidth : 0, shown: s ? getComputedStyle(s).display !== 'none' : false};
    });
    check(splash.logo > 0, `the page shows the game's logo while it loads (${splash.logo} px wide)`);
    check(!splash.shown, 'the loading art of the page is gone once the game runs');

    const start = await game.shot(path.join(out, 'browser-start.png'));
    const diff = layoutDifference(start, desktop);
    if (diff.marked) fs.writeFileSync(path.join(out, 'layout-diff.png'), png.encode(diff.marked));
    check(diff.share <= MAX_DIFFERING,
      `the browser's start screen has the desktop layout (${(100 * diff.share).toFixed(2)}% of ${BLOCK}px squares differ; limit ${100 * MAX_DIFFERING}%)`);

    // A real mouse drag of the block.
    const from = await game.nodePoint(SCENE.draggable);
    check(from !== null, `${SCENE.draggable} is on the screen`);
    if (from) {
      const since = game.mark();
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      for (let i = 1; i <= 15; i++) {
        await page.mouse.move(from.x + ((SCENE.dragTo.x - from.x) * i) / 15, from.y + ((SCENE.dragTo.y - from.y) * i) / 15);
        await page.waitForTimeout(16);
      }
      await page.mouse.up();
      check(await game.waitLog(SCENE.dropLog, since, 5000), `a mouse drag moves the block ("${SCENE.dropLog}")`);
      check(await game.waitState(SCENE.drops, '1'), 'the game counted one drop');
      await game.frames(5);
      const after = await game.shot(path.join(out, 'browser-dragged.png'));
      const atOld = Math.abs(regionMean(after, from.x - 30, from.y - 30, 60, 60) - regionMean(start, from.x - 30, from.y - 30, 60, 60));
      const atNew = Math.abs(regionMean(after, SCENE.dragTo.x - 30, SCENE.dragTo.y - 30, 60, 60) -
        regionMean(start, SCENE.dragTo.x - 30, SCENE.dragTo.y - 30, 60, 60));
      check(atOld > 20 && atNew > 20, `the screenshot shows the block moved (change ${atOld.toFixed(0)} where it was, ${atNew.toFixed(0)} where it went)`);
    }

    // A touch drag takes it back (touches arrive as SDL fingers, and as the pointer).
    const now = await game.nodePoint(SCENE.draggable);
    if (now && from) {
      await touchDrag(page, now, from);
      check(await game.waitState(SCENE.drops, '2'), 'a touch drag moves the block too');
      check(await game.waitState(SCENE.block, '-200,-500'), 'the touch drag put it back where it started');
    }

    // Taps on the button: one with the mouse, one with a finger. Each click stores a preference.
    const savedBefore = Number(await game.state(SCENE.savedClicks));
    const button = await game.nodePoint(SCENE.button);
    check(button !== null, `${SCENE.button} is on the screen`);
    if (button) {
      let persisted = 0;
      await page.exposeFunction('hexfitTestPersisted', () => persisted++).catch(() => {});
      await page.evaluate(() => { Module.onHexfitPersisted = () => window.hexfitTestPersisted(); });
      const before = await game.shot(path.join(out, 'browser-before-taps.png'));
      const audio = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
      check(!game.logged('Audio: no sound device') && !game.logged('Audio: cannot open the device') && audio === 'running',
        `the game's audio runs in the page (Web Audio: ${audio})`);
      await page.mouse.click(button.x, button.y);
      check(await game.waitState(SCENE.clicks, '1'), 'a mouse tap clicks the button');
      await page.touchscreen.tap(button.x, button.y);
      check(await game.waitState(SCENE.clicks, '2'), 'a finger tap clicks the button');
      check(await game.waitState(SCENE.savedClicks, String(savedBefore + 2)), `the game stored ${savedBefore + 2} clicks in its preferences`);
      await game.frames(5);
      const tapped = await game.shot(path.join(out, 'browser-after-taps.png'));
      const label = (await game.nodePoint(SCENE.clicksLabel)) || {x: button.x, y: button.y + 90};
      const change = regionChanged(tapped, before, label.x - 100, label.y - 25, 200, 50);
      check(change > 0.005, `the screenshot shows the click count changed (${(100 * change).toFixed(1)}% of the label's pixels)`);
      // The write reached IndexedDB.
      const end = Date.now() + 5000;
      while (persisted === 0 && Date.now() < end) await page.waitForTimeout(50);
      check(persisted > 0, 'the preference write was synced to IndexedDB');

      // Reload: the preference is read back.
      const stored = String(savedBefore + 2);
      const ms2 = await game.start(url);
      check(ms2 >= 0, `the game starts again after a reload (${ms2} ms)`);
      check(await game.waitState(SCENE.savedClicks, stored), `after the reload the game reads back ${stored} stored clicks`);
      check(await game.waitState(SCENE.clicks, '0'), 'and the scene itself started afresh (0 clicks this run)');
    }

    // The back gesture: the page stays, the game gets its back key.
    {
      const since = game.mark();
      const before = page.url();
      await page.goBack({timeout: 5000}).catch(() => null);
      check(await game.waitLog('Web: back gesture -> back key', since, 5000), 'the back gesture reaches the game as the back key');
      check(page.url() === before && (await game.state(SCENE.clicks)) !== null, 'and the browser stays on the game');
      const since2 = game.mark();
      await page.goBack({timeout: 5000}).catch(() => null);
      check(await game.waitLog('Web: back gesture -> back key', since2, 5000), 'a second back gesture too');
    }

    // The page with no query starts what the desktop build starts.
    if (desktopStart) {
      const p3 = await context.newPage();
      const g3 = new Game(p3, 'plain');
      await p3.goto(root, {waitUntil: 'load'});
      const same = await g3.waitLog(`Scene: ${desktopStart}`, 0, 20000);
      check(same, `the plain page starts the desktop's start scene "${desktopStart}"` +
        (same ? '' : ` (it logged: ${g3.lines.filter((l) => l.includes('Scene:')).join(', ') || 'no scene'})`));
      await p3.close();
    }

    // A phone-shaped window at 2.625 device pixels per CSS pixel: letterboxed 9:16, sharp.
    {
      const p2 = await context.newPage();
      await p2.setViewportSize({width: 412, height: 860});
      const g2 = new Game(p2, 'phone');
      const cdp = await context.newCDPSession(p2);
      await cdp.send('Emulation.setDeviceMetricsOverride', {width: 412, height: 860, deviceScaleFactor: 2.625, mobile: true});
      const ms3 = await g2.start(url);
      check(ms3 >= 0, 'the game starts in a phone-shaped window');
      const box = await p2.evaluate(() => {
        const c = Module.canvas, r = c.getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height, pw: c.width, ph: c.height, dpr: devicePixelRatio};
      });
      console.log(`     phone canvas: ${JSON.stringify(box)}`);
      check(Math.abs(box.width / box.height - 720 / 1280) < 0.01, 'the canvas keeps the 9:16 portrait shape');
      check(box.width === 412 && Math.abs(box.top - (860 - box.height) / 2) <= 1, 'it fills the width and is centred with bars above and below');
      check(Math.abs(box.pw - box.width * box.dpr) <= 2 && Math.abs(box.ph - box.height * box.dpr) <= 2,
        `it renders at the device pixel ratio (${box.pw}x${box.ph} pixels for ${box.width}x${box.height} CSS pixels)`);
      await g2.shot(path.join(out, 'browser-phone.png'));
      // Turned to landscape while running: bars left and right, still at the device pixel ratio.
      await cdp.send('Emulation.setDeviceMetricsOverride', {width: 860, height: 412, deviceScaleFactor: 2.625, mobile: true});
      await g2.frames(10);
      const turned = await p2.evaluate(() => {
        const c = Module.canvas, r = c.getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height, pw: c.width, ph: c.height};
      });
      console.log(`     turned: ${JSON.stringify(turned)}`);
      check(turned.height === 412 && Math.abs(turned.width / turned.height - 720 / 1280) < 0.01 &&
        Math.abs(turned.left - (860 - turned.width) / 2) <= 1, 'a resize to landscape letterboxes at the sides');
      check(Math.abs(turned.pw - turned.width * 2.625) <= 2 && Math.abs(turned.ph - turned.height * 2.625) <= 2,
        `and the game follows the new size (${turned.pw}x${turned.ph} pixels)`);
      await g2.shot(path.join(out, 'browser-landscape.png'));
      await cdp.detach();
      await p2.close();
    }
    await context.close();
    context = null;

    // --- without WebGL: SDL's software renderer ---------------------------------------------------------------
    context = await launch(path.join(profile, 'nowebgl'), ['--disable-webgl', '--disable-3d-apis']);
    await localOnly(context, origin);
    const soft = new Game(context.pages()[0] || (await context.newPage()), 'software');
    const ms4 = await soft.start(url);
    check(ms4 >= 0, 'without WebGL the game still starts');
    check(soft.logged('no accelerated renderer'), 'and says it draws in software');
    const softShot = await soft.shot(path.join(out, 'browser-software.png'));
    const diff2 = layoutDifference(softShot, desktop);
    check(diff2.share <= MAX_DIFFERING, `the software-rendered page has the desktop layout (${(100 * diff2.share).toFixed(2)}% squares differ)`);
    const button2 = await soft.nodePoint(SCENE.button);
    if (button2) {
      await soft.page.mouse.click(button2.x, button2.y);
      check(await soft.waitState(SCENE.clicks, '1'), 'and a tap still clicks the button');
    }
    await context.close();
    context = null;

    // --- a Japanese browser: the CJK face is not in the package; the first Japanese text fetches it ------------
    context = await launch(path.join(profile, 'japanese'), [], {locale: 'ja-JP'});
    await localOnly(context, origin);
    const ja = new Game(context.pages()[0] || (await context.newPage()), 'japanese');
    await ja.page.goto(root, {waitUntil: 'load'});
    const fetched = await ja.waitLog('Fonts: fetched', 0, 30000);
    check(fetched, 'a Japanese player\'s first text fetches the Japanese face from fonts/' +
      (fetched ? '' : ` (it logged: ${ja.lines.filter((l) => l.includes('Fonts:')).join(', ') || 'nothing about fonts'})`));
    check(!ja.logged('Fonts: cannot'), 'and no face failed to load');
    if (await ja.waitLog('Scene: Main', 0, 20000)) {
      await ja.frames(30);
      await ja.shot(path.join(out, 'browser-japanese.png'));
    }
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
